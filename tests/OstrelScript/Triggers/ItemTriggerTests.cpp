/*
 * Drops items on a lock, or taps it with none, and checks which label its script goes on from,
 * whether the item flies back and what the inventory loses. The script in the level gives the
 * player a key and a pin, then loops around one wait; each branch logs a line starting with "at "
 * and returns to the wait. Drop and Tap let time pass afterwards so the script is waiting again
 * for the next move, and the tests read the results from Reached and changes.
 */
#include "OstrelScript/Triggers/ItemTrigger.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Guid.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Overrides/ServiceOverrides.h"
#include "support/Hand.h"
#include "support/LevelWorld.h"

namespace OstrelScript::Triggers {
namespace {

using Inventory::InventoryItem;
using testing::ElementsAre;

/// A lock that takes a key and looks at a pin, in a level whose script has given the player both.
class ItemTriggerTest : public testing::Test, public Testing::LevelWorld {
protected:
    ItemTriggerTest() {
        // The leaf is an item of the scene like the other two, but the script never hands it out
        // and the lock does not list it, so it serves as the wrong item. Each item gets a fresh
        // guid, which keeps them distinct.
        for (const char* name : {"key", "pin", "leaf"}) {
            AddContent(fmt::format("{}.json", name), fmt::format(R"({{ "$type": "InventoryItem", "guid": "{}",
                "Template": {{ "$asset": "examples/plainItem" }}, "TemplateUI": {{ "$asset": "ui/level/itemOverlay" }},
                "Pictures": [ {{ "$asset": "icons/key.png" }} ] }})",
                                                                 Engine::Guid::New().ToString()));
        }
        AddContent("examples/plainItem.json", R"({ "components": [ { "$type": "Box" } ] })");
        App().Scenes().LoadProject("project.json");
        // The key's entry has no label, and the script goes on at "key", right behind the wait;
        // the pin's entry names "picked". The key is taken by the lock itself through takeItem,
        // while the pin is removed by the script's own InventoryRemove.
        Load(R"([
          { "$template": "level/level", "$overrides": { "installer": {
            "startRoom": { "$ref": "study" }, "rooms": [ { "$ref": "study" } ], "scene3dItemList": { "scene3dItems": [
              { "item": { "$asset": "key" } }, { "item": { "$asset": "pin" } }, { "item": { "$asset": "leaf" } } ] } } } },
          { "$id": "study", "$template": "furniture/room" },
          { "name": "Lock", "position": [-1, 1, -1], "components": [ { "$type": "BoxCollider", "size": 1 },
            { "$type": "ItemTrigger", "$id": "lock", "$guid": "lock", "noItemTerm": "Locked", "otherItemsTerm": "No use",
              "triggerItems": [ { "item": { "$asset": "key" }, "takeItem": true },
                                { "item": { "$asset": "pin" }, "label": "picked", "returnAnimation": true } ] },
            { "$type": "ZScriptObject", "script": [
              { "$type": "InventoryAdd", "Item": { "$asset": "key" }, "isInstant": true },
              { "$type": "InventoryAdd", "Item": { "$asset": "pin" }, "isInstant": true },
              { "$type": "Label", "LabelName": "wait" },
              { "$type": "WaitForItemTrigger", "ItemTrigger": { "$ref": "lock" } },
              { "$type": "Label", "LabelName": "key" }, { "$type": "LogString", "logString": "at key" },
              { "$type": "GotoLabel", "LabelName": "wait" },
              { "$type": "Label", "LabelName": "picked" }, { "$type": "LogString", "logString": "at picked" },
              { "$type": "InventoryRemove", "Item": { "$asset": "pin" } }, { "$type": "GotoLabel", "LabelName": "wait" },
              { "$type": "Label", "LabelName": "NoItem" }, { "$type": "LogString", "logString": "at NoItem" },
              { "$type": "GotoLabel", "LabelName": "wait" },
              { "$type": "Label", "LabelName": "OtherItems" }, { "$type": "LogString", "logString": "at OtherItems" },
              { "$type": "GotoLabel", "LabelName": "wait" } ] } ] } ])");
        // The script must have added the key and the pin before the subscription starts, or the
        // two gifts would turn up in changes ahead of what the tests do.
        StepSeconds(0.5f);
        listening = Resolve<Inventory::IInventorySubset>().OnInventoryChanged.Subscribe(
            [this](const InventoryItem& item, int count) {
                changes.push_back(fmt::format("{} {}", item.Name(), count));
            });
    }

    ItemTrigger& Lock() { return Get<ItemTrigger>("Lock"); }

    /// Whether the item flies back.
    bool Drop(const std::string& item) {
        // The result is known at once, but the script moves only with time, hence the half second
        // before the next item.
        const bool returns = Lock().ActivateWithItem(&Resolve<Engine::Assets>().Load<InventoryItem>(item), {});
        StepSeconds(0.5f);
        return returns;
    }

    void Tap() {
        Testing::Hand(*this).Tap("Lock");
        StepSeconds(0.5f);
    }

    std::vector<std::string> Reached() {
        std::vector<std::string> lines = Messages();
        // The log may hold other messages as well; only the lines written by the script's branches
        // begin with "at ".
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("at "); });
        return lines;
    }

    std::vector<std::string> changes;
    Engine::Subscription listening;
};

