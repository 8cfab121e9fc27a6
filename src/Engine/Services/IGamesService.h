#pragma once

#include "Engine/Tasks/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct AchievementProgress {
    std::string id;
    /// 0 to 100.
    int percent = 0;

    bool IsCompleted() const { return percent >= 100; }
};

/// Which to keep when two devices have saved over the same version.
enum class ConflictResolution { MostRecentlySaved, LongestPlayTime };

/// One version of a saved game, as it was opened.
struct SavedGame {
    std::string name;
    std::string description;
    /// 0 when nothing is saved yet.
    std::int64_t version = 0;
    /// In seconds; committed along with the bytes.
    std::int64_t playTime = 0;
};

/// The player's account: achievements and saved games. Every answer comes in a later frame. A task fails with an
/// `Error` whose message is the service's status, such as "NotSignedIn".
class IGamesService {
public:
    virtual ~IGamesService() = default;

    virtual bool IsSignedIn() const = 0;
    /// Whether it worked; the task itself never fails.
    virtual Task<bool> SignIn() = 0;

    /// Progress never goes back.
    virtual Task<> ReportProgress(std::string id, int percent) = 0;
    virtual Task<std::vector<AchievementProgress>> LoadAchievements() = 0;
    virtual void ShowAchievements() = 0;

    /// Always asks the service: nothing is cached.
    virtual Task<SavedGame> OpenSavedGame(std::string name, ConflictResolution resolution) = 0;
    /// No bytes when nothing is saved yet.
    virtual Task<std::string> Read(SavedGame game) = 0;
    virtual Task<> Commit(SavedGame game, std::string bytes, std::string description) = 0;
    virtual Task<> Delete(SavedGame game) = 0;
};

}
