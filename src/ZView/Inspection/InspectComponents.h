#pragma once

#include "OstrelScript/CameraView/InspectItemObject.h"
#include "ZView/World/ViewComponents.h"

// An inspection moves the object, not the camera: none of its entities is ever the current view.
namespace ZView {

/// The room lights that fade while an object is held.
using InspectLights = std::vector<OstrelScript::CameraView::LightSettings>;

struct InspectPlacements {
    /// Where the move into the hand begins: the object's own pose, or the end of its pre-move.
    Vector3 originalPosition;
    Quaternion originalRotation;
    Vector3 inspectPosition;
    Quaternion inspectRotation;
};

/// A first move that clears the object of its surroundings.
struct InspectPreMove {
    /// The object's own pose.
    Vector3 backPosition;
    Quaternion backRotation;
    float duration = 0;
    float elapsed = 0;
    bool use = false;
};

/// The held pose, as the player has turned it.
struct InspectItemView {
    Vector3 currentPosition;
    Quaternion currentRotation;
    InspectLights lights;
};

struct InspectItemZoomView {
    Vector3 zoomPosition;
    Quaternion zoomRotation;
    bool onBackExitInspect = false;
};

/// On the inspection while the player may turn the object.
struct ItemControlEnabled {
    Vector2 startPosition;
    Vector2 lastPosition;
    bool lastPressed = false;
    /// From the start of a press until it moves.
    bool startSignal = false;
};

struct InspectItemEnterTransition {
    float elapsed = 0;
    float duration = 0;
    float delay = 0;
    Vector3 position;
    Quaternion rotation;
    InspectLights lights;
    int fromViewId = 0;
    float itemLightIntensity = 0;
};

struct InspectItemExitTransition {
    float elapsed = 0;
    float duration = 0;
    Vector3 position;
    Quaternion rotation;
    InspectLights lights;
};

struct InspectItemZoomTransition {
    float elapsed = 0;
    float duration = 0;
    Vector3 position;
    Quaternion rotation;
    Vector3 fromPos;
    Quaternion fromRot;
    Vector3 toPos;
    Quaternion toRot;
    bool isExit = false;
    bool toOriginalPosition = false;
};

struct InspectResetRotationTransition {
    float duration = 0;
    float elapsed = 0;
    Quaternion fromRot;
    Quaternion toRot;
};

/// On an enter or exit transition while its pre-move runs.
struct InspectMoveTag {};
/// On an exit transition whose moves are all done.
struct InspectFinishTag {};

struct InspectItemSignal {
    float duration = 0;
    /// Until the overlay and the item light begin to fade in.
    float delay = 0;
    Engine::Handle<Engine::Transform> inspectedObject;
    InspectLights lights;
    float distance = 0;
    int viewId = 0;
    float itemLightIntensity = 0;
    InspectPlacements inspectPlacements;
    InspectPreMove inspectPreMove;
    bool moveBeforeInspect = false;
};

struct InspectItemZoomSignal {
    Vector3 position;
    Quaternion rotation;
    float duration = 0;
    bool onBackExitInspect = false;
};

struct InspectItemExitSignal {};
struct InspectItemZoomExitSignal {};
struct InspectResetRotationSignal {};

}
