/*
 * Turns the rotation of the current view into a room rotation and a camera placement, then copies
 * the placement to the main camera. An animated turn and a manual drag keep their rotation in
 * different components, but both end up in the same Placement.
 */
#include "ZView/Rooms/PlacementSystems.h"

#include "Engine/Graphics/Camera.h"
#include "OstrelScript/Rooms/Room.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/Rooms/RotationHelpers.h"

namespace ZView {

void AroundRoomApplySystem::Run() {
    if (const auto turn = FirstComponent(turning))
        shared.roomManager.CurrentRoom().SetRotation(turn->rotation);
}

void AroundManualRoomApplySystem::Run() {
    if (const auto view = FirstComponent(dragged))
        shared.roomManager.CurrentRoom().SetRotation(view->rotation);
}

void AroundTransitionToPlacementSystem::Run() {
    const Entity view = current.First();
    const auto* turn = world.TryGet<AroundTransition>(view);
    const auto* drag = world.TryGet<AroundManualView>(view);
    if (!turn && !drag)
        return;
    const float rotation = turn ? turn->rotation : drag->rotation;
    // At rotation 2.25 this blends views 2 and 3 by a quarter. At -0.25 it takes views -1 and 0
    // with a fraction of 0.75, which is why the lower index is floored and not truncated.
    const BaseView base = shared.roomManager.GetBaseViewFromCurrentRoom(
        Engine::FloorToInt(rotation), Engine::TruncateToInt(std::ceil(rotation)), rotation);
    world.Get<Placement>(view) = RotationHelpers::CalulatePlacement(base, rotation);
}

void PlacementApplySystem::Run() {
    const auto placement = FirstComponent(current);
    if (!placement)
        return;
    // The shake is added only on the way to the camera and never stored in the placement, so it
    // cannot build up.
    const Vector3 shake = FirstComponent(shakes).value_or(CameraShakeData{}).deltaPosition;
    shared.mainCamera.GetTransform().SetPositionAndRotation(placement->position + shake, placement->rotation);
    // A field of view of 0 means there is none to apply, and the camera keeps the one it has.
    if (placement->fov > 0)
        shared.mainCamera.fieldOfView = placement->fov;
}

}
