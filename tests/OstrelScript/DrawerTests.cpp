/*
 * Plays the example drawer as a user would: tap it, let it slide open, save and reload, then tap
 * it shut. The script's blocking index shows at which wait it stands.
 */
#include "OstrelScript/VirtualMachine/VM.h"
#include "OstrelScript/ZScript/ZScriptObject.h"
#include "support/Hand.h"
#include "support/LevelWorld.h"

namespace Testing {
namespace {

// The drawer of docs/authoring.md.
TEST(DrawerTest, SlidesOpenWhenTappedAndASaveContinuesAtTheSameWait) {
    LevelWorld world;
    Hand hand(world);
    world.LoadLevel(R"([
      { "position": [0, 1.6, -3], "rotation": [20, 0, 0], "components": [ { "$type": "Camera" }, { "$type": "PhysicsRaycaster" } ] },
      { "$template": "examples/drawer" } ])");
    // Both helpers look the drawer up by name on every call, so no reference from before the
    // reload is used after it.
    const auto depth = [&] { return world.Object("Drawer").GetTransform().LocalPosition().z; };
    const auto waitingAt = [&] {
        return world.Get<OstrelScript::ZScript::ZScriptObject>("Drawer").Machine()->GetBlockingIndex();
    };
    world.Step();

    hand.Tap("Drawer");
    world.StepSeconds(0.25f);
    // Halfway out after a quarter of a second, the drawer is out of the hand's reach until the
    // slide ends.
    EXPECT_NEAR(depth(), -0.225f, 0.05f);
    EXPECT_FALSE(hand.CanReach("Drawer"));
    world.StepSeconds(0.5f);
    EXPECT_EQ(depth(), -0.45f);
    EXPECT_EQ(waitingAt(), 3);

    world.Reload(world.Snapshot());
    world.Step();
    EXPECT_EQ(depth(), -0.45f);
    EXPECT_EQ(waitingAt(), 3);

    hand.Tap("Drawer");
    world.StepSeconds(0.75f);
    // The second tap returns it to 0 and the script to its first wait, ready to open again.
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(waitingAt(), 1);
}

}
}
