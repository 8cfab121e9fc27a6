/*
 * Tests curves by themselves, then clips played by an AnimationPlayer in a small test world. The
 * fixture writes each clip as JSON content and loads it through the assets, so reading a clip is
 * tested along with playing it. Most tests step some frames and compare the chest's x with a value
 * worked out by hand. A plain step is a sixtieth of a second, so Step(30) is half a second.
 */
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Serialization/GraphSerializer.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "support/AllocationCounter.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Checks each interpolation before the first key, between keys, on a key and after the last one.
// At 1.25, a quarter of the way from 0 to 10, a plain ease with flat ends would give 1.5625. The
// expected 1.54 means that the smooth curve already leans towards the next key, and the tolerance
// of 0.01 tells the two apart.
TEST(AnimationCurve, PassesThroughItsKeysAndHoldsItsEnds) {
    const std::vector<AnimationCurve::Key> keys{{1, 0}, {2, 10}, {4, 10.5}};
    const std::pair<Interpolation, float> cases[] = {
        {Interpolation::Linear, 2.5f}, {Interpolation::Step, 0}, {Interpolation::Smooth, 1.54f}};
    for (const auto& [interpolation, early] : cases) {
        const AnimationCurve curve(keys, interpolation);
        EXPECT_EQ(curve.Evaluate(0), 0);
        EXPECT_NEAR(curve.Evaluate(1.25f), early, 0.01);
        EXPECT_EQ(curve.Evaluate(2), 10);
        EXPECT_EQ(curve.Evaluate(9), 10.5);
        // The steep rise to 10 is followed by a gentle one to 10.5. A curve that carried its speed
        // through the middle key would shoot above the last value.
        for (float time = 2; time < 4; time += 0.1f)
            EXPECT_LE(curve.Evaluate(time), 10.5);
    }
    // The line runs from 0 at time 0 to 1 at time 2, so it is at 0.25 after 0.5.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 1).Evaluate(0.5f), 0.25f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    // Two keys may not share a time, and a key may not lack its value.
    EXPECT_THROW(AnimationCurve({{1, 0}, {1, 1}}), Error);
    EXPECT_THROW(AnimationCurve({{0, 0}, {1}}), Error);
}

// Holds a chest with the player and, below it, a lid with a renderer and a canvas group for tracks
// to drive. The lid starts at (1, 2, 3), so a track that touches the wrong axis shows.
struct AnimationTest : testing::Test, Testing::TestWorld {
    AnimationTest() {
        Load(R"([{"name": "Chest", "components": [{"$type": "AnimationPlayer"}], "children": [
            {"name": "Lid", "position": [1, 2, 3], "components": [{"$type": "Box"}, {"$type": "CanvasGroup"}]}]}])");
        player = Get<AnimationPlayer>("Chest");
    }

    // Takes the inside of the track list, one or more JSON objects parted by commas. The counter
    // gives each clip its own path, so two clips in one test never share a file.
    Handle<AnimationClip> Clip(std::string_view tracks, bool loop = false) {
        const std::string path = fmt::format("clips/test{}", clipCount++);
        AddContent(path + ".json",
                   fmt::format(R"({{"$type": "AnimationClip", "loop": {}, "tracks": [{}]}})", loop, tracks));
        return Resolve<Assets>().Load<AnimationClip>(path);
    }

    /// Moves the chest along x, evenly, for one second.
    Handle<AnimationClip> Slide(float from, float to, bool loop = false) {
        return Clip(
            fmt::format(R"({{"property": "position.x", "interpolation": "Linear", "keys": [[0, {}], [1, {}]]}})", from,
                        to),
            loop);
    }

    float X() { return player->GetTransform().LocalPosition().x; }

    Handle<AnimationPlayer> player;
    int clipCount = 0;
};

