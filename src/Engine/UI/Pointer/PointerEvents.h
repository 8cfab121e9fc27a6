#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Scene/SceneObject.h"

// A component hears the finger by implementing these interfaces. An event goes to the object that was hit, on a canvas
// or by its collider, or else to the nearest ancestor with an enabled handler.
namespace Engine {

/// What lies under a screen point.
struct PointerHit {
    /// Empty when there is nothing.
    Handle<SceneObject> object;
    Vector3 worldPosition;
    /// From the camera; 0 on a screen canvas.
    float distance = 0;
};

/// Positions are phone pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    /// The movement since the last frame; at the beginning of a drag, since the press.
    Vector2 delta;
    Vector2 pressPosition;
    PointerHit currentHit;
    PointerHit pressHit;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Comes at the release, or when another object's drag takes the contact over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release over the same handler, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger moved, that of the beginning included.
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Follows every beginning, even when the object has been deactivated since.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(Vector2 notches) = 0;
};

}
