#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Transform.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Component;
class Scene;

template <class T>
std::unique_ptr<Component> MakeComponent();

/// Tells objects and components apart within one run; never 0 or -1.
using InstanceId = int;

InstanceId NewInstanceId();

/// Whether a search also finds components of inactive objects.
enum class Inactive { Skip, Include };

/// A named node of a scene, with a transform and components. It owns its children.
class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by '/'. One without a name is its place among the others: "objects[0]",
    /// "Hall.children[2]".
    std::string Path() const;
    InstanceId GetInstanceId() const { return id; }
    Scene& GetScene() const { return *scene; }
    Transform& GetTransform() const { return transform; }

    /// 0 to 31; cameras and rays choose layers by mask.
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent; }
    /// Changes when a child is added, moved or destroyed at once: copy it before doing so in a loop.
    std::span<SceneObject* const> Children() const { return children; }
    /// Null makes it a root. It becomes the last sibling, and joins the new parent's scene.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// An index out of range means first or last.
    void SetSiblingIndex(int index);
    bool IsSelfOrBelow(const SceneObject& ancestor) const;
    /// The descendant at a path of names such as "Desk/Drawer", or null.
    SceneObject* Find(std::string_view path) const;

    /// Adds a component, injects it and begins its callbacks. `setUp(T&)` runs first, in place of stored fields.
    template <class T, class SetUp = void (*)(T&)>
    T& AddComponent(SetUp setUp = [](T&) {}) {
        T& component = static_cast<T&>(Attach(MakeComponent<T>()));
        setUp(component);
        Admit(component);
        return component;
    }

    std::span<Component* const> Components() const { return components; }

    // `T` is a class or an interface. Searches start with the object itself and go depth first.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindComponent(&Pick<T>));
    }

    /// Throws an error that names the object when there is none.
    template <class T>
    T& RequireComponent() const {
        if (T* component = GetComponent<T>())
            return *component;
        ThrowMissing(TypeId::Of<T>());
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (T* component = object->GetComponent<T>())
                return component;
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindBelow(&Pick<T>, inactive));
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        FindComponent(&Collect<T>, &found);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        FindBelow(&Collect<T>, inactive, &found);
        return found;
    }

    /// Removes the object and all below it at the end of the frame.
    void Destroy();
    /// Ends them now and empties their handles; the memory lasts to the end of the frame.
    void DestroyImmediate();

    /// Adds a component that is neither injected nor called until its scene admits it. For loaders.
    Component& Attach(std::unique_ptr<Component> component);

    std::string DebugName() const override { return Path(); }

private:
    friend class Component;
    friend class ComponentLoop;
    friend class Container;
    friend class Scene;
    friend class SceneManager;

    using Picker = void* (*)(Object& component, void* context);

    template <class T>
    static void* Pick(Object& component, void*) {
        return dynamic_cast<T*>(&component);
    }

    template <class T>
    static void* Collect(Object& component, void* found) {
        if (T* wanted = dynamic_cast<T*>(&component))
            static_cast<std::vector<T*>*>(found)->push_back(wanted);
        return nullptr;
    }

    static SceneObject* FindAmong(std::span<SceneObject* const> objects, std::string_view path);
    void* FindComponent(Picker pick, void* context = nullptr) const;
    void* FindBelow(Picker pick, Inactive inactive, void* context = nullptr) const;
    [[noreturn]] void ThrowMissing(TypeId type) const;

    void Admit(Component& component);
    std::vector<SceneObject*>& Siblings() const;
    void MoveTo(Scene& newScene, SceneObject* newParent);
    void InheritFromParent();
    void CollectComponents(std::vector<Component*>& all) const;
    void ReconcileComponents();
    void MarkEnded();
    void ExpireAll();

    Scene* scene;
    std::string name;
    InstanceId id;
    mutable Transform transform{*this};
    SceneObject* parent = nullptr;
    // Both owned. They are plain pointers so that callers can be given them as spans.
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool ended = false;
};

}
