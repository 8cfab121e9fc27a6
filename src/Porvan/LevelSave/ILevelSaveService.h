#pragma once

#include "Engine/Tasks/Task.h"

namespace OstrelScript::Services {
struct LevelAsset;
}

namespace Porvan::LevelSave {

/// What the level flow asks of the level-select scene once it is on screen.
class ILevelSelector {
public:
    virtual ~ILevelSelector() = default;

    /// Shows the cards of the next room to play.
    virtual void OpenLastLevel() = 0;
    virtual void FinishLevelAnimation(const OstrelScript::Services::LevelAsset& levelAsset) = 0;
};

/// The level flow behind the game states: it loads the scenes, and saves, restores and finishes levels.
/// Saving writes the last snapshot, and nothing while a level loads or before its first snapshot.
class ILevelSaveService {
public:
    virtual ~ILevelSaveService() = default;

    /// Writes the play record now and the level's file in the background; gives the path of the latter.
    virtual std::string SaveCurrent() = 0;
    virtual Engine::Task<std::string> SaveCurrentAsync() = 0;
    /// Without the play record.
    virtual void SaveToFile(const std::string& saveFile) = 0;
    virtual Engine::Task<> SaveThenLoadMenu() = 0;

    virtual Engine::Task<> LoadLevel(std::string sceneName) = 0;
    /// Without a usable save the level starts afresh.
    virtual Engine::Task<> LoadLevelWithSave(std::string sceneName) = 0;
    Engine::Task<> LoadLevelWithSaveAsync(std::string scene) { return LoadLevelWithSave(std::move(scene)); }
    /// Loads the current level again, with the save at that path.
    virtual Engine::Task<> LoadLevelFromSave(std::string path) = 0;

    virtual Engine::Task<> LoadMenu() = 0;
    virtual Engine::Task<> LoadDiorama() = 0;
    /// Records the level as finished, shows the ad that is due and loads the level-select scene.
    virtual Engine::Task<> FinishLevelShowAd(const OstrelScript::Services::LevelAsset& levelAsset) = 0;
    /// The selector must be an `Engine::Object`.
    virtual void RegisterLevelSelector(ILevelSelector& levelSelector) = 0;

    virtual void LoadingScreenShow() = 0;
    virtual void LoadingScreenHide() = 0;
};

}
