#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace OstrelScript::CameraView {
class CameraSelector;
}

namespace OstrelScript::Instructions::Hints {
class IHintVariablesManager;
}

namespace Porvan::Hints {

class ILocator {
public:
    virtual ~ILocator() = default;

    virtual void LocateStart(Engine::Transform& obj) = 0;
    virtual void LocateStop() = 0;
    /// The sort order of the screen canvas that the marker is drawn on: what sorts above it covers it.
    virtual int MarkerOrder() const = 0;
};

/// The one marker that pulses over an object of the scene.
class ScreenLocatorBehaviour final : public Engine::Component, public ILocator {
public:
    static void Describe(Engine::Type<ScreenLocatorBehaviour>& type);
    void Construct(const OstrelScript::CameraView::CameraSelector& cameras);

    void LocateStart(Engine::Transform& target) override;
    void LocateStop() override;
    int MarkerOrder() const override;

private:
    // Late, so that the marker keeps up with a camera that moved in this frame.
    void OnLateUpdate() override;

    Engine::Handle<Engine::Transform> locator;

    const OstrelScript::CameraView::CameraSelector* cameraSelector = nullptr;
    Engine::Handle<Engine::Transform> obj;
    bool isLocating = false;
};

struct MultiLocatorData {
    Engine::Handle<Engine::Transform> locateObject;
    /// The flag that takes the marker away.
    std::string isLocatedVariable;

    static void Describe(Engine::Type<MultiLocatorData>& type);
};

/// Markers that go one by one as their objects are dealt with.
class MultiLocatorBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiLocatorBehaviour>& type);
    void Construct(const OstrelScript::CameraView::CameraSelector& cameras,
                   OstrelScript::Instructions::Hints::IHintVariablesManager& variables);

    /// Objects beyond this many get no marker.
    std::size_t MarkerCount() const { return locators.size(); }
    void LocateStart(const std::vector<MultiLocatorData>& multiLocatorDatas);
    void LocateStop();

private:
    void OnLateUpdate() override;
    void Place(float scale);
    void UpdateVisibility();

    std::vector<Engine::Handle<Engine::Transform>> locators;

    const OstrelScript::CameraView::CameraSelector* cameraSelector = nullptr;
    OstrelScript::Instructions::Hints::IHintVariablesManager* hintVariables = nullptr;
    /// Empty while nothing is being located.
    std::vector<MultiLocatorData> locatorDatas;
    Engine::Subscriptions variableChanges;
};

/// Tints an object for a while.
class ObjectHighlighterBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<ObjectHighlighterBehaviour>& type);

    void ColorChangeStart();
    void ColorChangeStop();

private:
    Engine::Handle<Engine::Transform> obj;
    Engine::Color highlightColor{1, 0, 0, 1};

    /// The colour before the first tint.
    std::optional<Engine::Color> color;
};

}
