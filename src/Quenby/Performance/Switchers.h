#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Camera;
class SceneManager;
class Screen;
class Text;
}

namespace Quenby {

/// Steps through a list of target frame rates.
class TargetFpsSwitcher final : public Engine::Component {
public:
    static void Describe(Engine::Type<TargetFpsSwitcher>& type);
    void Construct(Engine::Screen& window) { screen = &window; }

    void NextTarget();
    void SetTargetFrameRate();

private:
    void OnStart() override { SetTargetFrameRate(); }

    std::vector<int> targetFPS{60, 30, 15, 120, 90};
    Engine::Handle<Engine::Text> targetText;

    Engine::Screen* screen = nullptr;
    int index = 0;
};

/// Steps through the scenes of the build. Put it on an object that outlasts them.
class SceneSwitcher final : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneSwitcher>& type);
    void Construct(Engine::SceneManager& sceneManager) { scenes = &sceneManager; }

    void NextScene();
    void SetName(int buildIndex);

private:
    void OnStart() override { SetName(0); }

    Engine::Handle<Engine::Text> sceneName;

    Engine::SceneManager* scenes = nullptr;
    int currentBuildIndex = 0;
};

/// Sweeps the field of view of the camera beside it, from wide to narrow when `speed` is negative.
class ChageFov final : public Engine::Component {
public:
    static void Describe(Engine::Type<ChageFov>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Degrees a second.
    float speed = 0;
    Engine::Handle<Engine::Camera> camera;
};

}
