#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Math/Math.h"

#include <string>

namespace Engine {
template <class>
class Type;
}

namespace OstrelScript {
class Room;
}

namespace OstrelScript::Instructions::View {

struct RoomMoveData {
    Engine::Handle<OstrelScript::Room> Room;
    /// Use `duration` and `delay` in place of those of the view settings.
    bool customTime = false;
    float duration = 1;
    /// The fraction of the move at which the rooms are switched.
    float delay = 0.4f;
    bool restrictedJump = false;
    /// The fraction of the way that the camera skips at the switch.
    float jump = 0.4f;

    static void Describe(Engine::Type<RoomMoveData>& type);
};

/// Where a zoom brings an item, relative to the camera.
struct Item3dZoomData {
    float zoom = 0;
    float distance = 0;
    Engine::Vector2 offset;
    Engine::Quaternion rotation;
    bool customDuration = false;
    float duration = 0;
    /// Going back from the zoom also ends the inspection.
    bool onBackExitInspect = false;

    std::string ToString() const;

    static void Describe(Engine::Type<Item3dZoomData>& type);
};

}
