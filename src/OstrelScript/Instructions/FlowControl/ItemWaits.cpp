/*
 * Makes a script wait until the player taps something, uses an item on it or presses a button, and
 * then jumps to a label that depends on what came. Each kind is a pair: a definition with the
 * authored fields, and an instruction that keeps a reference to it and does the waiting. The base
 * class calls Subscribe when the wait starts, Accept at a firing and Finish at the script's next
 * step. Whatever Finish needs from the firing has to be stored by Accept.
 */
#include "OstrelScript/Instructions/FlowControl/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Instructions/FlowControl/TriggerWait.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Triggers/FloatingChoiceTrigger.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "OstrelScript/Triggers/TapTrigger.h"

namespace OstrelScript::Instructions::FlowControl {

namespace {

using OstrelScript::Inventory::IInventorySubset;
using OstrelScript::Inventory::InventoryItem;

/// Ends at any firing, and keeps the item that came with it.
class ItemWait : public TriggerWait, public IPlayerWait {
protected:
    /// Null for a tap.
    const InventoryItem* triggeredItem = nullptr;

private:
    // Overwrites the item at each firing, so with two firings before the script's next step the
    // later one decides the label. A null is stored too, which keeps the item of an earlier wait
    // from being taken for this one.
    bool Accept(Triggers::ITriggerSource&, const InventoryItem* item) final {
        triggeredItem = item;
        return true;
    }
};

/// Goes on at the label that the trigger has for the item.
struct WaitForItemTrigger final : Definition<WaitForItemTrigger, class WaitForItemTriggerInstruction> {
    Engine::Handle<Triggers::ItemTrigger> ItemTrigger;

    static void Describe(Engine::Type<WaitForItemTrigger>& type) {
        type.Field("ItemTrigger", &WaitForItemTrigger::ItemTrigger);
    }
    std::string Description() const override { return "WAIT for an item on <" + ToText(ItemTrigger) + ">"; }
};

class WaitForItemTriggerInstruction final : public ItemWait {
public:
    explicit WaitForItemTriggerInstruction(const WaitForItemTrigger& definition) : data(definition) {}

private:
    void Subscribe() override { Listen(*data.ItemTrigger); }
    // GetLabel takes a reference and the item is null after a tap, so the tap has to be split off
    // before the dereference.
    void Finish(IRegisters& registers) override {
        registers.GotoLabel(triggeredItem ? data.ItemTrigger->GetLabel(*triggeredItem) : data.ItemTrigger->noItemLabel);
    }

    const WaitForItemTrigger& data;
};

// One item and the label to go on at when it is used. What happens to the item itself depends on
// which field of `WaitForItem` holds the pair.
struct ItemLabelTuple {
    Engine::Handle<InventoryItem> Item;
    std::string Label;

    static void Describe(Engine::Type<ItemLabelTuple>& type) {
        type.Field("Item", &ItemLabelTuple::Item).Field("Label", &ItemLabelTuple::Label);
    }
    std::string ToString() const { return NameOf(Item) + "→" + Label; }
};

struct WaitForItem final : Definition<WaitForItem, class WaitForItemInstruction>, IDeprecated {
    Engine::Handle<Triggers::TapTrigger> Trigger;
    /// Leaves the inventory when it is used.
    ItemLabelTuple RightItem;
    // Starts with one blank entry, not an empty list: the 1 is a count here, since a number cannot
    // be turned into an `ItemLabelTuple`. The wait neither removes nor returns an item that is
    // matched in this list.
    std::vector<ItemLabelTuple> Items{1};
    std::string NoItemLabel;
    std::string OtherItemLabel;

    static void Describe(Engine::Type<WaitForItem>& type) {
        type.Field("Trigger", &WaitForItem::Trigger)
            .Field("RightItem", &WaitForItem::RightItem)
            .Field("Items", &WaitForItem::Items)
            .Field("NoItemLabel", &WaitForItem::NoItemLabel)
            .Field("OtherItemLabel", &WaitForItem::OtherItemLabel);
    }
    std::string Description() const override {
        return fmt::format("WAIT for <{}> on <{}>", RightItem.ToString(), ToText(Trigger));
    }
    std::string Replacement() const override { return "WaitForItemTrigger"; }
};

class WaitForItemInstruction final : public ItemWait {
public:
    WaitForItemInstruction(const WaitForItem& definition, IInventorySubset& inventory)
        : data(definition), inventory(inventory) {}

private:
    void Subscribe() override { Listen(*data.Trigger); }
    void Finish(IRegisters& registers) override { registers.GotoLabel(UseItem()); }

    /// Returns the label to go on at.
    const std::string& UseItem() {
        // A tap has no item, and the calls below dereference the pointer, so this test must come
        // first.
        if (!triggeredItem)
            return data.NoItemLabel;
        // Tested before the list, so an item that stands in both places is removed and takes this
        // label. Say RightItem is key→Open and Items holds coin→Clink: a key is removed and gives
        // Open, a coin gives Clink, a rope is returned and gives OtherItemLabel, and a tap gives
        // NoItemLabel.
        if (data.RightItem.Item == triggeredItem) {
            inventory.RemoveItem(*triggeredItem, false);
            return data.RightItem.Label;
        }
        // The first entry with the item wins, so a second label for the same item is not reached.
        for (const ItemLabelTuple& entry : data.Items) {
            if (entry.Item == triggeredItem)
                return entry.Label;
        }
        inventory.ReturnItem(*triggeredItem, &data.Trigger->GetTransform());
        return data.OtherItemLabel;
    }

    // Borrowed, like the inventory. UseItem hands out references to strings inside it, so it must
    // stay alive and unchanged until the jump is made.
    const WaitForItem& data;
    IInventorySubset& inventory;
};

/// Goes on at the label of the button pressed. The script is not idle meanwhile.
struct WaitForFloatingChoice final : Definition<WaitForFloatingChoice, class WaitForFloatingChoiceInstruction> {
    Engine::Handle<Triggers::FloatingChoiceTrigger> FloatingChoiceTrigger;

    static void Describe(Engine::Type<WaitForFloatingChoice>& type) {
        type.Field("FloatingChoiceTrigger", &WaitForFloatingChoice::FloatingChoiceTrigger);
    }
    std::string Description() const override { return "WAIT for a choice of <" + ToText(FloatingChoiceTrigger) + ">"; }
};

class WaitForFloatingChoiceInstruction final : public TriggerWait {
public:
    explicit WaitForFloatingChoiceInstruction(const WaitForFloatingChoice& definition) : data(definition) {}

private:
    void Subscribe() override { Listen(*data.FloatingChoiceTrigger); }
    bool Accept(Triggers::ITriggerSource&, const InventoryItem*) override {
        // Copied at the firing, so the jump does not depend on what the trigger holds when Finish
        // runs.
        chosenLabel = data.FloatingChoiceTrigger->ChosenLabel;
        return true;
    }
    void Finish(IRegisters& registers) override { registers.GotoLabel(chosenLabel); }

    const WaitForFloatingChoice& data;
    std::string chosenLabel;
};

}

// The types above are in an unnamed namespace, so other files reach them only through this
// registration.
void RegisterItemWaitTypes(Engine::TypeRegistry& types) {
    types.Add<WaitForItem>("WaitForItem");
    types.Add<WaitForItemTrigger>("WaitForItemTrigger");
    types.Add<WaitForFloatingChoice>("WaitForFloatingChoice");
}

}
