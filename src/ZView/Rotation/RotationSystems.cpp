/*
 * Rotates the view of a room, either in animated steps or by a manual drag, and can force
 * everything back to a single resting view. A resting view has an AroundView, a drag an
 * AroundManualView and an animation an AroundTransition, and the systems move the view between
 * these states. StartRotation is the common way into the animation, for steps as well as for
 * released drags. Starts and finishes are reported through TransitionInfo.
 */
#include "ZView/Rotation/RotationSystems.h"

#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Rooms/Room.h"
#include "ZView/Reporting/ViewTransitionReporter.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/World/ViewStack.h"

namespace ZView {

namespace {

TransitionInfo RotationFinished(int view) {
    TransitionInfo report = TransitionInfo::Finish(ViewTransition::Rotation);
    report.rotatedToView = view;
    return report;
}

}

bool RotationSystem::MayTurnTo(float rotation) const {
    return !inspections.IsOpen() && !shared.inventorySubset.IsDragging() &&
           shared.roomManager.CurrentRoom().IsAllowedRotation(rotation);
}

// Left adds one and right takes one away, then the result is rounded to a whole view. From a drag
// at 1.3, left leads to 2.3 and so to view 2, and right to 0.3 and so to view 0. A refused turn
// leaves the signal in the world.
std::optional<int> RotationSystem::TakeTurn(const Filter<RotateSignal>& signals, float from) {
    const auto signal = FirstComponent(signals);
    if (!signal)
        return std::nullopt;
    // The index is not wrapped here, so a turn past the last view keeps its direction.
    // RotateAroundMatrix takes whole circles off later.
    const int target = Engine::RoundToInt(signal->isLeft ? from + 1 : from - 1);
    if (!MayTurnTo(static_cast<float>(target)))
        return std::nullopt;
    world.Destroy(signals.First());
    return target;
}

void RotationSystem::StartRotation(Entity source, float from, int target, float duration) {
    const BaseView base = shared.roomManager.GetBaseViewFromCurrentRoom(target);
    // The rotation starts at the old view rather than at its default of 0, so the room does not
    // jump to view 0 before the first step.
    const AroundTransition transition{.rotation = from,
                                      .from = from,
                                      .to = static_cast<float>(target),
                                      .duration = duration,
                                      .easingRotation = shared.ViewSettings.RotationEasing};
    StartTransition(transition, world.Get<Placement>(source), source, MakeRoomView(world, base, target));
    builder.Add(base).NewTransitionInfo(TransitionInfo::Start(ViewTransition::Rotation));
}

// Turns a resting view on the spot, without animation and without a report.
void RotationSetASystem::Run() {
    if (const auto signal = FirstComponent(signals); signal && Exists(atRest))
        TurnRoomView(world, shared.roomManager, atRest.First(), signal->rotation);
}

void RotationSetAtSystem::Run() {
    const auto signal = FirstComponent(signals);
    if (!signal || !Exists(turning))
        return;
    // Cuts the animation short and turns the view that it was heading for. The finish report below
    // answers the start report that StartRotation sent.
    TurnRoomView(world, shared.roomManager, EndTransition(turning.First(), Source::Delete), signal->rotation);
    builder.NewTransitionInfo(RotationFinished(signal->rotation));
}

void RotateSignalA2ASystem::Run() {
    const auto view = FirstComponent(atRest);
    if (!view)
        return;
    const float from = static_cast<float>(view->rotation);
    if (const auto target = TakeTurn(signals, from))
        StartRotation(atRest.First(), from, *target, shared.ViewSettings.RotationDuration);
}

void RotateSignalM2ASystem::Run() {
    const auto view = FirstComponent(dragged);
    if (!view)
        return;
    if (const auto target = TakeTurn(signals, view->rotation)) {
        world.Destroy(world.Get<Parent>(dragged.First()).link);
        StartRotation(dragged.First(), view->rotation, *target, shared.ViewSettings.RotationDuration);
    }
}

void RotateTransitionA2ASystem::Run() {
    if (!Exists(turning))
        return;
    auto& turn = world.Get<AroundTransition>(turning.First());
    turn.elapsed += DeltaTime();
    const float t = Progress(turn.elapsed, turn.duration);
    // At the end the easing is left out, so the rotation lands exactly on the target whatever the
    // curve returns there.
    const float eased = t < 1 ? OstrelScript::Easing::SetEasing(turn.easingRotation)(t) : 1;
    turn.rotation = Engine::LerpUnclamped(turn.from, turn.to, eased);
}

void RotateFinishA2ASystem::Run() {
    const auto turn = FirstComponent(turning);
    if (!turn || !IsOver(turn->elapsed, turn->duration))
        return;
    const Entity target = EndTransition(turning.First(), Source::Delete);
    // The transition has just ended, so AroundRoomApplySystem may no longer find it. Setting the
    // room here makes sure that it stands at the final view.
    shared.roomManager.CurrentRoom().SetRotation(turn->to);
    builder.NewTransitionInfo(RotationFinished(RotationOf(world, target)));
}

void RotateManualStartSystem::Run() {
    if (!Exists(signals) || !Exists(atRest) || inspections.IsOpen() ||
        shared.roomManager.CurrentRoom().disableManualRotation)
        return;
    // The resting view stays in the world as the parent of the drag but gives up its tag, so that
    // the dragged entity alone is current. The placement is copied along because
    // AroundTransitionToPlacementSystem only finds views that have one.
    const Entity view = atRest.First();
    world.Remove<CurrentViewTag>(view);
    builder.NewEntity()
        .Add(AroundManualView{static_cast<float>(RotationOf(world, view))})
        .Add(world.Get<BaseView>(view))
        .Add(world.Get<Placement>(view))
        .Add(Parent{view})
        .Add<CurrentViewTag>()
        .NewTransitionInfo(TransitionInfo::Start(ViewTransition::RotationManual));
}

void RotateManualDiffSystem::Run() {
    const auto signal = FirstComponent(signals);
    if (!signal || !Exists(dragged))
        return;
    float& rotation = world.Get<AroundManualView>(dragged.First()).rotation;
    // A step to a rotation that is not allowed is dropped whole, not shortened to the limit.
    if (MayTurnTo(rotation + signal->diffAngle))
        rotation += signal->diffAngle;
}

void RotateManualFinishSystem::Run() {
    if (!Exists(signals) || !Exists(dragged))
        return;
    const Entity view = dragged.First();
    const float from = world.Get<AroundManualView>(view).rotation;
    const float below = std::floor(from);
    // A drag released at 1.75 goes on to view 2 and takes a quarter of the usual duration. At
    // exactly 1.5 the comparison fails and it goes back to view 1, in half the duration.
    const float target = from - below > 0.5f ? below + 1 : below;

    // StartRotation makes a new room view, so the one kept during the drag has to go, or two would
    // remain.
    world.Destroy(world.Get<Parent>(view).link);
    builder.NewTransitionInfo(TransitionInfo::Finish(ViewTransition::RotationManual));
    StartRotation(view, from, Engine::RoundToInt(target),
                  shared.ViewSettings.RotationDuration * std::abs(target - from));
}

void NormalizeViewSignalSystem::Run() {
    const auto signal = FirstComponent(signals);
    if (!signal)
        return;
    // Clears the reporter's flags without raising its end event.
    shared.viewTransitionReporter.ReportTransition(TransitionType::Normalize, false);

    inspections.EndAtOnce(shared.itemInspectorBehaviour);
    DestroyAll(cameraMoves);
    DestroyAll(draggedViews);
    while (Exists(closeups))
        DropView(world, closeups.Last());

    // Has to be read before the room views are destroyed. Without a room view, the reference is 0.
    const int reference = LastComponent(roomViews).value_or(AroundView{}).rotation;
    const int rotation = GetNearest(signal->viewDirection, static_cast<float>(reference));
    DestroyAll(roomViews);

    RoomManager& rooms = shared.roomManager;
    // A null room, or the one already shown, is only turned. The new view is made after this
    // choice, because its base view is taken from the current room.
    if (signal->newRoom && signal->newRoom != &rooms.CurrentRoom())
        rooms.SwitchRoom(*signal->newRoom, rotation);
    else
        rooms.CurrentRoom().SetRotation(static_cast<float>(rotation));
    world.Add<CurrentViewTag>(MakeRoomView(world, rooms.GetBaseViewFromCurrentRoom(rotation), rotation));
    builder.NewTransitionInfo(TransitionInfo::Finish(ViewTransition::MoveRoom)).Add<NormalizedTag>();
}

}
