/*
 * Drives the frame's callbacks over lists that Enlist and Delist keep up to date. A newly enlisted
 * component waits in `starting` until RunStarts, and the two update lists skip it while it is not
 * started. Things to destroy wait in `doomed` until RunDestruction, which ends them and then frees
 * the memory that FreeLater has gathered.
 */
#include "Engine/Scene/ComponentLoop.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void ComponentLoop::List::Add(Component& component) {
    if (!(component.componentState.*isWanted))
        return;
    component.componentState.*slot = members.size();
    members.push_back(&component);
}

void ComponentLoop::List::Remove(Component& component) {
    // Resetting the slot as it is read makes a second removal do nothing, as when Run has dropped
    // a component that is delisted later.
    const std::size_t index = std::exchange(component.componentState.*slot, Component::NotListed);
    if (index == Component::NotListed)
        return;
    // The entry is blanked, not erased: a Run in progress keeps its index, and the slots stored in
    // the other components stay right.
    members[index] = nullptr;
    hasGaps = true;
}

void ComponentLoop::List::Run(void (Component::*callback)()) {
    // The count is fixed before the first callback, so a component enlisted during the walk waits
    // for the next run. Access by index survives the vector's growth.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Component* component = members[i];
        if (!component || !component->componentState.started)
            continue;
        Guarded(component, [&] { (component->*callback)(); });
        if (!(component->componentState.*isWanted))
            Remove(*component);
    }
    // Closes the gaps once the walk is over. With [A, null, C] the list becomes [A, C], and the
    // slot stored in C goes from 2 to 1.
    if (std::exchange(hasGaps, false)) {
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i)
            members[i]->componentState.*slot = i;
    }
}

void ComponentLoop::Enlist(Component& component) {
    // Delist leaves this entry alone. A component may therefore be disabled, or gone, when
    // RunStarts reaches it, which is why a handle is kept and StartIfDue decides.
    if (!component.componentState.started)
        starting.emplace_back(component);
    updates.Add(component);
    lateUpdates.Add(component);
}

void ComponentLoop::Delist(Component& component) {
    updates.Remove(component);
    lateUpdates.Remove(component);
}

void ComponentLoop::DestroyLater(Object& objectOrComponent) {
    doomed.emplace_back(objectOrComponent);
}

void ComponentLoop::FreeLater(std::unique_ptr<Object> object) {
    ended.push_back(std::move(object));
}

void ComponentLoop::RunStarts() {
    // By index, here and below: a callback may add to the list.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        if (Component* component = starting[i].Get())
            component->StartIfDue();
    }
    starting.clear();
}

void ComponentLoop::RunUpdates() {
    updates.Run(&Component::OnUpdate);
}

void ComponentLoop::RunLateUpdates() {
    lateUpdates.Run(&Component::OnLateUpdate);
}

void ComponentLoop::RunDestruction() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (auto* component = dynamic_cast<Component*>(doomed[i].Get()))
            component->DestroyImmediate();
        else if (auto* object = dynamic_cast<SceneObject*>(doomed[i].Get()))
            object->DestroyImmediate();
    }
    doomed.clear();
    // Must follow the loop, because DestroyImmediate hands the objects it ends to FreeLater, which
    // fills this list.
    ended.clear();
}

void ComponentLoop::RunPause(const Scene& scene, bool paused) {
    // The search returns its own vector, so callbacks may add or remove components during the
    // walk. It skips inactive objects, but an earlier callback may have deactivated one since,
    // hence the second check.
    for (Component* component : scene.FindComponents<Component>()) {
        if (component->componentState.created && component->IsOnActiveObject())
            Guarded(component, [&] { component->OnApplicationPause(paused); });
    }
}

}
