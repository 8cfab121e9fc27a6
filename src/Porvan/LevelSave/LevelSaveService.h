/*
 * Runs the level flow: scene loads, saves, restores and the end of a level, each as a task over
 * the services it is given. A load with a save goes through BeginLevelLoad, Restore,
 * LoadRecordOfSave and EndLevelLoad in that order. Updates and saving stay off from the first step
 * to the last. The play record and the level's file belong together, and the save holds the
 * record's length to match them.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "Porvan/LevelSave/ILevelSaveService.h"

namespace Engine {
class SceneManager;
}

namespace OstrelScript::LevelSave {
class FileManager;
}

namespace OstrelScript::Services {
class IProgressManager;
}

namespace Porvan::Ads {
class IAdmobProvider;
}

namespace Porvan::Menu {
class LoadScreenBehaviour;
}

namespace Porvan::Services {
class LevelAccess;
}

namespace ZSystem::GameState {
class IFileLoader;
class ILevelDataHolder;
class ISceneLoader;
class IUpdateCallService;
}

namespace Porvan::LevelSave {

class PlayRecordSaveToFile;

class LevelSaveService final : public Engine::Object, public ILevelSaveService {
public:
    LevelSaveService(ZSystem::GameState::ISceneLoader& sceneLoader,
                     ZSystem::GameState::ILevelDataHolder& leveSaveHolder,
                     ZSystem::GameState::IUpdateCallService& updateManager, Menu::LoadScreenBehaviour& loadingScreen,
                     Services::LevelAccess& levelAccess, PlayRecordSaveToFile& playRecordSaveToFile,
                     OstrelScript::PlayRecorder::IPlayRecorder& playRecorder, Ads::IAdmobProvider& admobProvider,
                     OstrelScript::Services::IProgressManager& progressManager,
                     OstrelScript::LevelSave::FileManager& fileManager, ZSystem::GameState::IFileLoader& fileLoader,
                     Engine::SceneManager& scenes);

    std::string SaveCurrent() override;
    Engine::Task<std::string> SaveCurrentAsync() override;
    void SaveToFile(const std::string& saveFile) override;
    Engine::Task<> SaveThenLoadMenu() override;

    Engine::Task<> LoadLevel(std::string sceneName) override;
    Engine::Task<> LoadLevelWithSave(std::string sceneName) override;
    Engine::Task<> LoadLevelFromSave(std::string path) override;

    Engine::Task<> LoadMenu() override;
    Engine::Task<> LoadDiorama() override;
    // Progress is recorded before the ad and the scene load, so it does not depend on either. A
    // level with index 0 or a video level shows no ad.
    Engine::Task<> FinishLevelShowAd(const OstrelScript::Services::LevelAsset& levelAsset) override;
    void RegisterLevelSelector(ILevelSelector& selector) override { levelSelector = selector; }

    void LoadingScreenShow() override;
    void LoadingScreenHide() override;

private:
    // NoSave means that the load gave false, Damaged that it threw. Only Damaged sets the file
    // aside and loads the scene a second time.
    enum class Restored { Yes, NoSave, Damaged };

    // Gives false if the holder cannot save or the record was not written; in both cases the
    // level's file is left alone.
    Engine::Task<bool> WriteLevelAndRecord();
    // If the save names 40 events, a record of 55 is cut to its first 40, and one of 30 is not
    // loaded. A negative length takes the record whole.
    Engine::Task<> LoadLevelWithSave(std::string sceneName, std::string path);
    // Stops updates before the old scene goes. After a damaged save it runs twice before the one
    // EndLevelLoad.
    Engine::Task<> BeginLevelLoad(std::string sceneName);
    /// What of the record the save that was read goes with.
    void LoadRecordOfSave(OstrelScript::PlayRecorder::Record record);
    // Needs the level to be the active scene already, as it pauses that scene's scripts. If the
    // scene is replaced during the wait it throws Cancelled, so the caller never reaches
    // EndLevelLoad and the newer load keeps control.
    Engine::Task<Restored> Restore(std::string path);
    void EndLevelLoad();
    // Throws if no selector is there, so the level-select scene must have registered one by the
    // time its load completes.
    ILevelSelector& Selector() const;

    // The services are held by reference and must outlive this object and its running tasks.
    ZSystem::GameState::ISceneLoader& sceneLoader;
    ZSystem::GameState::ILevelDataHolder& leveSaveHolder;
    ZSystem::GameState::IUpdateCallService& updateManager;
    Menu::LoadScreenBehaviour& loadingScreen;
    Services::LevelAccess& levelAccess;
    PlayRecordSaveToFile& playRecordSaveToFile;
    OstrelScript::PlayRecorder::IPlayRecorder& playRecorder;
    Ads::IAdmobProvider& admobProvider;
    OstrelScript::Services::IProgressManager& progressManager;
    OstrelScript::LevelSave::FileManager& fileManager;
    ZSystem::GameState::IFileLoader& fileLoader;
    Engine::SceneManager& scenes;
    Engine::Handle<ILevelSelector> levelSelector;
};

}
