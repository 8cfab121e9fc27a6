#pragma once

#include "ZView/World/ViewComponents.h"

// Views are stacked by their `Parent` links, on top of a room view.
namespace ZView {

class RoomManager;

/// The view and those that it was entered from, innermost first.
std::vector<Entity> StackOf(Engine::EntityWorld& world, Entity view);

/// Deletes a close-up or an inspection, and reports its exit as begun and finished.
void DropView(Engine::EntityWorld& world, Entity view);

/// The index of a room view, or of the one below a close-up.
int RotationOf(Engine::EntityWorld& world, Entity view);

/// A room view that is not current yet.
Entity MakeRoomView(Engine::EntityWorld& world, const BaseView& base, int rotation);
/// Turns a view of the current room, and the walls, to that index at once.
void TurnRoomView(Engine::EntityWorld& world, RoomManager& rooms, Entity roomView, int rotation);

}
