#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Reflection/WrittenAt.h"
#include "Engine/Scene/Component.h"

namespace OstrelScript::Inventory {
class IInventorySubset;
struct InventoryItem;
}

namespace Porvan::Hints {

class HintVariablesBehaviour;

struct HintItemLink : Engine::WrittenAt {
    std::string variableName;
    Engine::Handle<OstrelScript::Inventory::InventoryItem> inventoryItem;

    static void Describe(Engine::Type<HintItemLink>& type);
};

/// Mirrors the inventory in hint variables.
class HintInventoryObserver final : public Engine::Component {
public:
    static void Describe(Engine::Type<HintInventoryObserver>& type);
    void Construct(OstrelScript::Inventory::IInventorySubset& inventory);

    /// Counters of how many the player holds.
    std::vector<HintItemLink> hintItemLinks;
    /// Flags that are true while the item is open in the 3D display.
    std::vector<HintItemLink> hintItemOpenLinks;
    Engine::Handle<HintVariablesBehaviour> hintVariablesBehaviour;

private:
    void OnInventoryChange(const OstrelScript::Inventory::InventoryItem& item, int itemCount);
    void OnSelectionChanged(const OstrelScript::Inventory::InventoryItem* selected);

    Engine::Subscriptions subscriptions;
};

}