TEST_F(AnimationTest, TracksDriveTransformsFlagsFieldsAndMaterials) {
    const auto clip = Clip(R"(
        {"path": "Lid", "property": "position.y", "keys": [[0, 0], [2, 8]]},
        {"path": "Lid", "property": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 400, 0]]},
        {"path": "Lid", "property": "scale", "keys": [[0, 1], [2, 3]]},
        {"path": "Lid", "property": "active", "interpolation": "Step", "keys": [[0, 1], [1.5, 0]]},
        {"path": "Lid", "property": "CanvasGroup.alpha", "keys": [[0, 1], [2, 0]]},
        {"path": "Lid", "property": "material._DissolveAmount", "keys": [[0, 0], [2, 1]]},
        {"path": "Lid", "property": "material._BaseColor", "keys": [[0, 1, 0, 0, 1], [2, 0, 0, 1, 1]]})");
    SceneObject& lid = Object("Lid");
    // Time 1 is halfway through the clip. The pose must be there without a step: y is 4 between 0
    // and 8, while x and z keep the values the lid was loaded with.
    player->Play(clip)->SetTime(1);
    EXPECT_EQ(lid.GetTransform().LocalPosition(), Vector3(1, 4, 3));
    // The turn of 400 degrees is not cut to 40, which would give 20 here instead of 200.
    EXPECT_NEAR(lid.GetTransform().LocalEulerAngles().y, 200, 0.01);
    EXPECT_EQ(lid.GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(Get<CanvasGroup>("Lid").Alpha(), 0.5f);
    EXPECT_EQ(Get<Renderer>("Lid").GetMaterial().dissolve, 0.5f);
    EXPECT_EQ(Get<Renderer>("Lid").GetMaterial().color, (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(lid.IsActiveSelf());

    // Brings the clip to 1.6, just past the step key at 1.5 that switches the lid off.
    StepSeconds(0.6f);
    EXPECT_FALSE(lid.IsActiveSelf());
    // The tracks lose their target in the middle of the clip; the clip must still run to its end
    // at 2.
    lid.Destroy();
    StepSeconds(0.5f);
    EXPECT_EQ(player->CurrentState()->NormalizedTime(), 1);
}

TEST_F(AnimationTest, OneAngleCanTurnPastTheVertical) {
    player->Play(Clip(R"({"property": "rotation.x", "keys": [[0, 0], [1, 150]]})"));
    StepSeconds(1.1f);
    // Compares rotations rather than angles, since a turn about x past 90 degrees can be read back
    // as other angles for the same rotation.
    EXPECT_LT(Angle(player->GetTransform().LocalRotation(), AngleAxis(150, Right)), 0.1f);
}

TEST_F(AnimationTest, AClipGoesOnUnlessRestartedAndThenLeavesTheObjectAlone) {
    const auto clip = Slide(2, 4);
    const auto state = player->Play(clip);
    EXPECT_EQ(X(), 2);
    Step(30);
    // Playing the clip that already runs returns the same state and leaves x at 3, halfway from 2
    // to 4, instead of going back to 2.
    EXPECT_EQ(player->Play(clip), state);
    EXPECT_NEAR(X(), 3, 1e-4);
    {
        // The 40 steps cross the end of the clip, 30 steps away, so neither playing nor ending may
        // allocate.
        const Testing::AllocationCounter allocations;
        Step(40);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_EQ(X(), 4);

    // Once the clip has ended the player no longer writes the position, so a value set from
    // outside stays.
    player->GetTransform().SetLocalPosition({});
    Step();
    EXPECT_EQ(X(), 0);
    player->PlayFromStart(clip);
    // Starting afresh ends the old state, and the handle to it becomes empty.
    EXPECT_FALSE(state);
    Step(15);
    // A quarter of the way from 2 to 4 is 2.5. Stopping keeps that pose rather than restoring an
    // earlier one.
    player->Stop();
    Step(15);
    EXPECT_NEAR(X(), 2.5, 1e-4);
    EXPECT_FALSE(player->CurrentState());
}

TEST_F(AnimationTest, ATransitionFadesInAndItsEndEventMayPlayTheNextClip) {
    const auto idle = Slide(0, 1, true);
    int ends = 0;
    // A fade of 0.25 seconds at double speed: the clip of one second lasts 0.5.
    const auto state = player->Play({Slide(10, 10), 0.25f, 2}, [&] {
        ++ends;
        player->Play(idle);
    });
    EXPECT_EQ(state->Duration(), 0.5f);
    // Three frames are 0.05 seconds, a fifth of the fade, so x has gone a fifth of the way from 0
    // to 10.
    Step(3);
    EXPECT_NEAR(X(), 2, 1e-4);
    // Frame 29 is the last one before the end at frame 30, so the event must not have come yet.
    Step(26);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(ends, 0);

    // One step reaches the end and starts the loop, and 90 more take it through one and a half
    // rounds. The tolerance of 0.02 leaves room for one frame.
    Step(1 + 90);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(X(), 0.5, 0.02);
    EXPECT_NEAR(player->CurrentState()->NormalizedTime(), 1.5, 0.02);
}

TEST_F(AnimationTest, AGraphPausedFromAnUpdateAfterTheDurationShowsTheLastPose) {
    // Calls the player from another object's update, in the middle of a frame.
    struct Timer final : Component {
        void OnUpdate() override { tick(); }
        std::function<void()> tick;
    };
    const auto clip = Slide(0, 1);
    int frames = 0;
    Object("Lid").AddComponent<Timer>().tick = [&] {
        if (++frames == 1 || frames == 10)
            player->PlayFromStart(clip);
        if (frames == 4 || frames == 10)
            player->PauseGraph();
        if (frames == 9)
            player->UnpauseGraph();
    };
    // The clip starts in frame 1 and is paused in frame 4, when four steps of 0.25 have used up
    // its second. It must show its end, not the pose of a frame before.
    Step(8, 0.25f);
    EXPECT_EQ(X(), 1);
    // Frame 10 restarts the clip and pauses it in the same update, so the first pose stays until
    // the graph goes on.
    Step(4, 0.25f);
    EXPECT_EQ(X(), 0);
    player->UnpauseGraph();
    Step(1, 0.25f);
    EXPECT_EQ(X(), 0.25f);
}

// A clip with an end reaches it on an inactive object, while a looping one waits at its first pose
// and begins to move only once the object is active.
TEST_F(AnimationTest, OnAnInactiveObjectOnlyAClipWithAnEndRunsOn) {
    player->Owner().SetActive(false);
    player->Play(Slide(0, 1));
    StepSeconds(1.1f);
    EXPECT_EQ(X(), 1);

    player->Play(Slide(0, 1, true));
    Step(30);
    EXPECT_EQ(X(), 0);
    player->Owner().SetActive(true);
    Step(30);
    EXPECT_NEAR(X(), 0.5, 1e-4);
}

TEST_F(AnimationTest, AClipWrittenInPlacePlaysByItself) {
    Load(R"([{"name": "Moth", "components": [{"$type": "AnimationPlayer", "autoPlay":
        {"loop": true, "tracks": [{"property": "position.y", "keys": [[0, 0], [0.5, 1], [1, 0]]}]}}]}])");
    // The 90 frames are 1.5 seconds, halfway through the second round, where y peaks at 1. Without
    // the loop it would rest at 0.
    Step(90);
    EXPECT_NEAR(Object("Moth").GetTransform().Position().y, 1, 1e-3);
}

