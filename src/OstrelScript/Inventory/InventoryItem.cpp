/*
 * Registers the fields of the item types by name and looks up an item's position in the level's
 * list.
 */
#include "OstrelScript/Inventory/InventoryItem.h"

#include "Engine/Assets/Template.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneObject.h"

namespace OstrelScript::Inventory {

void InventoryItem::Describe(Engine::Type<InventoryItem>& type) {
    type.Field("NameTerm", &InventoryItem::NameTerm)
        .Field("DescriptionTerm", &InventoryItem::DescriptionTerm)
        .Field("Picture", &InventoryItem::Picture)
        .Field("Template", &InventoryItem::Template)
        .Field("TemplateUI", &InventoryItem::TemplateUI)
        .Field("guid", &InventoryItem::guid)
        .Field("Pictures", &InventoryItem::Pictures);
}

void Scene3dItem::Describe(Engine::Type<Scene3dItem>& type) {
    type.Field("item", &Scene3dItem::item)
        .Field("itemTemplate", &Scene3dItem::itemTemplate)
        .Field("itemUITemplate", &Scene3dItem::itemUITemplate);
}

// Matches by identity, against the address of `item`, so another item with equal fields does not
// count. If an item is listed twice, the first entry wins; an item found in the third entry gives
// 2.
int Scene3dItemList::IndexOf(const InventoryItem& item) const {
    const auto found =
        std::ranges::find_if(scene3dItems, [&](const Scene3dItem& entry) { return entry.item == &item; });
    return found == scene3dItems.end() ? -1 : static_cast<int>(found - scene3dItems.begin());
}

void Scene3dItemList::Describe(Engine::Type<Scene3dItemList>& type) {
    type.Field("scene3dItems", &Scene3dItemList::scene3dItems).Field("itemParent", &Scene3dItemList::itemParent);
}

}
