/*
 * Both factories instantiate a template in the scene they hold, below the object that owns the
 * given transform.
 */
#include "OstrelScript/Services/ObjectFactories.h"

#include "Engine/Scene/Scene.h"
#include "OstrelScript/Inventory/InventoryItem.h"

namespace OstrelScript::Services {

Engine::SceneObject& CustomSceneObjectFactory::Create(const Engine::Template& source, Engine::Transform& parent) {
    return scene.Instantiate(source, &parent.Owner());
}

Engine::SceneObject& CustomItemUIFactory::Create(const Inventory::InventoryItem& item, Engine::Transform& parent) {
    // The item must have a `TemplateUI`; it is dereferenced without a check.
    return scene.Instantiate(*item.TemplateUI, &parent.Owner());
}

}
