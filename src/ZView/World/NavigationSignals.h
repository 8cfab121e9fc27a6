#pragma once

#include "Engine/Core/Handle.h"
#include "OstrelScript/CameraView/Direction.h"
#include "ZView/World/ViewComponents.h"

namespace OstrelScript {
class Room;
}

namespace ZView {

using OstrelScript::Room;
using OstrelScript::CameraView::Direction;
using OstrelScript::CameraView::ViewDirection;

struct SetRotationSignal {
    int rotation = 0;
};

struct RotateSignal {
    bool isLeft = false;
};

struct RotateManualStartSignal {};

struct RotateManualDiffSignal {
    /// 1 is a quarter-turn.
    float diffAngle = 0;
};

struct RotateManualFinishSignal {};

struct NormalizeViewSignal {
    /// Empty for the current room.
    Engine::Handle<Room> newRoom;
    ViewDirection viewDirection{};
};

struct MoveRoomSignal {
    Engine::Handle<Room> nextRoom;
    float duration = 0;
    /// The progress at which the rooms swap.
    float switchDelay = 0;
    /// The progress that is skipped when the next room is entered in another view.
    float jump = 0;
};

struct MoveRoomFromTopSignal : MoveRoomSignal {};
struct MoveRoomFromCloseupSignal : MoveRoomSignal {};

struct CloseupSignal {
    float duration = 0;
    Vector3 leftCameraPos;
    Quaternion leftCameraRot;
    Vector3 rightCameraPos;
    Quaternion rightCameraRot;
    EasingType enterMoveEasing{};
    EasingType enterRotateEasing{};
    EasingType exitMoveEasing{};
    EasingType exitRotateEasing{};
    Direction direction{};
    float exitDuration = 0;
    int viewId = 0;
    CloseupLevel level{};
    bool isZoomed = false;
    bool withZoom = false;
    int zoomId = 0;
    Vector3 zoomLeft;
    Vector3 zoomRight;
    Quaternion zoomLeftRot;
    Quaternion zoomRightRot;
    float zoomDuration = 0;
};

struct CloseupZoomSignal {};
struct CloseupExitSignal {};

struct BackToTopSignal {
    bool isInstant = false;
    /// End in the view of `direction`, not in the one from which the close-ups were entered.
    bool toSide = false;
    Direction direction{};
};

struct BackSignal {};

}
