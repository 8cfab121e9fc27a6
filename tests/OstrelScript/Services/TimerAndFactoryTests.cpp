/*
 * Checks that the level timer continues from a saved time, and that the factory for item overlays
 * creates them under the given parent with their components initialized.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Services/LevelTimer.h"
#include "OstrelScript/Services/ObjectFactories.h"
#include "support/RoomWorld.h"

namespace OstrelScript::Services {
namespace {

TEST(LevelTimerTest, CountsOnFromASave) {
    Testing::RoomWorld world;
    world.LoadObjects("", [](Engine::Container& container) { container.Bind<LevelTimer>().Eager(); });
    world.Resolve<LevelTimer>().SetStart();
    // 360 frames of 0.25 seconds make 90 seconds, which is 1.5 minutes.
    world.Step(360, 0.25f);
    EXPECT_FLOAT_EQ(world.Resolve<LevelTimer>().ReadTimeMinutes(), 1.5f);

    const std::string snapshot = world.Snapshot();
    // Ten more seconds pass after the snapshot, and the reload must discard them: 90 is expected,
    // not 100.
    world.Step(40, 0.25f);
    world.Reload(snapshot);
    EXPECT_NEAR(world.Resolve<LevelTimer>().ReadTime(), 90, 0.1f);
}

TEST(ObjectFactoryTest, MakesAnItemsOverlayInjected) {
    Testing::RoomWorld world;
    world.AddContent("overlay.json", R"({ "name": "Overlay", "components": [{ "$type": "ShakeBehaviour" }] })");
    world.AddContent("key.json", R"({ "$type": "InventoryItem", "TemplateUI": { "$asset": "overlay" } })");
    world.LoadObjects(R"({ "name": "Holder" })");

    const auto& key = world.Resolve<Engine::Assets>().Load<Inventory::InventoryItem>("key");
    EXPECT_EQ(world.Resolve<ItemUIFactory>().Create(key, world.Object("Holder").GetTransform()).Path(),
              "Holder/Overlay");
    // The line comes from the overlay's own component, so it shows that the component was
    // initialized and not merely created.
    EXPECT_TRUE(world.HasLogged("ShakeBehavior init"));
}

}
}
