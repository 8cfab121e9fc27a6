/*
 * Runs an inspection: an object flies to a held pose, can be turned and zoomed, and flies back. A
 * signal system checks that its move is allowed and creates a transition, a transition system
 * advances the clock and sets the new pose, and a finish system removes the transition. Except for
 * the rotation reset, the start and end of a move are reported as TransitionInfo. The held entity
 * carries the pose, placements and level throughout, and has ItemControlEnabled only between moves
 * and while not zoomed.
 */
#include "ZView/Inspection/InspectSystems.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "ZView/Inspection/ItemInspectorBehaviour.h"
#include "ZView/World/ViewStack.h"

namespace ZView {

using Engine::Lerp;
using Engine::LerpUnclamped;
using Engine::Slerp;
using Engine::SlerpUnclamped;
using OstrelScript::Easing::SetEasing;

namespace {

// A drag of 200 pixels turns the object by 1 radian, about 57 degrees.
constexpr float RadiansPerPixel = 0.005f;

// The reports of a zoom name no views.
constexpr Level ZoomedIn{-1, CloseupLevel::InspectItemZoomed};
constexpr Level ZoomedOut{-1, CloseupLevel::InspectItem};

/// Returns the progress.
template <class Clock>
float Advance(Clock& clock, float seconds) {
    clock.elapsed += seconds;
    return Progress(clock.elapsed, clock.duration);
}

// Only reads the clock, so the system that advances it has to run first for the last step to count
// in the same frame.
template <class Clock>
bool HasEnded(const Clock& clock) {
    return IsOver(clock.elapsed, clock.duration);
}

/// From 0, as they were, to 1.
void FadeLights(const InspectLights& lights, float t) {
    for (const auto& fade : lights) {
        // An entry may have no light and is then skipped. A fade from 2 to 0.5 gives 1.4 at t =
        // 0.4.
        if (fade.light)
            fade.light->intensity = std::lerp(fade.fromIntensity, fade.toIntensity, t);
    }
}

}

// Keeps the pose in the transition as well as showing it, so that a zoom cut short can turn back
// from where the object is.
template <class Transition>
void InspectSystem::Move(Transition& transition, const Vector3& position, const Quaternion& rotation) {
    transition.position = position;
    transition.rotation = rotation;
    inspector.SetItemPosition(position, rotation);
}

void InspectItemSignalSystem::Run() {
    // A signal is ignored while another inspection is open, so there is one held object at a time.
    if (!Exists(signals) || !Exists(currentView) || inspections.IsOpen())
        return;
    const auto& signal = world.Get<InspectItemSignal>(signals.First());
    const InspectPlacements& placements = signal.inspectPlacements;
    const InspectPreMove& preMove = signal.inspectPreMove;
    const Level from = *FirstComponent(currentView);
    const Level level{signal.viewId, CloseupLevel::InspectItem};
    inspector.Show(*signal.inspectedObject, signal.distance);
    // The light still has the colour that the last inspection left it.
    inspector.SetColors(shared.ViewSettings.clearColor, shared.ViewSettings.offLightColor);

    // The view holds the final pose from the start, although the object is still on its way.
    // InspectItemControlSystem shows this pose as soon as the enter transition has finished.
    builder.NewEntity().Add(InspectItemView{placements.inspectPosition, placements.inspectRotation, signal.lights});
    const Entity inspection =
        builder.Add(level).Add(Parent{currentView.First()}).Add(placements).Add(preMove).Current();

    // The move lives on an entity of its own, with a copy of the placements, and finds its
    // inspection through Next. Destroying it leaves the inspection in place.
    builder.NewEntity().Add(placements).Add(Next{inspection});
    builder.Add(InspectItemEnterTransition{.duration = signal.duration,
                                           .delay = signal.delay,
                                           .position = preMove.use ? preMove.backPosition : placements.originalPosition,
                                           .rotation = preMove.use ? preMove.backRotation : placements.originalRotation,
                                           .lights = signal.lights,
                                           .fromViewId = from.viewId,
                                           .itemLightIntensity = signal.itemLightIntensity});
    // The transition gets its own pre-move to advance. The one on the inspection keeps its clock
    // unstarted for the way back.
    if (preMove.use)
        builder.Add<InspectMoveTag>().Add(preMove);
    builder.NewTransitionInfo(TransitionInfo::Start(ViewTransition::InspectEnter, from, level));
}

void InspectItemPreMoveEnterTransitionSystem::Run() {
    for (const Entity entity : entering) {
        const auto& settings = shared.ViewSettings;
        const auto& placements = world.Get<InspectPlacements>(entity);
        auto& preMove = world.Get<InspectPreMove>(entity);
        const float t = Advance(preMove, DeltaTime());
        // The pre-move leads from the object's own pose to the original placement, where the main
        // move begins. The unclamped forms let an easing curve overshoot its ends.
        Move(world.Get<InspectItemEnterTransition>(entity),
             LerpUnclamped(preMove.backPosition, placements.originalPosition,
                           SetEasing(settings.EnterInspectMoveEasing)(t)),
             SlerpUnclamped(preMove.backRotation, placements.originalRotation,
                            SetEasing(settings.EnterInspectRotateEasing)(t)));
        // Without the tag the transition counts as past its pre-move, and the move into the hand
        // can follow.
        if (HasEnded(preMove))
            world.Remove<InspectMoveTag>(entity);
    }
}

void InspectItemEnterTransitionSystem::Run() {
    for (const Entity entity : entering) {
        const auto& settings = shared.ViewSettings;
        const auto& placements = world.Get<InspectPlacements>(entity);
        auto& move = world.Get<InspectItemEnterTransition>(entity);
        const float t = Advance(move, DeltaTime());
        Move(move,
             LerpUnclamped(placements.originalPosition, placements.inspectPosition,
                           SetEasing(settings.EnterInspectMoveEasing)(t)),
             SlerpUnclamped(placements.originalRotation, placements.inspectRotation,
                            SetEasing(settings.EnterInspectRotateEasing)(t)));
        // The lights follow the plain progress, not the eased one that the pose uses.
        FadeLights(move.lights, t);

        // The overlay and item light start after the delay but end with the move: with delay 0.5
        // and duration 2, an elapsed time of 1.25 gives 0.5. The last step is set to 1 outright,
        // so that a delay as long as the duration also ends fully faded.
        const float dimmed = HasEnded(move) ? 1 : Engine::InverseLerp(move.delay, move.duration, move.elapsed);
        inspector.SetColors(Lerp(settings.clearColor, settings.blackColor, dimmed),
                            Lerp(settings.offLightColor, settings.onLightColor, dimmed), move.itemLightIntensity);
    }
}

void InspectItemEnterFinishSystem::Run() {
    for (const Entity entity : entering) {
        const auto& move = world.Get<InspectItemEnterTransition>(entity);
        if (!HasEnded(move))
            continue;
        const Entity inspection = world.Get<Next>(entity).link;
        // From here on the player may turn the object; until now the control would have worked
        // against the flight.
        world.Add<ItemControlEnabled>(inspection);
        builder.NewTransitionInfo(
            TransitionInfo::Finish(ViewTransition::InspectEnter, {move.fromViewId}, world.Get<Level>(inspection)));
        // Comes last because move refers to a component of this very entity and the report still
        // reads it.
        world.Destroy(entity);
    }
}

InspectItemControlSystem::InspectItemControlSystem(Engine::EntityWorld& world, SharedData& shared)
    : InspectSystem(world, shared) {
    // The actions of a GameInput start out disabled, and without this the press would not be seen.
    input.RotateItem.Enable();
}

void InspectItemControlSystem::Run() {
    for (const Entity entity : turnable) {
        auto& view = world.Get<InspectItemView>(entity);
        auto& control = world.Get<ItemControlEnabled>(entity);
        // Otherwise the finger belongs to an icon, or to the item in the 3D display.
        const auto& inventory = shared.inventorySubset;
        const bool isPressed = input.RotateItem.ContactPress.IsPressed() && !Exists(iconDrags) &&
                               !inventory.IsDragging() && !inventory.IsOpen();
        if (isPressed) {
            const Vector2 position = input.RotateItem.ContactPosition.ReadPosition();
            // The first frame of a press only records the position. Measuring from the end of the
            // previous press would make the object jump.
            if (control.lastPressed) {
                const Engine::Transform& camera = shared.mainCamera.GetTransform();
                // Moving 40 pixels to the right between two frames gives an angle of 0.2 radians.
                const Vector2 angles = (position - control.lastPosition) * RadiansPerPixel;
                // The turns are multiplied on the left and use the camera's axes, so the object
                // follows the finger on the screen however it is already turned. Normalising keeps
                // rounding errors from building up over many small steps.
                view.currentRotation =
                    Engine::Normalized(glm::angleAxis(-angles.x, camera.Up()) *
                                       glm::angleAxis(angles.y, camera.Right()) * view.currentRotation);
                // Once the contact has moved, the flag stays off until the next press, even if the
                // finger returns to its starting point.
                control.startSignal &= position == control.startPosition;
            } else {
                control.startPosition = position;
                control.startSignal = true;
            }
            control.lastPosition = position;
        }
        // Also stored when nothing is pressed, so that the next press is recognised as a new one.
        control.lastPressed = isPressed;
        // Done without a press too, since this is what shows the rotation that a running reset
        // writes into the view.
        inspector.SetItemPosition(view.currentPosition, view.currentRotation);
    }
}

void InspectItemResetSignalSystem::Run() {
    const Entity inspection = held.First();
    // A reset already under way is left to finish; a second signal does not start it again.
    if (!Exists(signals) || !inspection || world.Has<InspectResetRotationTransition>(inspection))
        return;
    world.Add(inspection,
              InspectResetRotationTransition{.duration = shared.ViewSettings.inspectItemResetRotationDuration,
                                             .fromRot = world.Get<InspectItemView>(inspection).currentRotation,
                                             .toRot = world.Get<InspectPlacements>(inspection).inspectRotation});
}

void InspectItemResetTransitionSystem::Run() {
    for (const Entity entity : resetting) {
        auto& turn = world.Get<InspectResetRotationTransition>(entity);
        // Worked out from the two fixed ends, so a drag during the reset does not add up but is
        // overwritten at the next step.
        world.Get<InspectItemView>(entity).currentRotation =
            Slerp(turn.fromRot, turn.toRot, Advance(turn, DeltaTime()));
    }
}

void InspectItemResetFinishSystem::Run() {
    for (const Entity entity : resetting) {
        if (HasEnded(world.Get<InspectResetRotationTransition>(entity)))
            world.Remove<InspectResetRotationTransition>(entity);
    }
}

void InspectItemZoomSignalSystem::Run() {
    // Zooming has to wait until the object is at rest, as the new move starts from the held or
    // zoomed pose and not from a point in between.
    if (!Exists(signals) || !inspections.IsOpen() || inspections.IsMoving())
        return;
    const InspectItemZoomSignal signal = *FirstComponent(signals);
    const Entity inspection = held.First();
    const auto& view = world.Get<InspectItemView>(inspection);
    // With control left on, the held pose would be written over the zoom in every frame.
    world.Remove<ItemControlEnabled>(inspection);

    // A further zoom takes the place of the first.
    const auto from = FirstComponent(zoomed).value_or(InspectItemZoomView{view.currentPosition, view.currentRotation});
    // Only after from has taken its pose from the old zoom, which is gone after this.
    DestroyAll(zoomed);
    builder.NewEntity().Add(Level{world.Get<Level>(inspection).viewId, CloseupLevel::InspectItemZoomed});
    builder.Add(Parent{inspection}).Add(world.Get<InspectPlacements>(inspection));
    const Entity zoom =
        builder.Add(InspectItemZoomView{signal.position, signal.rotation, signal.onBackExitInspect}).Current();

    builder.NewEntity().Add(Previous{inspection}).Add(Next{zoom});
    builder.Add(InspectItemZoomTransition{.duration = signal.duration,
                                          .position = from.zoomPosition,
                                          .rotation = from.zoomRotation,
                                          .fromPos = from.zoomPosition,
                                          .fromRot = from.zoomRotation,
                                          .toPos = signal.position,
                                          .toRot = signal.rotation});
    builder.NewTransitionInfo(TransitionInfo::Start(ViewTransition::InspectZoomEnter, ZoomedOut, ZoomedIn));
}

void InspectItemZoomExitSignalSystem::Run() {
    const auto running = FirstComponent(zooming);
    // A zoom still on its way in may be reversed, but one already on its way out is not started
    // again.
    if (!Exists(signals) || !inspections.IsZoomed() || (running && running->isExit))
        return;
    Engine::Log::Info("InspectItemZoomExitSignalSystem");
    const auto [zoom, view] = *FirstComponents(zoomed);
    const Entity inspection = world.Get<Parent>(zoom).link;
    const auto& placements = world.Get<InspectPlacements>(inspection);
    // The zoom decides how it ends: either the object returns to the hand, or it goes straight to
    // its original placement and the whole inspection closes with it.
    const bool isLeaving = view.onBackExitInspect;
    if (isLeaving)
        inspector.Hide();

    // A zoom that has not arrived yet turns round where it is.
    DestroyAll(zooming);
    builder.NewEntity().Add(Previous{zoom}).Add(Next{inspection});
    builder.Add(InspectItemZoomTransition{.duration = isLeaving ? shared.ViewSettings.moveTime
                                                                : shared.ViewSettings.itemZoomTime,
                                          .fromPos = running ? running->position : view.zoomPosition,
                                          .fromRot = running ? running->rotation : view.zoomRotation,
                                          .toPos = isLeaving ? placements.originalPosition : placements.inspectPosition,
                                          .toRot = isLeaving ? placements.originalRotation : placements.inspectRotation,
                                          .isExit = true,
                                          .toOriginalPosition = isLeaving});
    builder.NewTransitionInfo(TransitionInfo::Start(ViewTransition::InspectZoomExit, ZoomedIn, ZoomedOut));
}

void InspectItemZoomTransitionSystem::Run() {
    for (const Entity entity : zooming) {
        auto& move = world.Get<InspectItemZoomTransition>(entity);
        const float t = Advance(move, DeltaTime());
        // Unlike the enter moves, this one is linear, with no easing applied.
        Move(move, Lerp(move.fromPos, move.toPos, t), Slerp(move.fromRot, move.toRot, t));
    }
}

void InspectItemZoomFinishSystem::Run() {
    const auto move = FirstComponent(zooming);
    if (!move || !HasEnded(*move))
        return;
    DestroyAll(zooming);
    // After zooming in, the zoom entity stays, as it marks the state and holds the pose that the
    // way out begins from.
    if (!move->isExit) {
        builder.NewTransitionInfo(TransitionInfo::Finish(ViewTransition::InspectZoomEnter, ZoomedOut, ZoomedIn));
        return;
    }

    DestroyAll(zoomed);
    builder.NewTransitionInfo(TransitionInfo::Finish(ViewTransition::InspectZoomExit, ZoomedIn, ZoomedOut));
    // An object that went to its original placement is no longer held, so its view is dropped. One
    // back in the hand gets the control that the zoom had taken away.
    if (move->toOriginalPosition)
        DropView(world, held.First());
    else
        world.Add<ItemControlEnabled>(held.First());
}

void InspectItemExitSignalSystem::Run() {
    const auto zoomMove = FirstComponent(zooming);
    // The object may already be returning in two ways, by an exit or by a zoom exit that leads to
    // the original placement. A further signal must not start a second return.
    const bool isOnItsWayBack = inspections.IsExiting() || (zoomMove && zoomMove->toOriginalPosition);
    if (!Exists(signals) || !inspections.IsOpen() || !Exists(currentView) || isOnItsWayBack)
        return;
    // An exit may interrupt an enter or a zoom. Their transitions have to go, or they would go on
    // placing the object alongside the exit.
    DestroyAll(entering);
    DestroyAll(zooming);
    DestroyAll(zoomed);
    inspector.Hide();

    const auto [inspection, view] = *FirstComponents(held);
    world.Remove<ItemControlEnabled>(inspection);
    builder.NewEntity().Add(InspectItemExitTransition{.duration = shared.ViewSettings.moveTime,
                                                      .position = view.currentPosition,
                                                      .rotation = view.currentRotation,
                                                      .lights = view.lights});
    // The exit systems read placements and pre-move from the transition's own entity, so both are
    // handed over here. The pre-move comes from the inspection, where its clock has not been
    // advanced.
    builder.Add(world.Get<InspectPlacements>(inspection))
        .Add(world.Get<InspectPreMove>(inspection))
        .Add(Previous{inspection});
    builder.NewTransitionInfo(
        TransitionInfo::Start(ViewTransition::InspectExit, world.Get<Level>(inspection), *FirstComponent(currentView)));
}

void InspectItemExitTransitionSystem::Run() {
    for (const Entity entity : exiting) {
        const auto& placements = world.Get<InspectPlacements>(entity);
        auto& move = world.Get<InspectItemExitTransition>(entity);
        const float t = Advance(move, DeltaTime());
        Move(move, Lerp(placements.inspectPosition, placements.originalPosition, t),
             Slerp(placements.inspectRotation, placements.originalRotation, t));
        // Runs the fade backwards: at t = 0.25 the lights are still at 0.75 of it, and at 1 they
        // have their initial intensity again.
        FadeLights(move.lights, 1 - t);
        if (!HasEnded(move))
            continue;
        // An object that was first moved clear of its surroundings still has that stretch to go
        // back, so the finish tag has to wait for it.
        if (world.Get<InspectPreMove>(entity).use)
            world.Add<InspectMoveTag>(entity);
        else
            world.Add<InspectFinishTag>(entity);
    }
}

void InspectItemPostMoveExitTransitionSystem::Run() {
    for (const Entity entity : exiting) {
        const auto& placements = world.Get<InspectPlacements>(entity);
        auto& preMove = world.Get<InspectPreMove>(entity);
        const float t = Advance(preMove, DeltaTime());
        // The pre-move in reverse, from the original placement to the object's own pose, taking as
        // long as it did on the way in.
        Move(world.Get<InspectItemExitTransition>(entity), Lerp(placements.originalPosition, preMove.backPosition, t),
             Slerp(placements.originalRotation, preMove.backRotation, t));
        if (HasEnded(preMove))
            world.Add<InspectFinishTag>(entity);
    }
}

void InspectItemExitFinishSystem::Run() {
    // With no current view to report, the tagged transition stays and is tried again on the next
    // run.
    if (!Exists(finished) || !Exists(currentView))
        return;
    // Reported before anything is destroyed, because the level is read from the held entity.
    builder.NewTransitionInfo(TransitionInfo::Finish(ViewTransition::InspectExit, world.Get<Level>(held.First()),
                                                     *FirstComponent(currentView)));
    DestroyAll(finished);
    DestroyAll(held);
}

}
