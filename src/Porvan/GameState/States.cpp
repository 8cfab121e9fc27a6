/*
 * Runs the working states of the game flow. On entering, a state starts a task of the level save
 * service or goes straight on, and its successor is requested when the work is done. Loads pass
 * through `LoadFallback::Guard`, which turns a failure into a change to the menu or the end of the
 * run and then cancels the task, so that the normal successor is not requested as well.
 */
#include "Porvan/GameState/States.h"

#include "Engine/App/Application.h"
#include "Engine/Core/Log.h"
#include "OstrelScript/LevelSave/FileManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Porvan/LevelSave/ILevelSaveService.h"
#include "Porvan/Menu/Overlays.h"

namespace ZSystem::GameState {

Engine::Task<> LoadFallback::Guard(Engine::Task<> work, To to) {
    try {
        co_await std::move(work);
        // Success returns here, so `Leave` below is reached only after a failure.
        co_return;
    } catch (const Engine::Cancelled&) {
        // A later request has replaced the scene, and the flow is now that one's.
        throw;
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
    Leave(to);
    throw Engine::Cancelled();
}

void LoadFallback::Leave(To to) {
    if (to == To::Exit)
        return application.Fail();
    // The notice is not worth staying for.
    Engine::Guarded(nullptr, [this] { errorPopup.RoomNotOpened(); });
    stateMachine.ChangeState<LoadMenuState>();
}

// Scene "Attic" with its save gives "(Attic, True)".
std::string ToText(const LevelToLoad& level) {
    return fmt::format("({}, {})", level.scene, level.withSave ? "True" : "False");
}

// The handle must hold an asset.
std::string ToText(const FinishedLevel& level) {
    return level.asset->DebugName();
}

void LoadMenuState::Enter() {
    BaseState::Enter();
    fallback.Guard(levelSaveService.LoadMenu(), LoadFallback::To::Exit).Then(*this, [this] {
        stateMachine.ChangeState<MenuState>();
    });
}

void LoadDioramaState::Enter() {
    BaseState::Enter();
    fallback.Guard(levelSaveService.LoadDiorama(), LoadFallback::To::Menu).Then(*this, [this] {
        stateMachine.ChangeState<DioramaState>();
    });
}

void LoadLevelState::Enter(LevelToLoad level) {
    BaseState::Enter();
    Load(std::move(level));
}

// The level is taken by value because the coroutine still needs it after the caller has returned.
Engine::Task<> LoadLevelState::Load(LevelToLoad level) {
    levelSaveService.LoadingScreenShow();
    co_await fallback.Guard(level.withSave ? levelSaveService.LoadLevelWithSaveAsync(level.scene)
                                           : levelSaveService.LoadLevel(level.scene),
                            LoadFallback::To::Menu);
    stateMachine.ChangeState<PlayLevelState>();
    levelSaveService.LoadingScreenHide();
}

void CompleteThenLoadDioramaState::Enter(FinishedLevel level) {
    BaseState::Enter();
    // The successor is the diorama itself, not `LoadDioramaState`, so the service's task has to
    // bring that scene up.
    fallback.Guard(levelSaveService.FinishLevelShowAd(*level.asset), LoadFallback::To::Menu).Then(*this, [this] {
        stateMachine.ChangeState<DioramaState>();
    });
}

void SaveThenLoadMenuState::Enter() {
    BaseState::Enter();
    levelSaveService.LoadingScreenShow();
    fallback.Guard(levelSaveService.SaveThenLoadMenu(), LoadFallback::To::Exit).Then(*this, [this] {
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
    // `LoadLevelState` shows the loading screen again for its own work.
    levelSaveService.LoadingScreenHide();
    stateMachine.ChangeState<LoadLevelState>({fileManager.SceneName(), true});
}

void ReloadFromSave::Enter() {
    BaseState::Enter();
    // Requested while this state is still entering. The machine has already made it current, so
    // this state is the one that exits.
    stateMachine.ChangeState<LoadLevelState>({fileManager.SceneName(), true});
}

}
