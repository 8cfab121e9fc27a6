#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class SceneManager;
class Text;
}

/// Shows the frame rate over every scene. A second one removes its own object.
class FPSCounter final : public Engine::Component {
public:
    static void Describe(Engine::Type<FPSCounter>& type);
    void OnLoaded() const;
    void Construct(Engine::SceneManager& sceneManager) { scenes = &sceneManager; }

    /// Null when there is none.
    static FPSCounter* Instance() { return instance.Get(); }

    /// Forgets the earlier frames.
    void ClearAvg();

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline Engine::Handle<FPSCounter> instance;

    /// How many frames it looks back.
    int N = 100;
    bool calculateStandardDiviation = false;
    Engine::Handle<Engine::Text> minDisplay;
    Engine::Handle<Engine::Text> avgDisplay;
    Engine::Handle<Engine::Text> stdDisplay;
    Engine::Handle<Engine::Text> curDisplay;

    Engine::SceneManager* scenes = nullptr;
    std::vector<float> buffer;
    int bIndex = 0;
    float lastAvg = -1;
    float lastMin = -1;
    float lastStd = -1;
};
