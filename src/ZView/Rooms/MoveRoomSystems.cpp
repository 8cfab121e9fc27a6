/*
 * Moves the camera from the current view to a view in another room and swaps the rooms on the way.
 * A MoveRoomSignal is first sorted by whether the current view is a room view or a close-up, and
 * the system for that case calls StartMove to begin a MoveRoomTransition. The transition system
 * advances the move on each run and the finish system ends it. Both may ask for the swap, and
 * hasSwitchedRoom lets it happen only once.
 */
#include "ZView/Rooms/MoveRoomSystems.h"

#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Rooms/Room.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/World/ViewStack.h"

namespace ZView {

void MoveRoomSystem::StartMove(const MoveRoomSignal& signal, Entity source, int rotation) {
    Room& room = *signal.nextRoom;
    // A view that the next room does not allow is replaced by the closest allowed one. The camera
    // then cuts between the two rotations instead of turning, and the signal's jump takes effect.
    const bool keepsView = room.IsAllowedRotation(static_cast<float>(rotation));
    const int toRotation = keepsView ? rotation : room.FindClosestAllowedRotation(rotation);
    const Entity target = MakeRoomView(world, shared.roomManager.GetBaseViewFromRoom(&room, toRotation), toRotation);

    const Placement from = world.Get<Placement>(source);
    const Placement to = world.Get<Placement>(target);
    const MoveRoomTransition move{.duration = signal.duration,
                                  .switchDelay = signal.switchDelay,
                                  .withCameraMove = keepsView,
                                  .moveJump = signal.jump,
                                  .easingType = shared.ViewSettings.MoveEasing,
                                  .fromPos = from.position,
                                  .toPos = to.position,
                                  .fromRot = from.rotation,
                                  .toRot = to.rotation,
                                  .fromFov = from.fov,
                                  // A close-up has no field of view to blend from.
                                  .toFov = from.fov > 0 ? to.fov : 0,
                                  .toRotation = toRotation,
                                  .nextRoom = signal.nextRoom};
    StartTransition(move, from, source, target);
    builder.NewTransitionInfo(TransitionInfo::Start(ViewTransition::MoveRoom));
}

void MoveRoomSystem::SwitchOnce(MoveRoomTransition& move) {
    if (!std::exchange(move.hasSwitchedRoom, true))
        shared.roomManager.SwitchRoom(*move.nextRoom, move.toRotation);
}

// Drops the request while an inspection is open. A current view with neither component matches no
// branch, so no signal is passed on for it.
void MoveRoomDisambiguationSystem::Run() {
    const auto signal = FirstComponent(signals);
    if (!signal || inspections.IsOpen())
        return;
    if (world.Has<AroundView>(current.First()))
        builder.MakeSignal(MoveRoomFromTopSignal{*signal});
    else if (world.Has<CloseupView>(current.First()))
        builder.MakeSignal(MoveRoomFromCloseupSignal{*signal});
}

void MoveRoomSignalA2ASystem::Run() {
    if (const auto signal = FirstComponent(signals); signal && Exists(atRest))
        StartMove(*signal, atRest.First(), RotationOf(world, atRest.First()));
}

void MoveRoomSignalC2ASystem::Run() {
    const auto signal = FirstComponent(signals);
    if (!signal || !Exists(closeup))
        return;
    // The front of the stack is where the camera starts, and the back supplies the rotation. With
    // three entities in the stack, the last two are destroyed and the front one stays as the
    // source of the move.
    const std::vector<Entity> stack = StackOf(world, closeup.First());
    StartMove(*signal, stack.front(), RotationOf(world, stack.back()));
    for (const Entity below : std::span(stack).subspan(1))
        world.Destroy(below);
}

void MoveRoomTransitionA2ASystem::Run() {
    if (!Exists(moving))
        return;
    auto& move = world.Get<MoveRoomTransition>(moving.First());
    move.elapsed += DeltaTime();
    // The switch delay is compared with this value, so it is a share of the move and not a time.
    // At progress 0.25 with a jump of 0.25, a cutting move stands at 0.5 and swaps rooms for a
    // delay of 0.5, while a turning move ignores the jump and stands at 0.25.
    const float t = Engine::Clamp01(Progress(move.elapsed, move.duration) + (move.withCameraMove ? 0 : move.moveJump));
    if (t >= move.switchDelay)
        SwitchOnce(move);

    const float eased = OstrelScript::Easing::SetEasing(move.easingType)(t);
    // Chosen after SwitchOnce, so the camera takes its new rotation in the same run that swaps the
    // rooms.
    const Quaternion cut = move.hasSwitchedRoom ? move.toRot : move.fromRot;
    world.Get<Placement>(moving.First()) = {
        Engine::LerpUnclamped(move.fromPos, move.toPos, eased),
        move.withCameraMove ? Engine::SlerpUnclamped(move.fromRot, move.toRot, eased) : cut,
        Engine::LerpUnclamped(move.fromFov, move.toFov, eased)};
}

void MoveRoomFinishA2ASystem::Run() {
    auto move = FirstComponent(moving);
    if (!move || !IsOver(move->elapsed, move->duration))
        return;
    EndTransition(moving.First(), Source::Delete);
    builder.NewTransitionInfo(TransitionInfo::Finish(ViewTransition::MoveRoom));
    // Covers a move that never reached its switch delay, for example a delay above 1, which the
    // clamped progress cannot reach.
    SwitchOnce(*move);
}

}
