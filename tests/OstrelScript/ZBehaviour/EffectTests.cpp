/*
 * Plays shake and dissolve script entries on one object and reads the result from its position or
 * its material. ShakeTest rebuilds its room with Run and measures movement with Reach, while the
 * dissolve tests build a new room for each case. Steps default to 1/60 s, so 60 frames make one
 * second, and the frame counts are chosen around that. The checks cover both the way there and the
 * exact resting value, since a small remainder would leave the object visibly off.
 */
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "OstrelScript/ZBehaviour/DissolveBehaviour.h"
#include "OstrelScript/ZBehaviour/ShakeBehaviour.h"
#include "support/RoomWorld.h"

namespace OstrelScript::ZBehaviour {
namespace {

using Engine::Vector3;

class ShakeTest : public testing::Test {
protected:
    void Run(const std::string& entry) {
        // The vase rests at 5 on each axis rather than at the origin, so a shake that wrote bare
        // offsets instead of adding them to the rest position would be noticed.
        world.LoadObjects(R"({ "name": "Vase", "$id": "vase", "position": [5, 5, 5], "components": [
            { "$type": "ShakeBehaviour" },
            { "$type": "ZScriptObject", "script": [{ "shakeBehaviour": { "$ref": "vase" }, )" +
                          entry + "}] }] }");
    }

    /// How far the vase strays along each axis in that many frames.
    Vector3 Reach(int frames) {
        Vector3 reach;
        for (int frame = 0; frame < frames; ++frame) {
            world.Step();
            const Vector3 offset = world.Object("Vase").GetTransform().LocalPosition() - Vector3(5);
            // Comparisons with NaN are false, so the maximum below could drop one unnoticed. It
            // has to be caught in the frame where it appears.
            EXPECT_FALSE(glm::any(glm::isnan(offset)));
            // Keeps the largest distance per axis, regardless of direction, so one call bounds the
            // whole stretch of frames.
            reach = glm::max(reach, glm::abs(offset));
        }
        return reach;
    }

    Testing::RoomWorld world;
};

TEST_F(ShakeTest, StaysWithinItsAmplitudeAndEndsAtRest) {
    // A period of 0 must still move the vase within its amplitude and not divide its way to NaN.
    for (const std::string period : {"0.1", "0"}) {
        Run(R"("$type": "ShakeObjectStart", "amplitude": [0.5, 0, 0], "period": )" + period);
        const Vector3 reach = Reach(120);
        EXPECT_THAT(reach.x, testing::AllOf(testing::Gt(0), testing::Le(0.5f))) << period;
        EXPECT_EQ(reach.y, 0);

        // This kind of shake was still free to run after 120 frames, so it is stopped by hand. The
        // vase must then be back exactly at rest, not merely close to it.
        world.Get<ShakeBehaviour>("Vase").EndShake();
        EXPECT_EQ(Reach(5), Vector3());
    }
}

TEST_F(ShakeTest, AFirstHitStartsFromRestAndEndsOnTime) {
    Run(R"("$type": "ShakeObjectHit", "amplitude": 0.5, "period": 0.1, "duration": 1)");
    EXPECT_THAT(Reach(58).x, testing::AllOf(testing::Gt(0), testing::Le(0.5f)));
    // Together with the 58 frames above this makes 63, just past the 60 that a duration of 1 s
    // takes.
    world.Step(5);
    EXPECT_EQ(Reach(5), Vector3());
}

TEST_F(ShakeTest, DampingStillsAHitBeforeItsEnd) {
    Run(R"("$type": "ShakeObjectHit", "amplitude": 0.5, "period": 0.1, "duration": 9, "damper": 1)");
    // The hit would last 540 frames, so stillness after 60 can only come from the damper.
    EXPECT_GT(Reach(60).x, 0);
    EXPECT_LT(Reach(10).x, 1e-4f);
}

TEST(DissolveTest, RunsToExactlyItsEndEitherWayAndInNoTime) {
    for (const auto& [reverse, duration] : {std::pair{false, 1.0f}, {true, 1.0f}, {false, 0.0f}}) {
        Testing::RoomWorld world;
        world.LoadObjects(fmt::format(R"({{ "name": "Card", "$id": "card", "components": [{{ "$type": "Box" }},
            {{ "$type": "DissolveBehaviour", "meshRenderer": {{ "$ref": "card" }}, "reverse": {} }},
            {{ "$type": "ZScriptObject", "script": [
              {{ "$type": "DissolveCard", "dissolveBehaviour": {{ "$ref": "card" }}, "duration": {} }}] }}] }})",
                                      reverse, duration));
        const Engine::Material& material = world.Get<Engine::Renderer>("Card").GetMaterial();
        // The starting amount is already applied once the level has loaded, before the first step;
        // a reversed card starts fully dissolved.
        EXPECT_EQ(material.dissolve, reverse ? 1 : 0);
        world.Step(15);
        // Fifteen frames are a quarter of the 1 s run, and the tolerance of 0.03 allows for a
        // little under two frames. With no duration the end is reached by now.
        EXPECT_NEAR(material.dissolve, duration == 0 ? 1 : reverse ? 0.75f : 0.25f, 0.03f);
        world.Step(50);
        EXPECT_EQ(material.dissolve, reverse ? 0 : 1);
    }
}

// 0.11 s is not a whole number of frames, so the last frame of the run passes the end before the end value settles it.
TEST(DissolveTest, PassesItsEndInTheLastFrameOfTheRunAndThenSettles) {
    for (const bool reverse : {false, true}) {
        Testing::RoomWorld world;
        world.LoadObjects(fmt::format(R"({{ "name": "Card", "$id": "card", "components": [{{ "$type": "Box" }},
            {{ "$type": "DissolveBehaviour", "meshRenderer": {{ "$ref": "card" }}, "reverse": {} }},
            {{ "$type": "ZScriptObject", "script": [
              {{ "$type": "DissolveCard", "dissolveBehaviour": {{ "$ref": "card" }}, "duration": 0.11 }}] }}] }})",
                                      reverse));
        const Engine::Material& material = world.Get<Engine::Renderer>("Card").GetMaterial();
        std::vector<float> shown;
        for (int frame = 0; frame < 20; ++frame) {
            world.Step();
            shown.push_back(material.dissolve);
        }
        // Passing the end means going above 1 when dissolving and below 0 in reverse.
        const auto past = std::ranges::find_if(shown, [&](float amount) { return reverse ? amount < 0 : amount > 1; });
        ASSERT_NE(past, shown.end()) << "never passed its end";
        // 0.11 s is 6.6 frames, so the seventh shows 7 / 6.6, about 1.06, or about -0.06 in
        // reverse. The frame after it must hold the exact end value.
        EXPECT_NEAR(*past, reverse ? 1 - 7.0f / 6.6f : 7.0f / 6.6f, 0.01f);
        EXPECT_EQ(*std::next(past), reverse ? 0 : 1);
        EXPECT_EQ(shown.back(), reverse ? 0 : 1);
    }
}

}
}
