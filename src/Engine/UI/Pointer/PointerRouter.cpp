/*
 * Compares the finger with the frame before and turns the difference into presses, drags, releases
 * and wheel turns for components. Press chooses the target and the drag handlers, and Move and
 * Release keep to them wherever the finger goes. Receivers are held as handles, since a handler
 * may destroy or disable others. `awaitingUp` is emptied as it is sent, so a press is followed by
 * one round of ups at most.
 */
#include "Engine/UI/Pointer/PointerRouter.h"

#include "Engine/App/FrameLoop.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

namespace {

using Receivers = std::vector<Handle<Component>>;

template <class... Handlers>
bool Handles(const Component* component) {
    return component->IsActiveAndEnabled() && (dynamic_cast<const Handlers*>(component) || ...);
}

/// The object itself or the nearest ancestor that has one of the handlers.
template <class... Handlers>
SceneObject* NearestWith(const Handle<SceneObject>& start) {
    SceneObject* object = start.Get();
    // A disabled handler does not count, so the event passes on to an ancestor.
    while (object && std::ranges::none_of(object->Components(), &Handles<Handlers...>))
        object = object->Parent();
    return object;
}

SceneObject* PressTargetOf(const PointerHit& hit) {
    // The three share one target: an object that only handles clicks also keeps the press from a
    // parent that handles downs.
    return NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit.object);
}

template <class Handler>
Receivers HandlersOn(const SceneObject* object) {
    Receivers receivers;
    for (Component* component : object ? object->Components() : std::span<Component* const>()) {
        if (Handles<Handler>(component))
            receivers.emplace_back(component);
    }
    return receivers;
}

// Checks each receiver just before its call, because an earlier one may have destroyed or disabled
// it. The parameter and argument types are deduced apart, as OnWheel takes its value by copy and
// the others by reference.
template <class Handler, class Parameter, class Argument>
void Send(const Receivers& receivers, void (Handler::*method)(Parameter), const Argument& argument,
          Inactive inactive = Inactive::Skip) {
    for (const Handle<Component>& receiver : receivers) {
        if (receiver && (inactive == Inactive::Include || receiver->IsActiveAndEnabled()))
            Guarded(receiver.Get(), [&] { (dynamic_cast<Handler&>(*receiver).*method)(argument); });
    }
}

}

PointerRouter::PointerRouter(FrameLoop& loop, InputDevices& devices, UISystem& system)
    : devices(devices),
      system(system),
      inputPhase(loop.Subscribe(FramePhase::Input, [&devices] { devices.Advance(); })),
      pointerPhase(loop.Subscribe(FramePhase::Pointers, [this] { Update(); })) {}

void PointerRouter::Update() {
    event.delta = devices.Position() - event.position;
    event.position = devices.Position();
    // Without contact a movement matters to nobody, but the last one before a release still does.
    const bool moved = event.delta != Vector2() && (devices.IsPressed() || devices.WasReleased());
    const bool wheeled = devices.Wheel() != Vector2();
    if (moved || wheeled || devices.WasPressed() || devices.WasReleased())
        event.currentHit = system.Raycast(event.position);

    if (devices.WasPressed())
        Press();
    else if (moved)
        Move();
    // Not an alternative to the press: a tap that begins and ends within one frame gets both, in
    // this order.
    if (devices.WasReleased())
        Release();
    if (wheeled) {
        Send(HandlersOn<IWheelHandler>(NearestWith<IWheelHandler>(event.currentHit.object)), &IWheelHandler::OnWheel,
             devices.Wheel());
    }
}

void PointerRouter::Press() {
    // The distance from where the previous contact ended is no movement of this one.
    event.delta = {};
    event.pressPosition = event.position;
    event.pressHit = event.currentHit;
    pressTarget = PressTargetOf(event.pressHit);
    awaitingUp = HandlersOn<IPointerUpHandler>(pressTarget.Get());
    dragHandlers = HandlersOn<IDragHandler>(NearestWith<IDragHandler>(event.pressHit.object));

    Guarded(nullptr, [this] { OnPress.Raise(event.pressHit.object.Get()); });
    Send(HandlersOn<IPointerDownHandler>(pressTarget.Get()), &IPointerDownHandler::OnPointerDown, event);
}

void PointerRouter::Move() {
    if (!isDragging) {
        std::erase_if(dragHandlers, [](const auto& handler) { return !handler || !handler->IsActiveAndEnabled(); });
        // At exactly 16 pixels it is still a press. From (100, 100) to (120, 100) the drag begins
        // with a delta of (20, 0), so the way to the threshold is not lost.
        if (dragHandlers.empty() || glm::distance(event.position, event.pressPosition) <= DragThreshold)
            return;
        isDragging = true;
        event.delta = event.position - event.pressPosition;
        // The handlers all sit on one object, so the first tells whose drag it is. If that is not
        // the press target, the target gets its up now, and Release finds nothing left to send.
        if (pressTarget != &dragHandlers.front()->Owner())
            Send(std::exchange(awaitingUp, {}), &IPointerUpHandler::OnPointerUp, event);
        // Inactive ones are included here and at the end, so that beginnings and ends pair up even
        // if a handler switches another off.
        Send(dragHandlers, &IDragHandler::OnBeginDrag, event, Inactive::Include);
    }
    Send(dragHandlers, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release() {
    const bool wasDragging = std::exchange(isDragging, false);
    // Decided before any handler runs, as they may change the scene. Where neither press nor
    // release has a target this is true as well, but then there are no receivers.
    const bool isClick = !wasDragging && !devices.WasCancelled() && pressTarget == PressTargetOf(event.currentHit);

    Send(std::exchange(awaitingUp, {}), &IPointerUpHandler::OnPointerUp, event);
    if (isClick)
        Send(HandlersOn<IPointerClickHandler>(pressTarget.Get()), &IPointerClickHandler::OnPointerClick, event);
    if (wasDragging)
        Send(dragHandlers, &IDragHandler::OnEndDrag, event, Inactive::Include);
    dragHandlers.clear();
}

}
