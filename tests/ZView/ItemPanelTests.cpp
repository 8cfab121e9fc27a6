/*
 * Tests two pieces of interface that are not part of the shared world: a scrolling strip from
 * which items are pulled, and an overlay that turns its item back. Add writes a template as JSON,
 * loads it and hangs it under the camera's object, after which the tests find its parts by name.
 * The first test tries drags at different angles, and the second stops the game's clock and goes
 * through a save half way.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Graphics/Light.h"
#include "Engine/UI/Widgets/ScrollView.h"
#include "OstrelScript/Inventory/InventoryUIInput.h"
#include "OstrelScript/UI/ItemOverlays.h"
#include "ViewWorld.h"

using namespace Testing;
using namespace testing;
using Engine::Vector2;
using OstrelScript::Inventory::UI::InventoryUIInput;

namespace {

void Add(ViewWorld& world, const std::string& json) {
    world.AddContent("added.json", json);
    world.GetScene().Instantiate(world.Resolve<Engine::Assets>().Load<Engine::Template>("added"),
                                 &world.Camera().Owner());
    // Lets the new objects run for two frames before a test uses them.
    world.Step(2);
}

TEST(InventoryPanel, ADragToTheLeftPullsAnItemOutAndAnyOtherScrolls) {
    ViewWorld world;
    Add(world, R"({ "components": [ { "$type": "Canvas" } ], "children": [
      { "name": "Panel", "components": [ { "$type": "ScrollView", "$id": "scroll" } ], "children": [
        { "name": "Strip", "components": [ { "$type": "Rect", "size": [0, 9000] }, { "$type": "Image" },
          { "$type": "InventoryUIInput", "$id": "input" },
          { "$type": "ScrollInventoryUI", "input": { "$ref": "input" }, "scrollRect": { "$ref": "scroll" } } ] } ] } ] })");
    int extractions = 0;
    const auto listening =
        world.Get<InventoryUIInput>("Strip").OnExtractItem.Subscribe([&](Vector2) { ++extractions; });
    const auto drag = [&](float degreesFromLeft) {
        const float angle = glm::radians(degreesFromLeft);
        // An angle of 0 points left and growing angles turn upwards. At 59 degrees the drag is
        // about (-206, 343) and pulls an item out; at 61 it is about (-194, 350) and scrolls. The
        // limit thus lies between the two.
        world.hand.Drag(Vector2(800, 600), Vector2(800, 600) + 400.0f * Vector2(-std::cos(angle), std::sin(angle)));
        return world.Get<Engine::ScrollView>("Panel").Progress();
    };
    EXPECT_EQ(drag(59), 0);
    EXPECT_GT(drag(61), 0);
    EXPECT_EQ(extractions, 1);
    // A drag without length has no direction and must not count as one to the left.
    EXPECT_FALSE(InventoryUIInput::IsItemExtract({}));
}

TEST(InspectorOverlay, TurnsItsItemBackOnUnscaledTimeAlsoAcrossASave) {
    ViewWorld world;
    Add(world, R"({ "name": "Own", "$id": "own", "components": [
        { "$type": "Item3dRotate", "ItemHolder": { "$ref": "vase" } }, { "$type": "DebugItemDisplayMouseControl" },
        { "$type": "OstrelScript.UI.ItemInspectorBehaviour", "ItemLight": { "$ref": "vase" }, "Item3dRotate": { "$ref": "own" },
          "OverlayCanvas": { "$ref": "veil" }, "OverlayImage": { "$ref": "veil" }, "buttonCanvas": { "$ref": "veil" } } ],
      "children": [ { "name": "Vase", "$id": "vase", "rotation": [0, 80, 0], "components": [ { "$type": "Light" } ] },
                    { "$id": "veil", "components": [ { "$type": "Canvas" }, { "$type": "Image" } ] } ] })");
    auto& inspector = world.Get<OstrelScript::UI::ItemInspectorBehaviour>("Own");
    const auto angle = [&] { return Engine::Angle(world.Object("Vase").GetTransform().LocalRotation(), {}); };
    // With the scale at 0 scaled time stands still, so the turn can only advance on unscaled time.
    world.Resolve<Engine::Time>().SetTimeScale(0);
    inspector.ResetRotation();
    world.Step(15);
    // The vase starts at 80 degrees, so half of the turn is done after 15 frames.
    EXPECT_NEAR(angle(), 40, 0.5f);

    const auto saved = inspector.GetSaveData();
    // Replaces the running state before the save is loaded, so the rest of the turn must come from
    // the saved data.
    inspector.SetupInspector({});
    inspector.LoadSaveData(saved);
    EXPECT_TRUE(inspector.ItemLight->IsEnabled());
    // The other half needs about 15 frames, and one more is allowed for the end.
    world.Step(16);
    EXPECT_NEAR(angle(), 0, 0.1f);
    EXPECT_FALSE(inspector.EnableUpdate());
}

}
