#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class InputDevices;
class UIImage;
}

namespace ZSystem::GameState {
class IGameStateMachine;
}

namespace Porvan::LevelSave {

class ILevelSaveService;
class LevelDataUpdater;
class TransitionMonitor;

/// Saves the level whenever the application is paused, as it also is just before it quits.
class SaveFileOnPauseBehaviour final : public Engine::Component {
public:
    void Construct(ILevelSaveService& service) { levelSaveService = &service; }

private:
    void OnApplicationPause(bool paused) override;

    ILevelSaveService* levelSaveService = nullptr;
};

/// For a level's author: one image shows while the level is busy, another flashes at each snapshot.
class LevelSaveIndicatorBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelSaveIndicatorBehaviour>& type);
    void Construct(TransitionMonitor& transitionMonitor, LevelDataUpdater& levelDataUpdater);

    void SetTransitionIndicator(bool isActive);
    void ShowSaveIndicator();

    Engine::Handle<Engine::UIImage> saveIndicator;
    Engine::Handle<Engine::UIImage> transitionIndicator;
    /// Seconds; the flash fades over the last one.
    float duration = 1.1f;

private:
    void OnStart() override { SetBrightness(0); }
    void OnUpdate() override;
    void OnDestroy() override { subscriptions.clear(); }
    void SetBrightness(float brightness);

    float time = 0;
    Engine::Subscriptions subscriptions;
};

/// For a level's author: R saves the level and loads it again, T logs what keeps it busy.
class LevelSaveTest final : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelSaveTest>& type);
    void Construct(TransitionMonitor& monitor, ZSystem::GameState::IGameStateMachine& machine,
                   const Engine::InputDevices& devices);

    bool IsTransitioning() const;
    void LoadFromRestart();
    void LoadFromSave();

private:
    void OnUpdate() override;

    TransitionMonitor* transitionMonitor = nullptr;
    ZSystem::GameState::IGameStateMachine* stateMachine = nullptr;
    const Engine::InputDevices* input = nullptr;
};

}
