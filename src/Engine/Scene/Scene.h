#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace Engine {

class Assets;
class ComponentLoop;
class Container;
class Template;

/// The objects of one scene file, with the scope that serves them. Whatever enters a scene is injected from it.
class Scene final : public Object {
public:
    Scene(std::string name, Container& parentScope, Assets& assets, ComponentLoop& loop);
    Scene(const Scene&) = delete;
    ~Scene() override;

    const std::string& Name() const { return name; }
    Container& Scope() const { return *scope; }
    std::span<SceneObject* const> Roots() const { return roots; }

    SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);

    /// Makes the template's object, with its authored pose relative to `parent`. A mistake in it throws and leaves
    /// nothing behind.
    SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
    /// The same at a world pose.
    SceneObject& Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                             SceneObject* parent = nullptr);

    /// The object at a path of names such as "Study/Desk", or null.
    SceneObject* Find(std::string_view path) const;

    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* root : roots) {
            if (T* component = root->GetComponentInChildren<T>(inactive))
                return component;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const SceneObject* root : roots)
            root->FindBelow(&SceneObject::Collect<T>, inactive, &found);
        return found;
    }

    std::string DebugName() const override { return name; }

private:
    friend class Component;
    friend class Container;
    friend class SceneManager;
    friend class SceneObject;

    /// While objects are read or installers run, nothing is injected; until the scene is live, no callback runs.
    enum class Stage { Reading, Injecting, Live, Ended };

    /// Installs, injects and starts the objects that were read from the file.
    void Compose(const std::function<void(Container&)>& install);
    /// Runs the dispose hooks, then the disable and destroy callbacks.
    void End();
    SceneObject& Build(const Template& source, SceneObject* parent);
    SceneObject& Admit(SceneObject& object);
    void Admit(const std::vector<Component*>& components);
    void Release(const std::vector<Component*>& components);
    std::vector<Component*> AllComponents() const;

    std::string name;
    Assets& assets;
    ComponentLoop& loop;
    std::unique_ptr<Container> scope;
    std::vector<SceneObject*> roots;
    Stage stage = Stage::Reading;
};

}
