#include "Porvan/GameState/States.h"

#include "OstrelScript/LevelSave/FileManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Porvan/LevelSave/ILevelSaveService.h"

namespace ZSystem::GameState {

std::string ToText(const LevelToLoad& level) {
    return fmt::format("({}, {})", level.scene, level.withSave ? "True" : "False");
}

std::string ToText(const FinishedLevel& level) {
    return level.asset->DebugName();
}

void LoadMenuState::Enter() {
    BaseState::Enter();
    levelSaveService.LoadMenu().Then(*this, [this] { stateMachine.ChangeState<MenuState>(); });
}

void LoadDioramaState::Enter() {
    BaseState::Enter();
    levelSaveService.LoadDiorama().Then(*this, [this] { stateMachine.ChangeState<DioramaState>(); });
}

void LoadLevelState::Enter(LevelToLoad level) {
    BaseState::Enter();
    Load(std::move(level));
}

Engine::Task<> LoadLevelState::Load(LevelToLoad level) {
    levelSaveService.LoadingScreenShow();
    if (level.withSave)
        co_await levelSaveService.LoadLevelWithSaveAsync(level.scene);
    else
        co_await levelSaveService.LoadLevel(level.scene);
    stateMachine.ChangeState<PlayLevelState>();
    levelSaveService.LoadingScreenHide();
}

void CompleteThenLoadDioramaState::Enter(FinishedLevel level) {
    BaseState::Enter();
    levelSaveService.FinishLevelShowAd(*level.asset).Then(*this, [this] { stateMachine.ChangeState<DioramaState>(); });
}

void SaveThenLoadMenuState::Enter() {
    BaseState::Enter();
    levelSaveService.LoadingScreenShow();
    levelSaveService.SaveThenLoadMenu().Then(*this, [this] {
        stateMachine.ChangeState<MenuState>();
        levelSaveService.LoadingScreenHide();
    });
}

void SaveThenReLoad::Enter() {
    BaseState::Enter();
    SaveThenReLoadMenu();
}

Engine::Task<> SaveThenReLoad::SaveThenReLoadMenu() {
    levelSaveService.LoadingScreenShow();
    co_await levelSaveService.SaveCurrentAsync();
    levelSaveService.LoadingScreenHide();
    stateMachine.ChangeState<LoadLevelState>({fileManager.SceneName(), true});
}

void ReloadFromSave::Enter() {
    BaseState::Enter();
    stateMachine.ChangeState<LoadLevelState>({fileManager.SceneName(), true});
}

}
