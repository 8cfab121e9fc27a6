/*
 * Tracks achievements from the moment they are earned until the games service confirms them. A
 * mark goes into `data` first and is then reported; only a successful answer adds it to the
 * granted list, and the difference between the two lists is what gets reported again later.
 * Completed achievements also come in from the games service and from the cloud save, and are
 * merged into the same picture. `OnDataChanged` tells listeners that the data has changed.
 */
#include "OstrelScript/Services/AchievementService.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Services/IGamesService.h"
#include "OstrelScript/ZLog.h"

namespace OstrelScript::Services {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

// Turns a request that fails with `Engine::Error` into a plain false, so that the continuation in
// `Report` runs for both outcomes. Other exceptions still pass through.
Engine::Task<bool> Succeeds(Engine::Task<> request) {
    try {
        co_await request;
        co_return true;
    } catch (const Engine::Error&) {
        co_return false;
    }
}

}

void AchievementAsset::Describe(Engine::Type<AchievementAsset>& type) {
    type.Field("id", &AchievementAsset::id);
}

void CollectableAchievementAsset::AddNew() {
    // The number is the count before the new piece is added, padded to two digits: the first gets
    // 00, and with two pieces present the next gets 02. From 100 on it simply takes three digits.
    collectableIds.push_back(fmt::format("{}_{:02}", achievementName, collectableIds.size()));
}

void CollectableAchievementAsset::Describe(Engine::Type<CollectableAchievementAsset>& type) {
    type.Field("achievementId", &CollectableAchievementAsset::achievementId)
        .Field("achievementName", &CollectableAchievementAsset::achievementName)
        .Field("collectableIds", &CollectableAchievementAsset::collectableIds);
}

void CharacterCards::Describe(Engine::Type<CharacterCards>& type) {
    type.Field("achievement", &CharacterCards::achievement).Field("cards", &CharacterCards::cards);
}

void AchievementAssets::Describe(Engine::Type<AchievementAssets>& type) {
    type.Field("manual", &AchievementAssets::manual)
        .Field("replay", &AchievementAssets::replay)
        .Field("day7", &AchievementAssets::day7)
        .Field("beaver", &AchievementAssets::beaver)
        .Field("marksman", &AchievementAssets::marksman)
        .Field("allCards", &AchievementAssets::allCards)
        .Field("gotAllAchievement", &AchievementAssets::gotAllAchievement)
        .Field("allAchievements", &AchievementAssets::allAchievements)
        .Field("allCollectableAchievements", &AchievementAssets::allCollectableAchievements)
        .Field("characters", &AchievementAssets::characters);
}

// The early return makes the log event and the report go out once per id, however often it is
// earned. No `OnDataChanged` is raised here, so that a caller can raise one for several changes.
bool AchievementService::Mark(const std::string& id) {
    if (!data.AddMarked(id))
        return false;
    ZLog::LogEvent("achievement_mark", "achievement", id);
    Report(id);
    return true;
}

void AchievementService::MarkAchievement(const AchievementAsset& achievementAsset) {
    if (Mark(achievementAsset.id))
        OnDataChanged.Raise();
}

void AchievementService::MarkCollectable(const CollectableAchievementAsset& achievement,
                                         const std::string& collectableId) {
    // The piece has to be stored before the check below, which looks it up in `data.collectables`;
    // otherwise the last piece of a set would not complete it. A piece that was found before ends
    // here.
    if (!data.AddCollectable(collectableId))
        return;
    CheckGrantCollectable(achievement);
    OnDataChanged.Raise();
}

// Can be called at any time, since `Mark` ignores an id that it already has. An asset with an
// empty list passes as well, because `all_of` is true for no elements.
void AchievementService::CheckGrantCollectable(const CollectableAchievementAsset& asset) {
    if (std::ranges::all_of(asset.collectableIds, [this](const auto& id) { return Contains(data.collectables, id); }))
        Mark(asset.achievementId);
}

void AchievementService::CheckGrantAllAchievement() {
    const AchievementAsset& last = *achievementAssets.gotAllAchievement;
    for (const auto& asset : achievementAssets.allAchievements) {
        // The final achievement may itself be in the list; without this exception it would wait
        // for its own mark and could not be earned.
        if (asset->id != last.id && !Contains(data.markedAchievements, asset->id))
            return;
    }
    for (const auto& asset : achievementAssets.allCollectableAchievements) {
        if (!Contains(data.markedAchievements, asset->achievementId))
            return;
    }
    Mark(last.id);
}

void AchievementService::Report(const std::string& id) {
    if (!games.IsSignedIn())
        return;
    // On failure the id stays marked but not granted, which is the state that
    // `GrantNonGrantedAchievements` looks for.
    Succeeds(games.ReportProgress(id, 100)).Then(*this, [this, id](bool isGranted) {
        if (isGranted) {
            data.AddGranted(id);
            Engine::Log::Info("Granted achievement {}", id);
        } else {
            Engine::Log::Info("FAILED to grant achievement {}", id);
        }
    });
}

void AchievementService::GrantNonGrantedAchievements() {
    // A copy, because the filter below erases from it and the marks themselves must stay. With a
    // and b marked and a granted, only b is reported again.
    std::vector<std::string> waiting = data.markedAchievements;
    std::erase_if(waiting, [this](const std::string& id) { return Contains(data.grantedAchievements, id); });
    if (waiting.empty())
        return;
    Engine::Log::Info("Found non granted achievements n:{} : {}", waiting.size(), fmt::join(waiting, ","));
    for (const std::string& id : waiting)
        Report(id);
    OnDataChanged.Raise();
}

void AchievementService::SyncRemoteAchievements() {
    if (!games.IsSignedIn())
        return;
    // After a failure it stays unsynced, and so asks again with the next scene.
    games.LoadAchievements().Then(*this, [this](const std::vector<Engine::AchievementProgress>& remote) {
        CheckLocalAgainstRemoveAchievements(remote);
    });
}

void AchievementService::CheckLocalAgainstRemoveAchievements(const std::vector<Engine::AchievementProgress>& remote) {
    bool hasChanged = false;
    for (const Engine::AchievementProgress& achievement : remote) {
        if (achievement.IsCompleted() && data.AddGranted(achievement.id)) {
            // Marks directly in the data and not through `Mark`, which would report the
            // achievement back to the service that has just delivered it.
            data.AddMarked(achievement.id);
            hasChanged = true;
        }
    }
    // Set even when the list was empty or held nothing new: what counts is that an answer arrived.
    synced = true;
    if (hasChanged) {
        OnDataChanged.Raise();
        CheckGrantAllAchievement();
    }
}

// Returns whether the merge found a difference, and notifies listeners only in that case.
bool AchievementService::Update(const CloudSave::CloudData& cloudData) {
    AchievementData cloud = cloudData.achievementData;
    if (CloudSave::DataMerge::MergeAchievements(cloud, data) == CloudSave::MergeResult::NoChange)
        return false;
    OnDataChanged.Raise();
    return true;
}

}
