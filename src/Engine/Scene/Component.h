#pragma once

#include "Engine/Container/Injection.h"
#include "Engine/Core/Handle.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Routine.h"

namespace Engine {

class Time;

template <class T>
class Type;

/// One behaviour of a scene object. It is default-constructed and given its stored fields; then its public
/// `Construct(...)`, if it has one, receives its collaborators from the scene's scope; then the callbacks begin.
/// Its destructor must touch no other object: undo things in `OnDisable` or `OnDestroy`.
class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *componentState.owner; }
    Transform& GetTransform() const { return Owner().GetTransform(); }
    Scene& GetScene() const { return Owner().GetScene(); }
    const Time& GetTime() const;
    /// The name of the object.
    const std::string& Name() const { return Owner().Name(); }
    InstanceId GetInstanceId() const { return componentState.id; }

    /// The component's own flag, "enabled" in data.
    bool IsEnabled() const { return componentState.enabled; }
    void SetEnabled(bool enabled);
    /// Whether it is between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return componentState.running; }

    template <class T>
    T* GetComponent() const {
        return Owner().GetComponent<T>();
    }

    /// Runs the routine up to its first wait. It ends with the component and when the object becomes inactive, but
    /// not when the component is only disabled. On an inactive object it is refused with a logged error.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId routine) const;

    /// Removes the component at the end of the frame.
    void Destroy();
    /// Ends it now and empties its handles; the memory lasts to the end of the frame.
    void DestroyImmediate();

    std::string DebugName() const override;

private:
    friend class ComponentLoop;
    friend class Container;
    friend class Scene;
    friend class SceneObject;
    template <class T>
    friend std::unique_ptr<Component> MakeComponent();

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    // A class that does not override one of these two is taken off that list, and costs nothing in later frames.
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}
    /// For components whose object is active.
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Makes the callbacks that a change of state calls for: all creations, then all enablings and disablings.
    static void Reconcile(std::span<Component* const> components);
    /// All disablings, then all destroy callbacks.
    static void End(std::span<Component* const> components);
    void CreateIfDue();
    void StartIfDue();
    void SwitchIfDue();
    bool IsOnActiveObject() const;

    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);

    struct State {
        SceneObject* owner = nullptr;
        InstanceId id;
        Detail::Injector inject = nullptr;
        TypeId type = TypeId::Of<Component>();
        std::size_t updateSlot = NotListed;
        std::size_t lateUpdateSlot = NotListed;
        bool enabled = true;
        bool injecting = false;
        bool injected = false;
        bool released = false;
        bool created = false;
        bool running = false;
        bool started = false;
        bool ended = false;
        bool hasUpdate = true;
        bool hasLateUpdate = true;
        bool hasRoutines = false;
    } componentState;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    std::unique_ptr<Component> component(new T());
    component->componentState.inject = Detail::InjectorOf<T>();
    component->componentState.type = TypeId::Of<T>();
    return component;
}

}
