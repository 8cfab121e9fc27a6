#pragma once

#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Triggers/TouchTrigger.h"

namespace OstrelScript::Inventory {
class IInventorySubset;
}

namespace OstrelScript::Overrides {
class ItemUseOverride;
}

namespace OstrelScript::Triggers {

/// An item that a trigger accepts.
struct TriggerItem {
    Engine::Handle<Inventory::InventoryItem> item;
    /// Where a waiting script goes on.
    std::string label;
    /// The icon flies back to the bar after use.
    bool returnAnimation = false;
    bool takeItem = false;

    static void Describe(Engine::Type<TriggerItem>& type);
    std::string ToString() const;
    /// Names an empty label after the item. Data may leave it out for this.
    void OnLoaded();
};

/// Fires when the player drops an item on the collider of its own object, or taps that without one.
class ItemTrigger final : public GuardedTrigger {
public:
    static void Describe(Engine::Type<ItemTrigger>& type);
    void Construct(Services::InitService& initService, IFloatingText& floatingTextService,
                   Inventory::IInventorySubset& inventoryBar, Services::GlobalInputLock& globalInputLock,
                   IFloatingChoice& floatingChoiceService, Overrides::TapInputOverride& tapOverride,
                   Overrides::ItemUseOverride& useOverride, PlayRecorder::IPlayRecorder& recorder);

    TriggerType GetTriggerType() const override { return TriggerType::ItemTrigger; }

    void OnPointerClick(const Engine::PointerEvent& event) override;
    /// A tap without an item. A replay calls this directly.
    void OnTap(const Engine::Vector3& tapPosition);
    /// Returns whether the item should fly back to the bar.
    bool ActivateWithItem(const Inventory::InventoryItem* item, const Engine::Vector3& worldPosition);

    const std::string& GetLabel(const Inventory::InventoryItem& item) const;
    std::string ItemsDescription() const;
    void ShowText(const Engine::LocalizedString& term);

    std::vector<TriggerItem> triggerItems;
    /// A tap shows `noItemTerm` and does not fire.
    bool noItemResponse = false;
    Engine::LocalizedString noItemTerm;
    std::string noItemLabel = "NoItem";
    /// An unlisted item shows `otherItemsTerm` and does not fire.
    bool otherItemResponse = false;
    Engine::LocalizedString otherItemsTerm;
    std::string otherItemsLabel = "OtherItems";

private:
    const TriggerItem* Find(const Inventory::InventoryItem& item) const;
    void LogUse() const;

    Inventory::IInventorySubset* inventory = nullptr;
    Overrides::ItemUseOverride* itemUseOverride = nullptr;
};

}
