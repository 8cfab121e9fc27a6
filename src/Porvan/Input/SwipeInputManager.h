/*
 * Declares a swipe-only controller that acts on press and release events and needs no frame
 * update.
 */
#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Core/Event.h"
#include "Porvan/Input/Swipe.h"

#include <optional>

namespace Engine {
class InputActionAsset;
class Time;
}

namespace OstrelScript::CameraView {
class IViewStateMachine;
}

namespace Porvan::Input {

/// Turns the room by swipes alone, for a scene that wants no dragging.
class SwipeInputManager final : public Engine::IDisposable {
public:
    SwipeInputManager(Engine::InputActionAsset& actions, const OstrelScript::CameraView::ViewSettings& viewSettings,
                      OstrelScript::CameraView::IViewStateMachine& viewStateMachine, const Engine::Time& time);

    // Ends the handlers that capture `this`, so it must come before the object is destroyed.
    void Dispose() override { subscriptions.clear(); }

    void SwipeLeft();
    void SwipeRight();

private:
    void Perform(Swipe swipe);

    OstrelScript::CameraView::IViewStateMachine& viewStateMachine;
    Engine::Subscriptions subscriptions;
    // Holds a value only between a press and its release, and is empty when no contact is under
    // way.
    std::optional<ContactPoint> start;
};

}
