/*
 * Runs the closeup views as entities, each linked to its parent view, and moves the camera between
 * them. An entering signal builds a closeup and starts a transition to it, an exit starts one
 * back, and the transition systems then advance it and end it. `Enter` and `Leave` are the shared
 * ways to start a move. Starts and finishes are reported as `TransitionInfo`, from which the back
 * button is shown or hidden.
 */
#include "ZView/Closeups/CloseupSystems.h"

#include "OstrelScript/CameraView/CloseupObject.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Services/ViewStateBackButton.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/World/ViewStack.h"

namespace ZView {

// `start` is where the camera is now, which may differ from the parent's own placement when a turn
// was cut short. A later exit still goes to the parent's placement.
void CloseupSystem::Enter(const CloseupSignal& signal, Entity parent, Placement start) {
    const int rotation = RotationOf(world, parent);
    // A closeup has two camera spots, and the parent's rotation together with the signal's
    // direction picks one.
    const bool fromRight = OstrelScript::CameraView::CloseupData::UsesRightCamera(rotation, signal.direction);
    const Placement spot = fromRight ? Placement{signal.rightCameraPos, signal.rightCameraRot}
                                     : Placement{signal.leftCameraPos, signal.leftCameraRot};
    const Level level{signal.viewId, signal.level};
    // The exit's duration and easings are stored with the closeup, because
    // `CloseupExitSignalSystem` has only this entity to take them from.
    const Entity closeup = builder.NewEntity()
                               .Add(CloseupView{rotation, signal.exitDuration, signal.exitMoveEasing,
                                                signal.exitRotateEasing, signal.zoomId})
                               .Add(level)
                               .Add(Parent{parent})
                               .Add(spot)
                               .Current();

    const CloseupTransition transition{.duration = signal.duration,
                                       .fromPos = start.position,
                                       .fromRot = start.rotation,
                                       .toPos = spot.position,
                                       .toRot = spot.rotation,
                                       .moveEasing = signal.enterMoveEasing,
                                       .rotateEasing = signal.enterRotateEasing};
    // Passing the field of view on matters when the room view came about in this very run and was never applied.
    StartTransition(transition, start, parent, closeup);
    // Reports just the start. `CloseupFinishA2CSystem` sends the matching finish on arrival.
    builder.NewTransitionInfo(TransitionInfo::Start(ViewTransition::CloseupEnter, world.Get<Level>(parent), level));
}

// Makes no report itself, since the callers differ: a plain exit reports one start, an exit to the
// top reports each level it skips.
void CloseupSystem::Leave(Entity closeup, Entity target, float duration, EasingType moveEasing,
                          EasingType rotateEasing) {
    const Placement from = world.Get<Placement>(closeup);
    const Placement to = world.Get<Placement>(target);
    const CloseupTransition transition{.duration = duration,
                                       .fromPos = from.position,
                                       .fromRot = from.rotation,
                                       .toPos = to.position,
                                       .toRot = to.rotation,
                                       .moveEasing = moveEasing,
                                       .rotateEasing = rotateEasing,
                                       .isExit = true};
    StartTransition(transition, from, closeup, target);
}

void CloseupTopExitDisambiguationSystem::Run() {
    const auto signal = FirstComponent(signals);
    if (!signal)
        return;
    // The direction's enum value serves as the angle. Without a side, the room view keeps its
    // present rotation, or the default of `AroundView` if there is none.
    const int rotation = signal->toSide ? static_cast<int>(signal->direction)
                                        : FirstComponent(roomViews).value_or(AroundView{}).rotation;
    // An instant exit is handed over as a signal, and this happens even when no closeup is open.
    if (signal->isInstant) {
        builder.MakeSignal(
            NormalizeViewSignal{{}, OstrelScript::CameraView::CoerceDirection(static_cast<float>(rotation))});
        return;
    }
    if (!Exists(closeup))
        return;
    inspections.EndAtOnce(shared.itemInspectorBehaviour);

    // The stack runs from the innermost closeup at the front to the room view at the back.
    const std::vector<Entity> stack = StackOf(world, closeup.First());
    const auto& settings = shared.ViewSettings;
    // Has to precede `Leave`, which reads the room view's placement as the end of the move.
    TurnRoomView(world, shared.roomManager, stack.back(), rotation);
    Leave(stack.front(), stack.back(), settings.ExitCloseupToRoomDuration, settings.ExitToTopCloseUpMoveEasing,
          settings.ExitToTopCloseUpRotateEasing);

    // One camera move crosses all levels, so each step is reported separately. For a zoomed
    // closeup, a closeup and a room, i = 0 reports zoomed to closeup, i = 1 reports closeup to
    // room, and the room is never a source.
    for (std::size_t i = 0; i + 1 < stack.size(); ++i) {
        const bool isInnermost = i == 0;
        builder.ReportInstantExit(world.Get<Level>(stack[i]), world.Get<Level>(stack[i + 1]))
            .Add(EarlyFinish{.isRepeatedOnArrival = isInnermost});
        // The innermost closeup must survive for now, as the transition is still leaving it. It is
        // deleted when the move ends.
        if (!isInnermost)
            world.Destroy(stack[i]);
    }
}

void CloseupSignalA2CSystem::Run() {
    // A closeup opens from a view at rest, and not while an item is being inspected.
    if (const auto signal = FirstComponent(signals); signal && Exists(atRest) && !inspections.IsOpen())
        Enter(*signal, atRest.First(), world.Get<Placement>(atRest.First()));
}

void CloseupSignalAtr2CSystem::Run() {
    const auto signal = FirstComponent(signals);
    if (!signal || !Exists(turning))
        return;
    // Read before the transition ends, so the new move starts where the camera is and does not
    // jump.
    const Placement midway = world.Get<Placement>(turning.First());
    const Entity roomView = EndTransition(turning.First(), Source::Delete);
    Enter(*signal, roomView, midway);
    // The turn never reaches its own end, so the room is brought to the final rotation here.
    shared.roomManager.CurrentRoom().SetRotation(static_cast<float>(RotationOf(world, roomView)));
}

void BackSignalDisambiguationSystem::Run() {
    // Back does nothing while an inspected item is moving.
    if (!Exists(signals) || inspections.IsMoving())
        return;
    // The innermost state is tested first, so one signal undoes one step: the zoom, then the item,
    // then the closeup.
    if (inspections.IsZoomed()) {
        Engine::Log::Info("BackSignal::InspectItemZoomExit");
        builder.MakeSignal<InspectItemZoomExitSignal>();
    } else if (inspections.IsOpen()) {
        Engine::Log::Info("BackSignal::InspectItemExit");
        builder.MakeSignal<InspectItemExitSignal>();
    } else if (Exists(closeup)) {
        Engine::Log::Info("BackSignal::CloseupExit");
        builder.MakeSignal<CloseupExitSignal>();
    }
}

void CloseupExitSignalSystem::Run() {
    if (!Exists(signals) || !Exists(closeup))
        return;
    // An object that is still held would be left hanging where the camera was, with no way back from it.
    if (!inspections.IsExiting())
        inspections.EndAtOnce(shared.itemInspectorBehaviour);

    const auto [view, exit, current] = *FirstComponents(closeup);
    // Goes up one level only, so a nested closeup leads back to the one around it.
    const Entity parent = world.Get<Parent>(view).link;
    Leave(view, parent, exit.exitDuration, exit.exitMoveEasing, exit.exitRotateEasing);
    builder.NewTransitionInfo(
        TransitionInfo::Start(ViewTransition::CloseupExit, world.Get<Level>(view), world.Get<Level>(parent)));
}

void CloseupTransitionSystem::Run() {
    using OstrelScript::Easing::SetEasing;
    if (!Exists(moving))
        return;
    auto& move = world.Get<CloseupTransition>(moving.First());
    move.elapsed += DeltaTime();
    const float t = Progress(move.elapsed, move.duration);
    auto& placement = world.Get<Placement>(moving.First());
    // Each frame is worked out from the fixed end points, so no error builds up. Unclamped
    // blending lets an easing overshoot: going from 0 to 10, an eased value of 1.1 gives 11.
    placement.position = Engine::LerpUnclamped(move.fromPos, move.toPos, SetEasing(move.moveEasing)(t));
    placement.rotation = Engine::SlerpUnclamped(move.fromRot, move.toRot, SetEasing(move.rotateEasing)(t));
}

void CloseupFinishA2CSystem::Run() {
    const auto move = FirstComponent(moving);
    if (!move || !IsOver(move->elapsed, move->duration))
        return;
    // Must be read before `EndTransition`, which deletes the source on an exit.
    const Level from = world.Get<Level>(world.Get<Previous>(moving.First()).link);
    // An exit discards the closeup that was left. An entry keeps its source, because that is the
    // parent to return to.
    const Entity target = EndTransition(moving.First(), move->isExit ? Source::Delete : Source::Keep);
    const ViewTransition type = move->isExit ? ViewTransition::CloseupExit : ViewTransition::CloseupEnter;
    builder.NewTransitionInfo(TransitionInfo::Finish(type, from, world.Get<Level>(target)));
}

void BackButtonRequestSystem::Run() {
    for (const Entity entity : reports) {
        const auto& report = world.Get<TransitionInfo>(entity);
        // The button appears only on arrival at a closeup but goes as soon as a move to the room
        // starts. A move between two closeups leaves it showing.
        const bool toRoom = report.toLevel == CloseupLevel::NoCloseup;
        if (report.IsFinish() && !toRoom)
            shared.viewStateBackButton.Show();
        else if (report.IsStart() && toRoom)
            shared.viewStateBackButton.Hide();
    }
}

void CloseupZoomSignalSystem::Run() {
    if (!Exists(signals) || !Exists(closeup))
        return;
    const auto [entity, view, level, current] = *FirstComponents(closeup);
    // The start report is all this system produces: it creates no closeup entity and moves no
    // camera.
    builder.NewTransitionInfo(
        TransitionInfo::Start(ViewTransition::CloseupEnter, level, {view.zoomId, CloseupLevel::CloseupZoomed}));
}

}
