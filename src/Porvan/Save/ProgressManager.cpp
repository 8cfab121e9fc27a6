/*
 * Tracks the highest finished level and the tutorial flag, and raises OnDataChanged when play or
 * the cloud changes them. FinishLevel goes through MarkFinished to UpdateLastFinished, which
 * raises the event only for a real change. Load and OpenNext raise nothing, so they do not by
 * themselves lead to a write.
 */
#include "Porvan/Save/ProgressManager.h"

#include "Engine/Core/Saturate.h"
#include "OstrelScript/Services/LevelTimer.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Services/LevelAccess.h"

namespace Porvan::Save {

namespace ZLog = OstrelScript::ZLog;
using namespace OstrelScript::CloudSave;

ProgressManager::ProgressManager(Services::LevelAccess& levelAccess) : levelAccess(levelAccess) {
    ZLog::LogEvent("level_started");
}

int ProgressManager::NextLevelIndex() const {
    return Engine::Saturate(std::int64_t{lastFinished} + 1);
}

void ProgressManager::SetCompletedTutorial(bool value) {
    ZLog::SetUserProperty("completedTutorial", value ? "True" : "False");
    completedTutorial = value;
    OnDataChanged.Raise();
}

void ProgressManager::MarkFinished(const LevelAsset& levelAsset) {
    UpdateLastFinished(levelAsset.levelIndex);
    levelAccess.LockLevel(levelAsset);
}

void ProgressManager::FinishLevel(const LevelAsset& levelAsset) {
    // Set before MarkFinished, whose event may reach listeners that ask for the last level.
    lastLevelAsset = levelAsset;
    MarkFinished(levelAsset);
    ZLog::LogLevelFinish(levelAsset.levelIndex, levelAsset.Name(), levelTimer ? levelTimer->ReadTime() : 0);
}

void ProgressManager::UpdateLastFinished(int levelIndex) {
    if (lastFinished < levelIndex) {
        lastFinished = levelIndex;
        OnDataChanged.Raise();
    }
    // Finishing level 0 completes the tutorial. This has its own test because index 0 is not above
    // the initial lastFinished of 0.
    if (levelIndex == 0 && !completedTutorial) {
        completedTutorial = true;
        OnDataChanged.Raise();
    }
    ZLog::SetUserProperty("topLevel", std::to_string(lastFinished));
}

void ProgressManager::OpenNext() {
    lastFinished = NextLevelIndex();
    ZLog::SetLevel(lastFinished);
}

void ProgressManager::SetLevelTimer(OstrelScript::LevelTimer& timer) {
    levelTimer = timer;
}

void ProgressManager::Save(SaveData& saveData) const {
    saveData.newTopFinishedLevelIndex = lastFinished;
    saveData.completedTutorial = completedTutorial;
}

void ProgressManager::Load(const SaveData& saveData) {
    lastFinished = std::max(lastFinished, saveData.newTopFinishedLevelIndex);
    completedTutorial = saveData.completedTutorial;
}

bool ProgressManager::Update(const CloudData& cloudData) {
    // Goes on if either value gains. With level 5 and no tutorial here, and level 3 with the
    // tutorial in the cloud, the level stays 5 and the tutorial becomes done.
    if (cloudData.topFinishedLevelIndex <= lastFinished && (completedTutorial || !cloudData.completedTutorial))
        return false;
    lastFinished = std::max(lastFinished, cloudData.topFinishedLevelIndex);
    completedTutorial |= cloudData.completedTutorial;
    OnDataChanged.Raise();
    return true;
}

}
