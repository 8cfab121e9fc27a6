/*
 * Defines the script entries that add, remove, return, select and deselect inventory items. Each
 * entry is only authored fields plus an Apply that makes one call on the inventory. The shared
 * alias ties an entry to the Applied instruction for IInventorySubset, so no entry here needs an
 * instruction class of its own. The registration function at the end makes the kinds known to the
 * type registry.
 */
#include "OstrelScript/Instructions/Inventory/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Transform.h"
#include "OstrelScript/Instructions/Applied.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Inventory/InventoryItem.h"

namespace OstrelScript::Instructions::Inventory {

namespace {

using OstrelScript::Inventory::IInventorySubset;
using OstrelScript::Inventory::InventoryItem;

// A new kind derives from this with itself as Self and supplies a const Apply(IInventorySubset&).
template <class Self>
using InventoryDefinition = Definition<Self, Applied<Self, IInventorySubset>>;

struct InventoryAdd final : InventoryDefinition<InventoryAdd> {
    Engine::Handle<InventoryItem> Item;
    /// Where the icon flies in from, unless `isInstant`.
    Engine::Handle<Engine::Transform> ItemPosition;
    // Also decides whether ItemPosition matters: when true, Apply never touches that handle.
    bool isInstant = false;

    static void Describe(Engine::Type<InventoryAdd>& type) {
        type.Field("Item", &InventoryAdd::Item)
            .Field("ItemPosition", &InventoryAdd::ItemPosition)
            .Field("isInstant", &InventoryAdd::isInstant);
    }
    std::string Description() const override {
        // Without isInstant the middle argument is empty, which leaves two spaces between
        // INVENTORY and Add.
        return fmt::format("INVENTORY {} Add \t<{}>", isInstant ? "INST" : "", NameOf(Item));
    }
    // An instant add has no use for ItemPosition, so it returns an empty result and an unset
    // position is not held against the entry. This condition has to stay in step with the branch
    // in Apply.
    LinkedObjects GetLinkedObjects() const override {
        return isInstant ? LinkedObjects() : Definition::GetLinkedObjects();
    }

    // ItemPosition is dereferenced only in the animated branch, so an instant entry may leave it
    // unset, while Item is needed in both.
    void Apply(IInventorySubset& inventory) const {
        if (isInstant)
            inventory.AddItemInstant(*Item);
        else
            inventory.AddItem(*Item, *ItemPosition);
    }
};

/// Takes one of the item.
struct InventoryRemove final : InventoryDefinition<InventoryRemove> {
    Engine::Handle<InventoryItem> Item;

    static void Describe(Engine::Type<InventoryRemove>& type) { type.Field("Item", &InventoryRemove::Item); }
    std::string Description() const override { return "INVENTORY Remove \t<" + NameOf(Item) + ">"; }
    void Apply(IInventorySubset& inventory) const { inventory.RemoveItem(*Item, false); }
};

struct InventoryReturnItem final : InventoryDefinition<InventoryReturnItem> {
    Engine::Handle<InventoryItem> Item;
    Engine::Handle<Engine::Transform> ItemPosition;

    static void Describe(Engine::Type<InventoryReturnItem>& type) {
        type.Field("Item", &InventoryReturnItem::Item).Field("ItemPosition", &InventoryReturnItem::ItemPosition);
    }
    std::string Description() const override { return "INVENTORY Return \t<" + NameOf(Item) + ">"; }
    // Passes the position as a pointer, where InventoryAdd dereferences its handle, so this entry
    // does not itself insist on a position.
    void Apply(IInventorySubset& inventory) const { inventory.ReturnItem(*Item, ItemPosition.Get()); }
};

struct InventoryOpen3dItem final : InventoryDefinition<InventoryOpen3dItem> {
    Engine::Handle<InventoryItem> Item;

    static void Describe(Engine::Type<InventoryOpen3dItem>& type) { type.Field("Item", &InventoryOpen3dItem::Item); }
    std::string Description() const override { return "INVENTORY Open 3d Item View"; }
    // Opening the view is done by selecting the item, which InventoryClose3dItem undoes with
    // Deselect.
    void Apply(IInventorySubset& inventory) const { inventory.SelectItem(*Item); }
};

// Has no fields: it clears whatever is selected, whether or not an InventoryOpen3dItem entry
// selected it.
struct InventoryClose3dItem final : InventoryDefinition<InventoryClose3dItem> {
    std::string Description() const override { return "INVENTORY Close 3d Item View"; }
    void Apply(IInventorySubset& inventory) const { inventory.Deselect(); }
};

}

void RegisterInventoryTypes(Engine::TypeRegistry& types) {
    types.Add<InventoryAdd>("InventoryAdd");
    types.Add<InventoryRemove>("InventoryRemove");
    types.Add<InventoryReturnItem>("InventoryReturnItem");
    types.Add<InventoryOpen3dItem>("InventoryOpen3dItem");
    types.Add<InventoryClose3dItem>("InventoryClose3dItem");
}

}
