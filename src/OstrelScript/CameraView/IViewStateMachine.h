#pragma once

#include "OstrelScript/CameraView/Direction.h"

namespace Engine {
class Transform;
}

namespace OstrelScript {
class Room;
}

namespace OstrelScript::Instructions::View {
struct Item3dZoomData;
struct RoomMoveData;
}

namespace OstrelScript::CameraView {

class CloseupObject;
class InspectItemObject;

/// Asks the camera to move. A request takes effect when the view next runs; one that does not fit then is dropped.
class IViewStateMachine {
public:
    virtual ~IViewStateMachine() = default;

    virtual void SetView(int view) = 0;
    /// Left leads to the next view index, right to the previous one.
    virtual void RotateLeft() = 0;
    virtual void RotateRight() = 0;
    /// For requests made while the view runs, as from the end of another rotation.
    virtual void RotateNextFrame(bool rotateLeft) = 0;

    virtual void RotationStart() = 0;
    /// One step of a drag; 1 is a quarter-turn.
    virtual void RotateDiff(float diffAngle) = 0;
    virtual void RotationFinish() = 0;

    virtual void MoveRoom(const Instructions::View::RoomMoveData& roomMoveData) = 0;

    virtual void CloseUp(CloseupObject& closeupObject) = 0;
    virtual void CloseupZoom(CloseupObject& closeupObject) = 0;
    virtual void ExitCloseUp() = 0;
    virtual void ExitAllCloseUps(bool isInstant, bool toSide, Direction direction) = 0;

    virtual void InspectItem(InspectItemObject& itemObject) = 0;
    virtual void InspectItemZoom(const Instructions::View::Item3dZoomData& zoomData) = 0;
    virtual void ExitInspectItem() = 0;
    virtual void ExitInspectItemZoom() = 0;

    /// Leaves the innermost zoom, inspection or close-up.
    virtual void Exit() = 0;
    /// Snaps to the nearest of those room views; in the current room when `room` is null.
    virtual void NormalizeView(ViewDirection viewDirection, Room* room) = 0;

    /// Whether the view is at rest, or held by a finger that has not moved it, and shows the object's own point on the
    /// screen. In a close-up, what it holds needs only that point clear of what shows over a marker drawn on a screen
    /// canvas of `markerOrder`; anything else needs it clear of every screen canvas, and a tap there that reaches the
    /// object.
    virtual bool IsInReach(const Engine::Transform& target, int markerOrder) const = 0;
};

}
