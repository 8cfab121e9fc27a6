#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Pointer/PointerEvents.h"

#include <vector>

namespace Engine {

class Component;
class FrameLoop;
class InputDevices;
class UISystem;

/// Lets the input in at the start of each frame, and turns the finger into pointer events.
class PointerRouter final : public Object {
public:
    /// In phone pixels.
    static constexpr float DragThreshold = 16;

    PointerRouter(FrameLoop& loop, InputDevices& devices, UISystem& system);

    /// Raised at every press, before the handlers, with the object that was hit or null.
    Event<SceneObject*> OnPress;

private:
    using Receivers = std::vector<Handle<Component>>;

    void Update();
    void Press();
    void Move();
    void Release();

    InputDevices& devices;
    UISystem& system;
    PointerEvent event;
    Handle<SceneObject> pressTarget;
    Receivers awaitingUp;
    Receivers dragHandlers;
    bool isDragging = false;
    Subscription inputPhase;
    Subscription pointerPhase;
};

}
