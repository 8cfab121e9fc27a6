/*
 * Separates the making of scene objects from the scene: clients see an interface that takes a
 * source and a parent, and the implementations forward to the scene they were given. The result is
 * a reference, so there is no null to test for.
 */
#pragma once

namespace Engine {
class Scene;
class SceneObject;
class Template;
class Transform;
}

namespace OstrelScript::Inventory {
struct InventoryItem;
}

namespace OstrelScript::Services {

/// Makes objects while the level plays. They are injected before `Create` returns.
class SceneObjectFactory {
public:
    virtual ~SceneObjectFactory() = default;
    virtual Engine::SceneObject& Create(const Engine::Template& source, Engine::Transform& parent) = 0;
};

/// The same for the overlay of an item.
class ItemUIFactory {
public:
    virtual ~ItemUIFactory() = default;
    // Takes the item instead of a template; the implementation picks the template from it.
    virtual Engine::SceneObject& Create(const Inventory::InventoryItem& item, Engine::Transform& parent) = 0;
};

class CustomSceneObjectFactory final : public SceneObjectFactory {
public:
    explicit CustomSceneObjectFactory(Engine::Scene& scene) : scene(scene) {}
    Engine::SceneObject& Create(const Engine::Template& source, Engine::Transform& parent) override;

private:
    // Not owned: the scene must outlast the factory.
    Engine::Scene& scene;
};

class CustomItemUIFactory final : public ItemUIFactory {
public:
    explicit CustomItemUIFactory(Engine::Scene& scene) : scene(scene) {}
    Engine::SceneObject& Create(const Inventory::InventoryItem& item, Engine::Transform& parent) override;

private:
    Engine::Scene& scene;
};

}
