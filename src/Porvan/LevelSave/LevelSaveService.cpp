#include "Porvan/LevelSave/LevelSaveService.h"

#include "Engine/Container/Container.h"
#include "Engine/Scene/SceneManager.h"
#include "OstrelScript/IAdmobProvider.h"
#include "OstrelScript/LevelSave/FileManager.h"
#include "OstrelScript/Services/IProgressManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/GameState/FileLoader.h"
#include "Porvan/GameState/LevelDataHolder.h"
#include "Porvan/GameState/SceneLoader.h"
#include "Porvan/GameState/UpdateCallService.h"
#include "Porvan/LevelSave/PlayRecordSaveToFile.h"
#include "Porvan/Menu/LoadScreenBehaviour.h"
#include "Porvan/Services/LevelAccess.h"

namespace Porvan::LevelSave {

using namespace ZSystem::GameState;
using Engine::Task;
using OstrelScript::Services::LevelAsset;

namespace {

bool ShouldShowAd(const LevelAsset& levelAsset) {
    return levelAsset.levelIndex != 0 && !levelAsset.isVideo;
}

}

LevelSaveService::LevelSaveService(ISceneLoader& sceneLoader, ILevelDataHolder& leveSaveHolder,
                                   IUpdateCallService& updateManager, Menu::LoadScreenBehaviour& loadingScreen,
                                   Services::LevelAccess& levelAccess, PlayRecordSaveToFile& playRecordSaveToFile,
                                   OstrelScript::PlayRecorder::IPlayRecorder& playRecorder,
                                   Ads::IAdmobProvider& admobProvider,
                                   OstrelScript::Services::IProgressManager& progressManager,
                                   OstrelScript::LevelSave::FileManager& fileManager, IFileLoader& fileLoader,
                                   Engine::SceneManager& scenes)
    : sceneLoader(sceneLoader),
      leveSaveHolder(leveSaveHolder),
      updateManager(updateManager),
      loadingScreen(loadingScreen),
      levelAccess(levelAccess),
      playRecordSaveToFile(playRecordSaveToFile),
      playRecorder(playRecorder),
      admobProvider(admobProvider),
      progressManager(progressManager),
      fileManager(fileManager),
      fileLoader(fileLoader),
      scenes(scenes) {}

std::string LevelSaveService::SaveCurrent() {
    WriteLevelAndRecord();
    return fileManager.GetCurrentFilePath();
}

Task<std::string> LevelSaveService::SaveCurrentAsync() {
    const std::string path = fileManager.GetCurrentFilePath();
    co_await WriteLevelAndRecord();
    co_return path;
}

Task<bool> LevelSaveService::WriteLevelAndRecord() {
    if (!leveSaveHolder.CanSave())
        return Engine::CompletedTask(false);
    // The record goes first and the save names its length, so that a save which is then not written takes the start of
    // the record that it goes with. The save is not awaited: the game may be closed, or another scene active, before
    // it is written.
    const auto& record = playRecorder.PlayRecord();
    if (!playRecordSaveToFile.SaveToFile({record}))
        return Engine::CompletedTask(false);
    return leveSaveHolder.Save(fileManager.GetCurrentFilePath(), static_cast<int>(record.size()));
}

void LevelSaveService::SaveToFile(const std::string& saveFile) {
    leveSaveHolder.Save(saveFile, static_cast<int>(playRecorder.PlayRecord().size()));
}

Task<> LevelSaveService::SaveThenLoadMenu() {
    co_await SaveCurrentAsync();
    co_await sceneLoader.LoadMenuAsync();
}

Task<> LevelSaveService::LoadLevel(std::string sceneName) {
    co_await BeginLevelLoad(std::move(sceneName));
    EndLevelLoad();
}

Task<> LevelSaveService::LoadLevelWithSave(std::string sceneName) {
    return LoadLevelWithSave(sceneName, fileManager.GetSaveFileFullName(sceneName));
}

Task<> LevelSaveService::LoadLevelFromSave(std::string path) {
    Engine::Log::Info("LoadLevelFromSave:: scene: {}, path: {}", fileManager.SceneName(), path);
    return LoadLevelWithSave(fileManager.SceneName(), std::move(path));
}

Task<> LevelSaveService::LoadLevelWithSave(std::string sceneName, std::string path) {
    co_await BeginLevelLoad(sceneName);
    const Restored restored = co_await Restore(path);
    if (restored != Restored::Yes)
        OstrelScript::ZLog::LogEvent("error-loading-level");
    else if (std::optional<PlayRecorder::PlayRecordData> record = playRecordSaveToFile.LoadCurrent())
        LoadRecordOfSave(std::move(record->playRecord));

    if (restored == Restored::Damaged) {
        fileLoader.SetAside(path);
        // Some of the level's objects may have taken their part of it.
        co_await BeginLevelLoad(sceneName);
    }
    EndLevelLoad();
}

void LevelSaveService::LoadRecordOfSave(OstrelScript::PlayRecorder::Record record) {
    const int length = leveSaveHolder.RecordLength();
    if (length >= 0 && record.size() > static_cast<std::size_t>(length))
        record.resize(length);
    // A shorter record is not the one of this save, and the level goes on without one.
    if (length < 0 || record.size() == static_cast<std::size_t>(length))
        playRecorder.LoadRecord(std::move(record));
}

Task<> LevelSaveService::BeginLevelLoad(std::string sceneName) {
    updateManager.DisableUpdate();
    updateManager.ClearUpdateCallers();
    leveSaveHolder.SetLoading(true);
    co_await sceneLoader.LoadSceneAsync(sceneName);
    // Only once it has loaded: a level that cannot be does not count as started, and the player save stays as it was.
    levelAccess.UnlockLevel(sceneName);
    playRecorder.ClearRecord();
}

Task<LevelSaveService::Restored> LevelSaveService::Restore(std::string path) {
    // The file arrives in a later frame, so the view has run once by then. The scripts wait however long it takes.
    const Engine::Handle<Engine::Scene> level = scenes.ActiveScene();
    auto& scripts = level->Scope().Resolve<OstrelScript::Services::UpdateService>();
    scripts.Pause();

    Restored restored = Restored::Damaged;
    try {
        restored = co_await leveSaveHolder.LoadAsync(std::move(path)) ? Restored::Yes : Restored::NoSave;
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
    // A later request has replaced the scene, and the flow is now that one's.
    if (!level)
        throw Engine::Cancelled();
    scripts.Unpause();
    co_return restored;
}

void LevelSaveService::EndLevelLoad() {
    leveSaveHolder.SetLoading(false);
    updateManager.EnableUpdate();
}

Task<> LevelSaveService::LoadMenu() {
    loadingScreen.Show();
    co_await sceneLoader.LoadMenuAsync();
    loadingScreen.Hide();
}

Task<> LevelSaveService::LoadDiorama() {
    loadingScreen.Show();
    co_await sceneLoader.LoadDioramaAsync();
    loadingScreen.Hide();
    Selector().OpenLastLevel();
}

Task<> LevelSaveService::FinishLevelShowAd(const LevelAsset& levelAsset) {
    const Engine::Handle<const LevelAsset> level = levelAsset;
    loadingScreen.Show();
    // The level runs on behind the ad, and a save of it past its end could never be finished.
    leveSaveHolder.SetLoading(true);
    progressManager.FinishLevel(*level);
    if (ShouldShowAd(*level))
        co_await admobProvider.ShowIntAfterLevelAsync();
    co_await sceneLoader.LoadDioramaAsync();
    leveSaveHolder.SetLoading(false);
    loadingScreen.Hide();
    Selector().FinishLevelAnimation(*level);
}

ILevelSelector& LevelSaveService::Selector() const {
    if (!levelSelector)
        throw Engine::Error("{} has no LevelSelector", SceneLoader::DioramaSceneName);
    return *levelSelector;
}

void LevelSaveService::LoadingScreenShow() {
    loadingScreen.Show();
}

void LevelSaveService::LoadingScreenHide() {
    loadingScreen.Hide();
}

}
