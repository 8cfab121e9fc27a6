/*
 * Declares the component that joins the press and position actions to the carousel. Construct
 * supplies what it works on, and from then on input events and the frame update drive it.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class InputAction;
class InputActionAsset;
}

namespace OstrelScript::CameraView {
struct ViewSettings;
}

namespace OstrelScript::Services {
class EscService;
}

namespace Porvan::Menu {
class DioramaSelector;
}

namespace Porvan::Input {

/// Lets a finger drag the carousel, and snaps it to a room on release.
class DioramaRotateBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<DioramaRotateBehaviour>& type);

    void Construct(Engine::InputActionAsset& actions, Menu::DioramaSelector& selector,
                   const OstrelScript::CameraView::ViewSettings& settings,
                   const OstrelScript::Services::EscService& menus);

    void InputEnable();
    void InputDisable();
    void SwipeLeft();
    void SwipeRight();

private:
    void OnUpdate() override;
    // The handlers capture `this`, so the subscriptions must not outlive the component.
    void OnDestroy() override { subscriptions.clear(); }
    void OnContactEnd(bool isRelease);

    /// Rooms per pixel.
    float speed = 0.001f;

    // These four pointers aren't owned, and they are null until Construct has run.
    Engine::InputAction* press = nullptr;
    Engine::InputAction* position = nullptr;
    Menu::DioramaSelector* dioramaSelector = nullptr;
    const OstrelScript::CameraView::ViewSettings* viewSettings = nullptr;
    Engine::Subscriptions subscriptions;
    // True from an accepted press until its end; OnUpdate does nothing without it.
    bool contact = false;
    // Set together with `contact` and cleared by the first update that reads a position.
    bool newContact = false;
    Engine::Vector2 startPosition{0, 0};
    Engine::Vector2 lastPosition{0, 0};
};

}
