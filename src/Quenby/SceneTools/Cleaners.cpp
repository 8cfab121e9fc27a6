/*
 * Holds two tools that destroy parts of a scene. One removes the roots that are neither rooms nor
 * its own, then the components that don't count as scenery. The other searches below a root for
 * inactive objects, and its count, print and delete commands each run that search anew.
 */
#include "Quenby/SceneTools/Cleaners.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/Rooms/Room.h"

namespace Porvan::Dbg {

using namespace Engine;

namespace {

// Derived classes pass as well, since `dynamic_cast` accepts them.
bool IsScenery(const Component* component) {
    return dynamic_cast<const Renderer*>(component) || dynamic_cast<const Light*>(component) ||
           dynamic_cast<const Camera*>(component) || dynamic_cast<const AudioSource*>(component);
}

}

void SceneObjectCleanerBehaviour::Clean() {
    // `Construct` sets the flag, so a scene whose components were never constructed gets through.
    if (isPlayed)
        throw Error("{}: a scene cannot be cleaned while it is played", DebugName());
    const Scene& scene = GetScene();
    // Loops over a copy, because destroying a root changes the scene's own list. The root above
    // this component is spared along with the rooms.
    for (SceneObject* root : std::vector(scene.Roots().begin(), scene.Roots().end())) {
        if (!Owner().IsSelfOrBelow(*root) && !root->GetComponent<OstrelScript::Room>())
            root->DestroyImmediate();
    }
    for (Component* component : scene.FindComponents<Component>(Inactive::Include)) {
        // Sparing `this` keeps the running cleaner alive until the loop ends.
        if (component != this && !IsScenery(component))
            component->DestroyImmediate();
    }
}

void InactiveSceneObjectCleanerBehaviour::Describe(Type<InactiveSceneObjectCleanerBehaviour>& type) {
    type.Field("rootObject", &InactiveSceneObjectCleanerBehaviour::rootObject)
        .Field("inactiveCount", &InactiveSceneObjectCleanerBehaviour::inactiveCount);
}

std::vector<SceneObject*> InactiveSceneObjectCleanerBehaviour::FindInactive() const {
    std::vector<SceneObject*> inactive;
    std::vector<SceneObject*> active{rootObject ? rootObject.Get() : &Owner()};
    // `active` doubles as the queue and grows inside the loop, so it is walked by index:
    // `push_back` may invalidate iterators.
    for (std::size_t next = 0; next < active.size(); ++next) {
        for (SceneObject* child : active[next]->Children())
            (child->IsActiveSelf() ? active : inactive).push_back(child);
    }
    return inactive;
}

void InactiveSceneObjectCleanerBehaviour::CountInactiveUnderRoot() {
    inactiveCount = static_cast<int>(FindInactive().size());
    Log::Info("Inactive count: {}", inactiveCount);
}

void InactiveSceneObjectCleanerBehaviour::PrintInactive() const {
    for (const SceneObject* object : FindInactive())
        Log::Write(LogType::Log, object->Name(), object);
}

void InactiveSceneObjectCleanerBehaviour::DeleteInactiveUnderRoot() {
    const std::vector<SceneObject*> inactive = FindInactive();
    Log::Info("Deleting inactive objects ({})", inactive.size());
    for (SceneObject* object : inactive)
        object->DestroyImmediate();
    Log::Info("Successfully deleted inactive objects");
    // The next search starts from this component's own object again.
    rootObject = {};
    inactiveCount = 0;
}

}
