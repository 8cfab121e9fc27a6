/*
 * Drives a component through its life: created once, enabled and disabled as often as its state
 * changes, started once, and ended. The flags in `componentState` record what has happened, and
 * the `...IfDue` methods compare them with what should hold now, so calling them again without a
 * change does nothing. The scene's loop holds the running components, their routines and those
 * waiting to be freed.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentLoop.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/RoutineRunner.h"

namespace Engine {

Component::Component() : componentState{.id = NewInstanceId()} {}

const Time& Component::GetTime() const {
    return GetScene().loop.time;
}

void Component::SetEnabled(bool enabled) {
    componentState.enabled = enabled;
    SwitchIfDue();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!IsOnActiveObject()) {
        Log::Error(*this, "a routine cannot start on an inactive object");
        return {};
    }
    // Lets `StopAllRoutines` skip the loop for components that never started one.
    componentState.hasRoutines = true;
    return GetScene().loop.routines.Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineId routine) {
    GetScene().loop.routines.Stop(routine);
}

void Component::StopAllRoutines() {
    if (std::exchange(componentState.hasRoutines, false))
        GetScene().loop.routines.StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId routine) const {
    return GetScene().loop.routines.IsRunning(routine);
}

void Component::Destroy() {
    GetScene().loop.DestroyLater(*this);
}

void Component::DestroyImmediate() {
    // Also stops a second call made from its own `OnDisable` or `OnDestroy`, since `End` sets the
    // flag before it runs them.
    if (componentState.ended)
        return;
    End(std::array{this});
    Expire();
    std::erase(Owner().components, this);
    // Freed later and not here, because one of the component's own methods may still be running
    // further up the stack.
    GetScene().loop.FreeLater(std::unique_ptr<Component>(this));
}

std::string Component::DebugName() const {
    // Without an owner there is no path to put in front.
    return componentState.owner ? Owner().Path() + '/' + Object::DebugName() : Object::DebugName();
}

// Reached when a class has no override, and then notes that there is nothing to call. An override
// that calls this base version clears the flag for itself as well.
void Component::OnUpdate() {
    componentState.hasUpdate = false;
}

void Component::OnLateUpdate() {
    componentState.hasLateUpdate = false;
}

bool Component::IsOnActiveObject() const {
    return !componentState.ended && Owner().IsActiveInHierarchy();
}

// Two passes, so that the whole group has had its turn at `OnCreate` before the first `OnEnable`.
// Routines stop when the object is inactive or the component has ended, but go on when it is
// merely disabled.
void Component::Reconcile(std::span<Component* const> components) {
    for (Component* component : components)
        component->CreateIfDue();
    for (Component* component : components) {
        component->SwitchIfDue();
        if (!component->IsOnActiveObject())
            component->StopAllRoutines();
    }
}

void Component::End(std::span<Component* const> components) {
    // Marked first for the whole group, so that `Reconcile` creates nothing more, switches off
    // what runs and stops the routines. `OnDestroy` follows only for those that were created.
    for (Component* component : components)
        component->componentState.ended = true;
    Reconcile(components);
    for (Component* component : components) {
        if (std::exchange(component->componentState.created, false))
            Guarded(component, [component] { component->OnDestroy(); });
    }
}

void Component::CreateIfDue() {
    // The flag is set last in the condition, so only when creation is due, yet before the
    // callback, so that a nested call cannot create twice.
    if (componentState.released && IsOnActiveObject() && !std::exchange(componentState.created, true))
        Guarded(this, [this] { OnCreate(); });
}

void Component::StartIfDue() {
    // `started` is not reset here, so enabling the component again does not repeat `OnStart`.
    if (componentState.running && !std::exchange(componentState.started, true))
        Guarded(this, [this] { OnStart(); });
}

void Component::SwitchIfDue() {
    const bool shouldRun = componentState.created && componentState.enabled && IsOnActiveObject();
    // The new state is stored before the callbacks, so an `OnEnable` that disables its own
    // component gets one nested `OnDisable` and no endless recursion.
    if (std::exchange(componentState.running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        GetScene().loop.Enlist(*this);
        Guarded(this, [this] { OnEnable(); });
    } else {
        GetScene().loop.Delist(*this);
        Guarded(this, [this] { OnDisable(); });
    }
}

}
