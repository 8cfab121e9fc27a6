/*
 * Checks what strokes of a finger and key presses are taken for: a tap, a swipe that turns the
 * room, or a drag that the camera follows. The tests on a ViewWorld play strokes through the whole
 * level and look at where the view comes to rest. The last two use a bare TestWorld and their own
 * GameInput, to watch the swipe manager's calls on a fake view and the callbacks of a listener.
 */
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Overrides/IOverridesManager.h"
#include "Porvan/Input/SwipeInputManager.h"
#include "ViewWorld.h"
#include "ZView/Input/GameInput.h"
#include "support/WorldFakes.h"

using namespace Testing;
using namespace testing;
using namespace Porvan::Input;
using Engine::Vector2;

namespace {

const Vector2 Start{300, 400};

TEST(Touch, TurnsTheRoomByQuickLevelSwipesAndByLongDrags) {
    struct Case {
        const char* name;
        Vector2 way;
        float seconds;
        int view;
    };
    // Two rules meet here. A quick, level stroke turns by one view however short the drag was: 120
    // pixels are only 0.12 of a view. A slow one counts by where it left the camera: 200 pixels
    // fall back to view 0, and 700 are past the middle and go on to 1.
    for (const Case& stroke : {Case{"flick left", {-120, 0}, 0.3f, -1},
                               {"flick right", {120, 40}, 0.3f, 1},
                               {"too short", {45, 0}, 0.1f, 0},
                               {"too steep", {120, 120}, 0.3f, 0},
                               {"slow and short", {200, 0}, 1.5f, 0},
                               {"slow and long", {700, 0}, 1.5f, 1}}) {
        SCOPED_TRACE(stroke.name);
        ViewWorld world;
        world.hand.Press(Start);
        world.hand.MoveTo(Start + stroke.way, stroke.seconds);
        world.Step();
        // While the finger is down the camera follows at 1000 pixels to a view, so -120 pixels
        // show as 3.88.
        EXPECT_NEAR(world.CameraView(), Engine::Repeat(stroke.way.x / 1000, 4), 0.01f);
        world.hand.Release();
        world.Settle();
        world.ExpectRoomView("Study", stroke.view);
    }
}

TEST(Touch, AContactThatLastsOrWandersIsNoTap) {
    // The second case breaks the time limit without moving, the third breaks the distance limit in
    // good time.
    for (const auto& [seconds, pixels, isTap] :
         {std::tuple{0.1f, 5.0f, true}, {0.3f, 0.0f, false}, {0.1f, 14.0f, false}}) {
        ViewWorld world;
        const Vector2 point = world.hand.PointOf("Cabinet");
        world.hand.Press(point);
        world.hand.MoveTo(point + Vector2(pixels, 0), seconds);
        world.hand.Release();
        world.Settle();
        EXPECT_EQ(world.Status().isInCloseup, isTap) << seconds << " s, " << pixels << " pixels";
    }
}

TEST(Touch, ATapBetweenTwoFramesIsNoSwipeFromTheTapBefore) {
    ViewWorld world;
    world.hand.Tap(Start);
    world.Step(2);
    auto& devices = world.Resolve<Engine::InputDevices>();
    // Press and release are fed without a frame between them. Measured from the place of the first
    // tap, the 400 pixels to the side would pass for a swipe.
    devices.FeedPress(Start + Vector2(400, 0));
    devices.FeedRelease(Start + Vector2(400, 0));
    world.Settle();
    world.ExpectRoomView("Study", 0);
}

TEST(Touch, LosingTheInputInMidStrokeEndsTheDragWithoutASwipe) {
    ViewWorld world;
    world.hand.Press({900, 100});
    world.hand.MoveTo({700, 100}, 0.1f);
    // The stroke so far, 200 pixels in 0.1 s, is quick and level enough to turn the room if it
    // ended as a normal release.
    world.Resolve<OstrelScript::Overrides::IOverridesManager>().Push({.input = false});
    world.Settle();
    world.ExpectRoomView("Study", 0);
}

TEST(Touch, TheSwipeOnlyManagerTurnsButNeverDrags) {
    TestWorld world;
    Hand hand{world};
    GameInput input(world.Resolve<Engine::InputDevices>());
    input.SwipeContact.Enable();
    FakeView view;
    const OstrelScript::CameraView::ViewSettings settings;
    SwipeInputManager swipes(input.asset, settings, view, world.Resolve<Engine::Time>());

    hand.Swipe({-300, 0});
    hand.Swipe({0, 300});
    hand.Swipe({300, 0});
    // A swipe to the left turns right and the other way round; the vertical one in between adds no
    // call.
    EXPECT_THAT(view.TakeCalls(), ElementsAre("RotateRight", "RotateLeft"));
}

TEST(GameInput, CallsAListenerOnceForEachPhaseUntilItIsRemoved) {
    struct Listener final : IRotateViewActions {
        void OnLeft(const Engine::InputContext& context) override { left.push_back(context.phase); }
        void OnRight(const Engine::InputContext&) override { ADD_FAILURE(); }
        std::vector<Engine::InputPhase> left;
    } listener;
    TestWorld world;
    GameInput input(world.Resolve<Engine::InputDevices>());
    input.Enable();
    input.RotateView.AddCallbacks(listener);
    // Added twice on purpose: one key press must still give three phases and not six.
    input.RotateView.AddCallbacks(listener);
    Hand(world).PressKey(Engine::Key::LeftArrow);
    input.RotateView.RemoveCallbacks(listener);
    Hand(world).PressKey(Engine::Key::LeftArrow);

    using enum Engine::InputPhase;
    EXPECT_THAT(listener.left, ElementsAre(Started, Performed, Canceled));
    EXPECT_EQ(input.MainScheme().bindingGroup, "Main");
}

}
