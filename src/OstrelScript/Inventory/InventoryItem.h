#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"
#include "Engine/Localization/LocalizedString.h"

#include <vector>

namespace Engine {
class SceneObject;
class Template;
class Texture;
class Transform;
}

namespace OstrelScript::Inventory {

/// A thing that the player can carry. The inventory bar counts them.
struct InventoryItem final : Engine::Asset {
    Engine::LocalizedString NameTerm;
    Engine::LocalizedString DescriptionTerm;
    /// Not used in play.
    Engine::Handle<Engine::Texture> Picture;
    /// The model and overlay that the 3D display makes when the level has placed none.
    Engine::Handle<Engine::Template> Template;
    Engine::Handle<Engine::Template> TemplateUI;
    std::string guid;
    /// The inventory bar shows the first.
    std::vector<Engine::Handle<Engine::Texture>> Pictures;

    static void Describe(Engine::Type<InventoryItem>& type);
};

/// An item with the model and overlay that the level has placed for it.
struct Scene3dItem {
    Engine::Handle<InventoryItem> item;
    Engine::Handle<Engine::SceneObject> itemTemplate;
    Engine::Handle<Engine::SceneObject> itemUITemplate;

    static void Describe(Engine::Type<Scene3dItem>& type);
};

/// The items of a level. Saves and play records name an item by its position here.
struct Scene3dItemList {
    static constexpr std::string_view Items3d = "Items3d";

    std::vector<Scene3dItem> scene3dItems;
    /// Where models and overlays rest, out of view, while they are not shown.
    Engine::Handle<Engine::Transform> itemParent;

    /// -1 when the item is not listed.
    int IndexOf(const InventoryItem& item) const;

    static void Describe(Engine::Type<Scene3dItemList>& type);
};

}