TEST_F(AnimationTest, ATransitionWithAClipWrittenInPlaceSurvivesASave) {
    const auto& serializer = Resolve<GraphSerializer>();
    const auto authored = serializer.Read<ClipTransition>(
        R"({"speed": 2, "clip": {"tracks": [{"property": "position.x", "keys": [[0, 0], [1, 6]]}]}})", {});
    // Writes the transition out and reads it back before playing. A quarter of a second at speed 2
    // gives half of 6; had the speed been lost, x would be 1.5.
    player->Play(serializer.Read<ClipTransition>(serializer.Write(authored, {}), {}));
    Step(15);
    EXPECT_NEAR(X(), 3, 1e-3);
}

// Each case is one faulty track, and its error must hold both the clip's path and the words beside
// it. A scale may be given as one number or as three, but all keys of a track must agree.
TEST_F(AnimationTest, MistakesNameTheClipAndWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"path": "Lad", "property": "scale", "keys": [[0, 1]]})", "no object \"Lad\""},
        {R"({"property": "size", "keys": [[0, 1]]})", "expected position"},
        {R"({"property": "Light.intensity", "keys": [[0, 1]]})", "no component \"Light\""},
        {R"({"path": "Lid", "property": "CanvasGroup.alfa", "keys": [[0, 1]]})", "no field \"alfa\""},
        {R"({"property": "AnimationPlayer.autoPlay", "keys": [[0, 1]]})", "can be animated"},
        {R"({"property": "position", "keys": [[0, 1, 2]]})", "expected 3 numbers"},
        {R"({"property": "position.w", "keys": [[0, 1]]})", "only 3 numbers"},
        {R"({"property": "scale", "keys": [[0, 1], [1, 1, 1, 1]]})", "keys of one length"},
        {R"({"property": "scale", "keys": [[1, 1], [0, 2]]})", "must be later"},
    };
    for (const auto& [track, message] : cases)
        EXPECT_THAT([&] { player->Play(Clip(track)); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("clips/test"), HasSubstr(message))));
    // A transition without a clip is refused as well.
    EXPECT_THROW(player->Play(ClipTransition()), Error);
}

}
}