// A tap brings no item and leads to NoItem. The leaf leads to OtherItems, flies back and changes
// no count. The key stays in the lock and its count falls to 0. The pin flies back because of
// returnAnimation, and its count still falls to 0, since the script removes it after the trigger
// has answered.
TEST_F(ItemTriggerTest, EachItemLeadsToItsLabel) {
    Tap();
    EXPECT_TRUE(Drop("leaf"));
    EXPECT_FALSE(Drop("key"));
    EXPECT_TRUE(Drop("pin"));
    EXPECT_THAT(Reached(), ElementsAre("at NoItem", "at OtherItems", "at key", "at picked"));
    EXPECT_THAT(changes, ElementsAre("key 0", "pin 0"));
}

TEST_F(ItemTriggerTest, TheDeprecatedWaitTakesOnlyTheRightItem) {
    AddContent("old.json", R"({ "name": "Old", "components": [
        { "$type": "BoxCollider" }, { "$type": "TapTrigger", "$id": "tap" },
        { "$type": "ZScriptObject", "script": [
          { "$type": "Label", "LabelName": "wait" },
          { "$type": "WaitForItem", "Trigger": { "$ref": "tap" }, "OtherItemLabel": "wait",
            "RightItem": { "Item": { "$asset": "key" }, "Label": "right" },
            "Items": [ { "Item": { "$asset": "pin" }, "Label": "listed" } ] },
          { "$type": "Label", "LabelName": "listed" }, { "$type": "LogString", "logString": "at listed" },
          { "$type": "GotoLabel", "LabelName": "wait" },
          { "$type": "Label", "LabelName": "right" }, { "$type": "LogString", "logString": "at right" } ] } ] })");
    auto& assets = Resolve<Engine::Assets>();
    GetScene().Instantiate(assets.Load<Engine::Template>("old"));
    StepSeconds(0.5f);
    // Starting the old command logs exactly one error, and taking it here checks it before any
    // item is used.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("deprecated")));

    // The key has to come last, as the script ends after "right" and no longer waits. The leaf
    // goes to OtherItemLabel, which is the wait itself and logs nothing; the pin reaches "listed"
    // and returns to the wait without being taken; only the key is removed.
    for (const char* item : {"leaf", "pin", "key"}) {
        Get<ITriggerSource>("Old").Activate(&assets.Load<InventoryItem>(item));
        StepSeconds(0.5f);
    }
    EXPECT_THAT(Reached(), ElementsAre("at listed", "at right"));
    EXPECT_THAT(changes, ElementsAre("key 0"));
}

TEST_F(ItemTriggerTest, RemarksAndRefusalsWakeNoScript) {
    // With these on, the lock answers a tap or a wrong item with its term as a text on the screen,
    // and the script stays at its wait. The leaf still flies back.
    Lock().noItemResponse = Lock().otherItemResponse = true;
    Tap();
    EXPECT_EQ(Get<Engine::Text>("Holder/Text").GetText(), "Locked");
    EXPECT_TRUE(Drop("leaf"));
    EXPECT_EQ(Get<Engine::Text>("Holder/Text").GetText(), "No use");

    Resolve<Overrides::ItemUseOverride>().SetEnabled(false);
    // False is also the answer for a key that was taken, so the result alone proves nothing here.
    // The empty lists below show that the script did not move and that the key was kept.
    EXPECT_FALSE(Drop("key"));
    EXPECT_THAT(Reached(), ElementsAre());
    EXPECT_THAT(changes, ElementsAre());
}

}
}
