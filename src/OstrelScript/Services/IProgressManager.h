#pragma once

namespace OstrelScript {
class LevelTimer;
}

namespace OstrelScript::Services {

struct LevelAsset;

/// How far the player has come. Level 0 is the tutorial.
class IProgressManager {
public:
    virtual ~IProgressManager() = default;

    virtual int TopFinishedLevelIndex() const = 0;
    virtual bool HasCompletedTutorial() const = 0;
    virtual bool IsLevelOpened(int levelIndex) const = 0;

    /// Records the level as finished while it is still being played.
    virtual void MarkFinished(const LevelAsset& levelAsset) = 0;
    /// The same as the level is left; also reports the play time.
    virtual void FinishLevel(const LevelAsset& levelAsset) = 0;

    /// These two change the top finished level without saving.
    virtual void OverrideLevelOpened(int levelNumber) = 0;
    virtual void OpenNext() = 0;

    /// The timer ends with its level: keep it by handle.
    virtual void SetLevelTimer(LevelTimer& levelTimer) = 0;
};

}
