/*
 * Walks, drops, makes and turns the views that are linked through `Parent`. The functions keep
 * nothing themselves: the stack exists only as components in the world they are given. Reports of
 * dropped views go through `EntityBuilder` as one-frame signals, for the systems that run later to
 * see.
 */
#include "ZView/World/ViewStack.h"

#include "OstrelScript/Rooms/Room.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/Rooms/RotationHelpers.h"
#include "ZView/World/EntityBuilder.h"

namespace ZView {

namespace {

// A view without a parent gives a default entity, which ends the walk in `StackOf`.
Entity ParentOf(Engine::EntityWorld& world, Entity view) {
    const Parent* parent = world.TryGet<Parent>(view);
    return parent ? parent->link : Entity{};
}

}

// An inspection entered from a close-up in a room gives {inspection, close-up, room view}. The
// walk stops at the first entity that is not alive, so a dead view gives an empty stack and a dead
// parent cuts it short.
std::vector<Entity> StackOf(Engine::EntityWorld& world, Entity view) {
    std::vector<Entity> stack;
    for (; world.IsAlive(view); view = ParentOf(world, view))
        stack.push_back(view);
    return stack;
}

void DropView(Engine::EntityWorld& world, Entity view) {
    // A view that the camera is already leaving may have outlived its parent.
    const Level* below = world.TryGet<Level>(ParentOf(world, view));
    // The report has to come before the deletion, since it reads the view's own `Level`. When no
    // parent is left, the exit is reported as leading to a default `Level`, a room view with id 0.
    EntityBuilder(world).ReportInstantExit(world.Get<Level>(view), below ? *below : Level{});
    world.Destroy(view);
}

// An entity that is neither a room view nor a close-up makes `Get` throw.
int RotationOf(Engine::EntityWorld& world, Entity view) {
    const AroundView* roomView = world.TryGet<AroundView>(view);
    return roomView ? roomView->rotation : world.Get<CloseupView>(view).rotation;
}

// The placement is computed from the same base and index that are stored beside it, so the three
// agree from the start.
Entity MakeRoomView(Engine::EntityWorld& world, const BaseView& base, int rotation) {
    return EntityBuilder(world)
        .NewEntity()
        .Add(AroundView{rotation})
        .Add(base)
        .Add<Level>()
        .Add(RotationHelpers::CalulatePlacement(base, static_cast<float>(rotation)))
        .Current();
}

// `Set` assigns to components that exist, so the entity must already have all three. They are
// replaced together because the placement is derived from the other two.
void TurnRoomView(Engine::EntityWorld& world, RoomManager& rooms, Entity roomView, int rotation) {
    // The base is fetched anew because it depends on the index.
    const BaseView base = rooms.GetBaseViewFromCurrentRoom(rotation);
    const float angle = static_cast<float>(rotation);
    EntityBuilder(world)
        .WithEntity(roomView)
        .Set(AroundView{rotation})
        .Set(base)
        .Set(RotationHelpers::CalulatePlacement(base, angle));
    // The index is passed on unreduced, in quarter-turns: 5 stays 5, not 1.
    rooms.CurrentRoom().SetRotation(angle);
}

}
