#pragma once

#include <string>
#include <vector>

namespace Engine {
template <class>
class Type;
}

namespace OstrelScript::Services {

struct AchievementData {
    std::vector<std::string> collectables;
    /// Earned in the game.
    std::vector<std::string> markedAchievements;
    /// Confirmed by the games service.
    std::vector<std::string> grantedAchievements;

    // Each is false when the id was there already.
    bool AddCollectable(const std::string& id);
    bool AddMarked(const std::string& id);
    bool AddGranted(const std::string& id);

    bool operator==(const AchievementData&) const = default;
    static void Describe(Engine::Type<AchievementData>& type);
};

}

namespace OstrelScript::CloudSave {

/// Which sides of a merge took something from the other.
enum class MergeResult { NoChange = 0, ChangedLocal = 1, ChangedCloud = 2, ChangedBoth = 3 };

constexpr MergeResult operator|(MergeResult a, MergeResult b) {
    return static_cast<MergeResult>(static_cast<int>(a) | static_cast<int>(b));
}

/// The part of the player's progress that follows them between devices.
struct CloudData {
    int topFinishedLevelIndex = 0;
    bool completedTutorial = false;
    std::vector<bool> cards;
    Services::AchievementData achievementData;

    int CardCount() const;

    bool operator==(const CloudData&) const = default;
    static void Describe(Engine::Type<CloudData>& type);
};

/// The player's progress across levels. The field names are the keys of the save file.
struct SaveData {
    int version = 3;
    /// Drawn afresh for every write, so that equal progress never gives equal text.
    float extraValue = 0;
    /// In the former level numbering; only `IntegrityCheck` reads it.
    int topFinishedLevelIndex = 0;
    int newTopFinishedLevelIndex = 0;
    /// The keys.
    int energy = 0;
    int coins = 0;
    std::vector<bool> cards;
    Services::AchievementData achievementData;
    bool completedTutorial = false;
    /// The scene names of the levels in progress.
    std::vector<std::string> openedLevels;

    /// What a new player starts with.
    static SaveData Default();

    /// Repairs a record that was read from the device.
    void IntegrityCheck();
    /// Carries progress from the former level numbering into the current one.
    void SaveUpdateTopFinishedLevelIndex();

    CloudData ToCloudData() const;
    MergeResult Merge(CloudData& cloudData);

    bool operator==(const SaveData&) const = default;
    static void Describe(Engine::Type<SaveData>& type);
};

/// Each merge leaves both sides with all that either had.
namespace DataMerge {

MergeResult Merge(CloudData& cloudData, SaveData& saveData);
MergeResult MergeTopLevel(CloudData& cloudData, SaveData& saveData);
/// Over the length that the two lists share.
MergeResult MergeCards(CloudData& cloudData, SaveData& saveData);
MergeResult MergeAchievements(Services::AchievementData& cloudData, Services::AchievementData& localData);
MergeResult MergeAchievementsData(std::vector<std::string>& cloudData, std::vector<std::string>& localData);

}
}
