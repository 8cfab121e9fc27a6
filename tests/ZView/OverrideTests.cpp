/*
 * Checks which controls the player has while overrides are pushed and popped. Controls turns the
 * state of taps, turning and the arrow into a short text, and the tests compare it after a Step,
 * since requests are applied once per frame. The tests cover nesting, saving, the other switches
 * that can block a tap, and the back arrow.
 */
#include "Engine/Input/InputActions.h"
#include "Engine/UI/Pointer/Raycasters.h"
#include "OstrelScript/IInputBehaviour.h"
#include "OstrelScript/Overrides/IOverridesManager.h"
#include "ViewWorld.h"

using namespace Testing;
using OstrelScript::Overrides::IOverridesManager;
using OstrelScript::Overrides::OverridesData;

namespace {

bool TakesTaps(ViewWorld& world) {
    return world.Get<Engine::PhysicsRaycaster>("Main Camera").IsEnabled();
}

/// The controls that the player has.
std::string Controls(ViewWorld& world) {
    // The words keep their trailing spaces, so a player who can only turn gives "turn " and not
    // "turn".
    const bool turns = world.Resolve<Engine::InputActionAsset>().GetActionMap("SwipeContact").IsEnabled();
    return std::string(TakesTaps(world) ? "tap " : "") + (turns ? "turn " : "") +
           (world.Object("Arrow").IsActiveSelf() ? "arrow" : "");
}

TEST(Overrides, NestAndApplyInTheOrderRequested) {
    // A frame is a word: D disables all, I the input alone, and - pops.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"D", ""},    {"D -", "tap turn arrow"},    {"D-", "tap turn arrow"},    {"I D -", "arrow"},
        {"I -D", ""}, {"I -D -", "tap turn arrow"}, {"ID --", "tap turn arrow"}, {"DI", "arrow"},
        {"--D", ""},
    };
    for (const auto& [requests, expected] : cases) {
        ViewWorld world;
        // The arrow shows only in a close-up, so without this it would be missing from every
        // result.
        world.Enter({"Cabinet"});
        auto& overrides = world.Resolve<IOverridesManager>();
        // The added space ends the last word and so gives it its frame too.
        for (const char request : requests + " ") {
            if (request == ' ')
                world.Step();
            else if (request == '-')
                overrides.Pop();
            else
                overrides.Push(request == 'D' ? OverridesData::DisableAll() : OverridesData{.input = false});
        }
        EXPECT_EQ(Controls(world), expected) << requests;
    }
}

TEST(Overrides, ComeBackFromASaveWithTheirStacks) {
    ViewWorld world;
    world.Enter({"Cabinet"});
    world.Resolve<IOverridesManager>().Push({.input = false});
    world.Resolve<IOverridesManager>().Push(OverridesData::DisableAll());
    world.Step();
    const std::string save = world.Snapshot();

    world.Open();
    world.Restore(save);
    // Each round checks and then pops, which walks down the restored stack: D on top, then I, then
    // nothing. A save of the topmost entry alone would fail in the second round.
    for (const char* expected : {"", "arrow", "tap turn arrow"}) {
        world.Step();
        EXPECT_EQ(Controls(world), expected);
        world.Resolve<IOverridesManager>().Pop();
    }
}

TEST(Overrides, TapsNeedEverySwitchOn) {
    ViewWorld world;
    auto& input = world.Resolve<OstrelScript::IInputBehaviour>();
    input.DisableRaycaster();
    EXPECT_FALSE(TakesTaps(world));
    world.Resolve<IOverridesManager>().Push({.input = false});
    world.Step();
    // The raycaster is allowed again, but the override still forbids input, so taps stay off.
    input.EnableRaycaster();
    EXPECT_FALSE(TakesTaps(world));
    world.Resolve<IOverridesManager>().Pop();
    input.SetActiveClickAction(false);
    world.Step();
    // The pop has taken effect in this frame, while the click switch set just before it only shows
    // in the next.
    EXPECT_TRUE(TakesTaps(world));
    world.Step();
    EXPECT_EQ(Controls(world), "turn ");
}

TEST(BackArrow, DoesNothingWhileInertButAnswersTheKeyWhileHidden) {
    ViewWorld world;
    world.Enter({"Cabinet"});
    world.Resolve<IOverridesManager>().PushBackButton(false);
    world.StepSeconds(0.3f);
    world.hand.Tap("Arrow");
    world.Settle();
    // The arrow is still there and receives the tap, but it only logs and the close-up stays open.
    EXPECT_TRUE(world.HasLogged("BackUI::OnBackClick: isInteractable is false"));
    EXPECT_TRUE(world.Status().isInCloseup);

    world.Resolve<IOverridesManager>().Push({.backButton = false});
    world.Step();
    // The arrow is now hidden, yet the key must still lead out, or the player could be stuck in
    // the close-up.
    world.hand.Back();
    world.Settle();
    world.ExpectRoomView("Study", 0);
}

}
