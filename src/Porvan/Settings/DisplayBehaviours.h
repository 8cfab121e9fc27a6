#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Canvas;
}

namespace OstrelScript::CameraView {
class CameraSelector;
}

namespace Porvan {

class FpsSettings;

/// Swaps costly objects for cheap ones at the lowest quality.
class QualityActivBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<QualityActivBehaviour>& type);

    void Construct(FpsSettings& settings) { fpsSettings = &settings; }
    void Activate(int quality);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { qualityChanged.Reset(); }

    /// Shown at the lowest quality only.
    std::vector<Engine::Handle<Engine::SceneObject>> enableObjects;
    /// Shown at every other.
    std::vector<Engine::Handle<Engine::SceneObject>> disableObjects;

    FpsSettings* fpsSettings = nullptr;
    Engine::Subscription qualityChanged;
};

/// Gives a canvas one of the level's cameras, which a template cannot link to.
class CanvasCameraSetterBehaviour final : public Engine::Component {
public:
    enum class CameraType { Main, Item3d, LastCinematic };

    static void Describe(Engine::Type<CanvasCameraSetterBehaviour>& type);

    void Construct(OstrelScript::CameraView::CameraSelector& selector) { cameraSelector = &selector; }

private:
    void OnEnable() override;

    Engine::Handle<Engine::Canvas> canvas;
    CameraType cameraType = CameraType::Item3d;

    OstrelScript::CameraView::CameraSelector* cameraSelector = nullptr;
};

}
