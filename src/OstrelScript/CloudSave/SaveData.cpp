/*
 * Sets up, repairs and merges the player's progress. Merging works on a cloud record and a local
 * save together and changes both: the higher level, the cards held by either and the union of the
 * achievement lists end up on both sides. The result tells which side gained something. Levels
 * have two numberings, and the cloud record carries the newer one.
 */
#include "OstrelScript/CloudSave/SaveData.h"

#include "Engine/Reflection/Type.h"

namespace OstrelScript {

namespace {

// Returns true only if the id was new. The search is linear and keeps the order in which ids were
// added.
bool AppendNew(std::vector<std::string>& list, const std::string& id) {
    if (std::ranges::find(list, id) != list.end())
        return false;
    list.push_back(id);
    return true;
}

}

namespace Services {

// As with the two methods below, the result lets the caller tell a first addition from a repeat,
// which changes nothing.
bool AchievementData::AddCollectable(const std::string& id) {
    return AppendNew(collectables, id);
}

bool AchievementData::AddMarked(const std::string& id) {
    return AppendNew(markedAchievements, id);
}

bool AchievementData::AddGranted(const std::string& id) {
    return AppendNew(grantedAchievements, id);
}

void AchievementData::Describe(Engine::Type<AchievementData>& type) {
    type.Field("collectables", &AchievementData::collectables)
        .Field("markedAchievements", &AchievementData::markedAchievements)
        .Field("grantedAchievements", &AchievementData::grantedAchievements);
}

}

namespace CloudSave {

namespace {

constexpr std::size_t DefaultCardCount = 100;
constexpr int FormerLevelCount = 60;

}

int CloudData::CardCount() const {
    return static_cast<int>(std::ranges::count(cards, true));
}

void CloudData::Describe(Engine::Type<CloudData>& type) {
    type.Field("topFinishedLevelIndex", &CloudData::topFinishedLevelIndex)
        .Field("completedTutorial", &CloudData::completedTutorial)
        .Field("cards", &CloudData::cards)
        .Field("achievementData", &CloudData::achievementData);
}

SaveData SaveData::Default() {
    // The cards start out as 100 entries, all false.
    return {.energy = 50, .coins = 100, .cards = std::vector<bool>(DefaultCardCount)};
}

// Only an empty card list is refilled; one of another length keeps it. The former index is clamped
// to 0 to 60 before it is converted, so the conversion gives at most 62.
void SaveData::IntegrityCheck() {
    if (cards.empty())
        cards.resize(DefaultCardCount);
    topFinishedLevelIndex = std::clamp(topFinishedLevelIndex, 0, FormerLevelCount);
    SaveUpdateTopFinishedLevelIndex();
}

// Carries the former level index over to the new numbering: 9 stays 9, 10 becomes 11, 19 becomes
// 20 and 20 becomes 22. The result is never below the former index, so a second call changes
// nothing.
void SaveData::SaveUpdateTopFinishedLevelIndex() {
    // One level was inserted after the former 9 and another after the former 19.
    const int former = std::min(topFinishedLevelIndex, std::numeric_limits<int>::max() - 2);
    // Progress already at or past the former index is kept. The cap above leaves room for the two
    // steps added here.
    if (newTopFinishedLevelIndex < former)
        newTopFinishedLevelIndex = former + (former > 9) + (former > 19);
}

CloudData SaveData::ToCloudData() const {
    // Filled by position, so the order must match the members of CloudData.
    return {newTopFinishedLevelIndex, completedTutorial, cards, achievementData};
}

MergeResult SaveData::Merge(CloudData& cloudData) {
    return DataMerge::Merge(cloudData, *this);
}

void SaveData::Describe(Engine::Type<SaveData>& type) {
    type.Field("version", &SaveData::version)
        .Field("extraValue", &SaveData::extraValue)
        .Field("topFinishedLevelIndex", &SaveData::topFinishedLevelIndex)
        .Field("newTopFinishedLevelIndex", &SaveData::newTopFinishedLevelIndex)
        .Field("energy", &SaveData::energy)
        .Field("coins", &SaveData::coins)
        .Field("cards", &SaveData::cards)
        .Field("achievementData", &SaveData::achievementData)
        .Field("completedTutorial", &SaveData::completedTutorial)
        .Field("openedLevels", &SaveData::openedLevels);
}

namespace DataMerge {

// All three merges run, as this operator doesn't stop early. They touch separate fields, so their
// order doesn't matter.
MergeResult Merge(CloudData& cloudData, SaveData& saveData) {
    return MergeTopLevel(cloudData, saveData) | MergeCards(cloudData, saveData) |
           MergeAchievements(cloudData.achievementData, saveData.achievementData);
}

// With 12 in the cloud and 7 here, both become 12 and the result is ChangedLocal.
MergeResult MergeTopLevel(CloudData& cloudData, SaveData& saveData) {
    int& cloud = cloudData.topFinishedLevelIndex;
    int& local = saveData.newTopFinishedLevelIndex;
    if (cloud == local)
        return MergeResult::NoChange;
    const MergeResult result = local < cloud ? MergeResult::ChangedLocal : MergeResult::ChangedCloud;
    cloud = local = std::max(cloud, local);
    return result;
}

MergeResult MergeCards(CloudData& cloudData, SaveData& saveData) {
    MergeResult result = MergeResult::NoChange;
    // Bounded by the shorter list, so neither index runs past its end; cards beyond it are left
    // alone.
    for (std::size_t i = 0; i < std::min(cloudData.cards.size(), saveData.cards.size()); ++i) {
        if (cloudData.cards[i] == saveData.cards[i])
            continue;
        // The two differ here, so exactly one side holds the card and the other gains it. This
        // must be worked out before the next line makes them equal.
        result = result | (cloudData.cards[i] ? MergeResult::ChangedLocal : MergeResult::ChangedCloud);
        cloudData.cards[i] = saveData.cards[i] = true;
    }
    return result;
}

MergeResult MergeAchievements(Services::AchievementData& cloudData, Services::AchievementData& localData) {
    return MergeAchievementsData(cloudData.markedAchievements, localData.markedAchievements) |
           MergeAchievementsData(cloudData.grantedAchievements, localData.grantedAchievements) |
           MergeAchievementsData(cloudData.collectables, localData.collectables);
}

// With a and b in the cloud and b and c here, the local list becomes b, c, a and the cloud's a, b,
// c, and both changes are reported. The order may differ between the sides. They must be two
// separate lists, since each loop appends to one while walking the other.
MergeResult MergeAchievementsData(std::vector<std::string>& cloudData, std::vector<std::string>& localData) {
    MergeResult result = MergeResult::NoChange;
    for (const std::string& id : cloudData) {
        if (AppendNew(localData, id))
            result = result | MergeResult::ChangedLocal;
    }
    // The local list already has the cloud's additions, but those ids are found in the cloud list
    // and don't count as a change.
    for (const std::string& id : localData) {
        if (AppendNew(cloudData, id))
            result = result | MergeResult::ChangedCloud;
    }
    return result;
}

}
}
}
