/*
 * Decides what happens when the player taps an object or drops an inventory item on it. Either way
 * the trigger shows a remark or fires, and a use that fires is logged. Drops are matched against
 * `triggerItems`, whose entry supplies the label, whether the item is taken and whether its icon
 * flies back.
 */
#include "OstrelScript/Triggers/ItemTrigger.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/IFloatingText.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Overrides/ServiceOverrides.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Values/Text.h"
#include "OstrelScript/ZLog.h"

namespace OstrelScript::Triggers {

using Engine::Vector3;
using Inventory::InventoryItem;

void TriggerItem::Describe(Engine::Type<TriggerItem>& type) {
    type.Field("item", &TriggerItem::item)
        .Field("label", &TriggerItem::label)
        .Field("returnAnimation", &TriggerItem::returnAnimation)
        .Field("takeItem", &TriggerItem::takeItem);
}

std::string TriggerItem::ToString() const {
    return NameOf(item) + "->" + label;
}

void TriggerItem::OnLoaded() {
    // An entry with neither label nor item keeps its empty label.
    if (label.empty() && item)
        label = item->Name();
}

void ItemTrigger::Describe(Engine::Type<ItemTrigger>& type) {
    type.Base<TouchTrigger>()
        .Field("triggerItems", &ItemTrigger::triggerItems)
        .Field("noItemResponse", &ItemTrigger::noItemResponse)
        .Field("noItemTerm", &ItemTrigger::noItemTerm)
        .Field("noItemLabel", &ItemTrigger::noItemLabel)
        .Field("otherItemResponse", &ItemTrigger::otherItemResponse)
        .Field("otherItemsTerm", &ItemTrigger::otherItemsTerm)
        .Field("otherItemsLabel", &ItemTrigger::otherItemsLabel);
}

void ItemTrigger::Construct(Services::InitService& initService, IFloatingText& floatingTextService,
                            Inventory::IInventorySubset& inventoryBar, Services::GlobalInputLock& globalInputLock,
                            IFloatingChoice& floatingChoiceService, Overrides::TapInputOverride& tapOverride,
                            Overrides::ItemUseOverride& useOverride, PlayRecorder::IPlayRecorder& recorder) {
    inventory = &inventoryBar;
    itemUseOverride = &useOverride;
    GuardedTrigger::Construct(initService, floatingTextService, floatingChoiceService, globalInputLock, tapOverride,
                              recorder);
}

void ItemTrigger::OnPointerClick(const Engine::PointerEvent& event) {
    OnTap(event.pressHit.worldPosition);
    // Recorded here and not in `OnTap`, so a replay that calls `OnTap` does not record the tap
    // again. A tap that was not admitted is recorded too.
    Recorder().RecordItemTrigger(*this, event.pressHit.worldPosition);
}

void ItemTrigger::OnTap(const Vector3& tapPosition) {
    if (!AdmitTap())
        return;
    SetTapPosition(tapPosition);
    if (noItemResponse) {
        ShowText(noItemTerm);
        return;
    }
    Activate(nullptr);
    LogUse();
}

bool ItemTrigger::ActivateWithItem(const InventoryItem* item, const Vector3& worldPosition) {
    Recorder().RecordItemTrigger(*this, item, worldPosition);
    // Nothing fires and no remark shows in these cases, and false means that the icon does not fly
    // back.
    if (!item || !itemUseOverride->IsEnabled())
        return false;
    SetTapPosition(worldPosition);

    const TriggerItem* entry = Find(*item);
    // A listed item always goes on to fire. An unlisted one fires only without
    // `otherItemResponse`.
    if (!entry && otherItemResponse) {
        ShowText(otherItemsTerm);
        return true;
    }
    Activate(item);
    // The item is removed after the handlers have been called. `entry` points into `triggerItems`,
    // so they must not change that list.
    if (entry && entry->takeItem)
        inventory->RemoveItem(*item, false);
    LogUse();
    // An unlisted item flies back, while a listed one follows its own flag.
    return !entry || entry->returnAnimation;
}

const std::string& ItemTrigger::GetLabel(const InventoryItem& item) const {
    // The result refers to a string of this trigger, so copy it if the list may change.
    const TriggerItem* entry = Find(item);
    return entry ? entry->label : otherItemsLabel;
}

std::string ItemTrigger::ItemsDescription() const {
    return triggerItems.empty() ? "NO_ITEMS" : JoinTexts(triggerItems);
}

void ItemTrigger::ShowText(const Engine::LocalizedString& term) {
    Remarks().Show(term, &GetTransform());
}

const TriggerItem* ItemTrigger::Find(const InventoryItem& item) const {
    // Items are compared by address, not by name, and the first of several entries for one item
    // wins.
    const auto entry = std::ranges::find_if(triggerItems, [&](const TriggerItem& each) { return each.item == &item; });
    return entry != triggerItems.end() ? &*entry : nullptr;
}

void ItemTrigger::LogUse() const {
    ZLog::LogEvent("triggered_item", "triggerName", Name());
}

}
