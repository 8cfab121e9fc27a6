#pragma once

#include "Engine/Core/Handle.h"
#include "Porvan/GameState/BaseState.h"

namespace OstrelScript::LevelSave {
class FileManager;
}

namespace OstrelScript::Services {
struct LevelAsset;
}

namespace Engine {
class Application;
}

namespace Porvan {
class IErrorMessagePopup;
}

namespace Porvan::LevelSave {
class ILevelSaveService;
}

namespace ZSystem::GameState {

// The states that stand for a scene on screen. They wait for the next request.

class MenuState final : public BaseState {
public:
    using BaseState::BaseState;
};

/// The level-select scene.
class DioramaState final : public BaseState {
public:
    using BaseState::BaseState;
};

class PlayLevelState final : public BaseState {
public:
    using BaseState::BaseState;
};

class LoadLevelSelectorState final : public BaseState {
public:
    using BaseState::BaseState;
};

/// Where the game goes when a working state cannot load its scene: back to the menu, with a notice, or out of the run
/// when it is the menu that failed, for then there is nowhere to go back to.
class LoadFallback final {
public:
    enum class To { Menu, Exit };

    LoadFallback(IGameStateMachine& stateMachine, Porvan::IErrorMessagePopup& errorPopup,
                 Engine::Application& application)
        : stateMachine(stateMachine), errorPopup(errorPopup), application(application) {}

    /// The work's task, whose failure is logged and handled here. The task then ends as cancelled, so that the state
    /// asks for no successor.
    Engine::Task<> Guard(Engine::Task<> work, To to);

private:
    void Leave(To to);

    IGameStateMachine& stateMachine;
    Porvan::IErrorMessagePopup& errorPopup;
    Engine::Application& application;
};

// The working states. Each asks for its successor when its work is done; one whose work fails leaves through the
// fallback.

template <class Base>
class WorkingState : public Base {
public:
    WorkingState(IGameStateMachine& stateMachine, Porvan::LevelSave::ILevelSaveService& levelSaveService,
                 OstrelScript::LevelSave::FileManager& fileManager, LoadFallback& fallback)
        : Base(stateMachine), levelSaveService(levelSaveService), fileManager(fileManager), fallback(fallback) {}

protected:
    Porvan::LevelSave::ILevelSaveService& levelSaveService;
    OstrelScript::LevelSave::FileManager& fileManager;
    LoadFallback& fallback;
};

class LoadMenuState final : public WorkingState<BaseState> {
public:
    using WorkingState::WorkingState;
    void Enter() override;
};

class LoadDioramaState final : public WorkingState<BaseState> {
public:
    using WorkingState::WorkingState;
    void Enter() override;
};

struct LevelToLoad {
    std::string scene;
    bool withSave = false;
};

std::string ToText(const LevelToLoad& level);

class LoadLevelState final : public WorkingState<PayloadState<LevelToLoad>> {
public:
    using WorkingState::Enter;
    using WorkingState::WorkingState;
    void Enter(LevelToLoad level) override;

private:
    Engine::Task<> Load(LevelToLoad level);
};

struct FinishedLevel {
    Engine::Handle<const OstrelScript::Services::LevelAsset> asset;
};

std::string ToText(const FinishedLevel& level);

class CompleteThenLoadDioramaState final : public WorkingState<PayloadState<FinishedLevel>> {
public:
    using WorkingState::Enter;
    using WorkingState::WorkingState;
    void Enter(FinishedLevel level) override;
};

class SaveThenLoadMenuState final : public WorkingState<BaseState> {
public:
    using WorkingState::WorkingState;
    void Enter() override;
};

/// Saves the level and loads it again from that save, to try its saving out.
class SaveThenReLoad final : public WorkingState<BaseState> {
public:
    using WorkingState::WorkingState;
    void Enter() override;

private:
    Engine::Task<> SaveThenReLoadMenu();
};

/// Loads the level again from its last save. The game does not bind it.
class ReloadFromSave final : public WorkingState<BaseState> {
public:
    using WorkingState::WorkingState;
    void Enter() override;
};

}
