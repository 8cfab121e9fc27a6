/*
 * Holds the player's progress as one number, the highest finished level, from which the opened and
 * finished states are worked out, and a separate tutorial flag. Only these two go into the save;
 * the last level asset and the timer serve the current run. UpdateLastFinished can only raise the
 * number, while OverrideLevelOpened sets it outright.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/Services/IProgressManager.h"
#include "OstrelScript/Services/LevelAsset.h"

namespace Porvan::Services {
class LevelAccess;
}

namespace Porvan::Save {

class ProgressManager final : public OstrelScript::Services::IProgressManager,
                              public OstrelScript::CloudSave::ISavable {
public:
    using LevelAsset = OstrelScript::Services::LevelAsset;

    explicit ProgressManager(Services::LevelAccess& levelAccess);

    int TopFinishedLevelIndex() const override { return lastFinished; }
    int NextLevelIndex() const;
    // With lastFinished at 4, levels up to 5 are open.
    bool IsLevelOpened(int levelIndex) const override { return levelIndex <= NextLevelIndex(); }
    bool IsLevelFinished(int levelNumber) const { return levelNumber <= lastFinished; }

    bool HasCompletedTutorial() const override { return completedTutorial; }
    bool CompletedTutorial() const { return completedTutorial; }
    void SetCompletedTutorial(bool value);

    void MarkFinished(const LevelAsset& levelAsset) override;
    void FinishLevel(const LevelAsset& levelAsset) override;
    /// Never lowers the top finished level.
    void UpdateLastFinished(int levelIndex);
    // May lower the level, and raises no OnDataChanged.
    void OverrideLevelOpened(int levelNumber) override { lastFinished = levelNumber; }
    void OpenNext() override;

    /// That of the last `FinishLevel`, or null.
    const LevelAsset* LastLevelAsset() const { return lastLevelAsset.Get(); }
    void ClearLastLevelAsset() { lastLevelAsset = {}; }
    void SetLevelTimer(OstrelScript::LevelTimer& timer) override;

    void Save(OstrelScript::CloudSave::SaveData& saveData) const override;
    void Load(const OstrelScript::CloudSave::SaveData& saveData) override;
    bool Update(const OstrelScript::CloudSave::CloudData& cloudData) override;

private:
    // Held by reference, so it must outlive this object's last MarkFinished.
    Services::LevelAccess& levelAccess;
    int lastFinished = 0;
    bool completedTutorial = false;
    Engine::Handle<const LevelAsset> lastLevelAsset;
    // While it is empty, FinishLevel reports a time of 0.
    Engine::Handle<OstrelScript::LevelTimer> levelTimer;
};

}
