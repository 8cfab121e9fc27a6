/*
 * Shows and hides a room's walls and view-bound objects to suit the camera's view. SetView and
 * IsAllowed reduce the view to 0..3 themselves, so callers may pass numbers that keep counting
 * past a full turn or below zero. The lists are held by reference and must outlive this object.
 */
#include "OstrelScript/Rooms/DefaultRoomView.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneObject.h"

namespace OstrelScript {

using CameraView::ViewCount;

namespace {

// Which walls show, counted from the one that has the view's index.
constexpr std::array<bool, ViewCount> CornerPattern{true, true, false, false};
constexpr std::array<bool, ViewCount> OneWallPattern{true, true, false, true};

}

void ObjectOnView::Describe(Engine::Type<ObjectOnView>& type) {
    type.Field("sceneObject", &ObjectOnView::sceneObject).Field("direction", &ObjectOnView::direction);
}

DefaultRoomView::DefaultRoomView(const Walls& walls, const std::vector<bool>& allowedRotations,
                                 const std::vector<ObjectOnView>& onViews, bool oneWall)
    : walls(walls), allowedRotations(allowedRotations), objectOnViewList(onViews), oneWall(oneWall) {
    if (walls.empty())
        throw Engine::Error("Error: Walls is NULL");
    if (walls.size() != ViewCount)
        throw Engine::Error("Error: There must be 4 walls!");
}

// View 5 reduces to 1. Wall 1 then reads pattern entry 0, wall 2 entry 1, wall 3 entry 2 and wall
// 0 entry 3, so the corner pattern shows walls 1 and 2, and the one-wall pattern shows wall 0 as
// well.
void DefaultRoomView::SetView(int view) {
    const auto& wallsView = oneWall ? OneWallPattern : CornerPattern;
    const int reduced = Engine::Wrap(view, ViewCount);
    for (int wall = 0; wall < ViewCount; ++wall)
        walls[wall]->SetActive(wallsView[Engine::Wrap(wall - reduced, ViewCount)]);
    for (const ObjectOnView& entry : objectOnViewList)
        entry.sceneObject->SetActive(static_cast<int>(entry.direction) == reduced);
    currentView = view;
}

bool DefaultRoomView::IsAllowed(int view) const {
    return Engine::At(allowedRotations, Engine::Wrap(view, ViewCount), "Room.allowedViews");
}

}
