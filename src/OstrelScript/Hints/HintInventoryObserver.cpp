/*
 * Keeps hint variables in step with the inventory. Construct subscribes to the inventory's two
 * events and announces to the variables which names it will write and of which kind. From then on
 * a change of count goes into the linked counters, and a change of selection rewrites the linked
 * flags.
 */
#include "OstrelScript/Hints/HintInventoryObserver.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/Hints/HintVariables.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Inventory/InventoryItem.h"

namespace Porvan::Hints {

using OstrelScript::Inventory::InventoryItem;

void HintItemLink::Describe(Engine::Type<HintItemLink>& type) {
    type.Field("variableName", &HintItemLink::variableName).Field("inventoryItem", &HintItemLink::inventoryItem);
}

void HintInventoryObserver::Describe(Engine::Type<HintInventoryObserver>& type) {
    type.Field("hintItemLinks", &HintInventoryObserver::hintItemLinks)
        .Field("hintItemOpenLinks", &HintInventoryObserver::hintItemOpenLinks)
        .Field("hintVariablesBehaviour", &HintInventoryObserver::hintVariablesBehaviour);
}

void HintInventoryObserver::Construct(OstrelScript::Inventory::IInventorySubset& inventory) {
    // Both callbacks capture `this`, so their subscriptions are kept in a member that goes away
    // together with the observer.
    subscriptions.push_back(inventory.OnInventoryChanged.Subscribe(
        [this](const InventoryItem& item, int count) { OnInventoryChange(item, count); }));
    subscriptions.push_back(
        inventory.OnSelectionChanged.Subscribe([this](const InventoryItem* item) { OnSelectionChanged(item); }));

    for (const HintItemLink& link : hintItemLinks)
        hintVariablesBehaviour->ExpectInt(link.variableName, link.WrittenPlaceOr("HintInventoryObserver"));
    for (const HintItemLink& link : hintItemOpenLinks)
        hintVariablesBehaviour->ExpectBool(link.variableName, link.WrittenPlaceOr("HintInventoryObserver"));
}

// The count is written as a total, not added. The loop does not stop at the first match, so one
// item can feed several counters.
void HintInventoryObserver::OnInventoryChange(const InventoryItem& item, int itemCount) {
    for (const HintItemLink& link : hintItemLinks) {
        if (link.inventoryItem == &item)
            hintVariablesBehaviour->SetInt(link.variableName, itemCount);
    }
}

void HintInventoryObserver::OnSelectionChanged(const InventoryItem* selected) {
    // Rewriting each flag is what clears the previous one: going from item A to item B sets A's
    // flag to false and B's to true. The test for null matters because a link with an empty item
    // would otherwise equal "nothing selected" and turn true.
    for (const HintItemLink& link : hintItemOpenLinks)
        hintVariablesBehaviour->SetBool(link.variableName, selected && link.inventoryItem == selected);
}

}
