#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Camera;
class Graphic;
class Graphics;
class Text;
}

namespace Quenby {

struct Scenario {
    Engine::Handle<Engine::SceneObject> parent;
    std::string scenarioName;

    static void Describe(Engine::Type<Scenario>& type);
};

/// The post-processing of the camera beside it: an object drawn over its picture, which shows while this is enabled.
class PostProcessingVolume final : public Engine::Component {
public:
    static void Describe(Engine::Type<PostProcessingVolume>& type);

private:
    void OnCreate() override { effect->SetActive(IsEnabled()); }
    void OnEnable() override { effect->SetActive(true); }
    void OnDisable() override;

    Engine::Handle<Engine::SceneObject> effect;
};

/// Shows one of several sets of objects at a time, to compare what they cost.
class ScenarioSequencer final : public Engine::Component {
public:
    static void Describe(Engine::Type<ScenarioSequencer>& type);
    void Construct(Engine::Graphics& drawing) { graphics = &drawing; }

    void Next() { Move(1); }
    void Previous() { Move(-1); }
    void SetRenderScale(float value);
    void PostProcessingToggle();

private:
    void OnStart() override;
    void Move(int step);
    void ShowPostProcessing();
    const Scenario& Current() const;
    PostProcessingVolume& Volume() const;

    std::vector<Scenario> Scenarios;
    int index = 0;
    Engine::Handle<Engine::Text> scenarioName;
    /// Green while post-processing is on, else red.
    Engine::Handle<Engine::Graphic> Outline;
    Engine::Handle<Engine::Camera> mainCamera;

    Engine::Graphics* graphics = nullptr;
};

}
