#pragma once

#include "Engine/Core/Handle.h"
#include "Porvan/GameState/BaseState.h"

namespace OstrelScript::LevelSave {
class FileManager;
}

namespace OstrelScript::Services {
struct LevelAsset;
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

// The working states. Each asks for its successor when its work is done; one whose work fails stays current.

template <class Base>
class WorkingState : public Base {
public:
    WorkingState(IGameStateMachine& stateMachine, Porvan::LevelSave::ILevelSaveService& levelSaveService,
                 OstrelScript::LevelSave::FileManager& fileManager)
        : Base(stateMachine), levelSaveService(levelSaveService), fileManager(fileManager) {}

protected:
    Porvan::LevelSave::ILevelSaveService& levelSaveService;
    OstrelScript::LevelSave::FileManager& fileManager;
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
