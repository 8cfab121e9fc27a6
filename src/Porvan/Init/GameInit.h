#pragma once

#include "Engine/Scene/Component.h"

namespace OstrelScript::Services {
class IProgressManager;
struct LevelAsset;
}

namespace ZSystem::GameState {
class IGameStateMachine;
}

namespace Porvan::Init {

/// Runs the boot scene's start-up services one after another, then starts the tutorial or opens the main menu.
class GameInit final : public Engine::Component {
public:
    static void Describe(Engine::Type<GameInit>& type);
    void Construct(ZSystem::GameState::IGameStateMachine& machine, OstrelScript::Services::IProgressManager& progress);

    bool IsFirstTime() const;
    void LoadLevel();

    Engine::Handle<OstrelScript::Services::LevelAsset> tutorial;
    /// Each carries an `IStartupService`.
    std::vector<Engine::Handle<Engine::SceneObject>> services;

private:
    void OnStart() override { StartRoutine(Process()); }
    Engine::Routine Process();
    Engine::Routine Run(Engine::Handle<Engine::SceneObject> object);
    /// Loads the assets of the scene that comes next while the start waits.
    Engine::Routine Prefetch(std::string scene);

    ZSystem::GameState::IGameStateMachine* stateMachine = nullptr;
    OstrelScript::Services::IProgressManager* progressManager = nullptr;
};

}
