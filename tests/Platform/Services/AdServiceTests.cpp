#include "Engine/Core/Time.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Services/IAdService.h"
#include "Engine/UI/Widgets/Text.h"
#include "Platform/Services/ServiceLink.h"
#include "Platform/Services/ServiceScreens.h"
#include "support/Hand.h"
#include "support/TestWorld.h"

namespace Platform {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The members are destroyed in reverse order, so the subscriptions go before the list they write
// to and before the world that owns the ads.
struct AdServiceTest : testing::Test {
    AdServiceTest() {
        ads.Initialize({});
        for (IAdUnit* unit : {&ads.Interstitial(), &ads.Rewarded()}) {
            Note(unit->OnLoadFailed, "load failed");
            Note(unit->OnOpened, "opened");
            Note(unit->OnOpenFailed, "open failed");
            Note(unit->OnRewardEarned, "earned");
            Note(unit->OnClosed, "closed");
            // Loading comes after subscribing, so that a failed load would show up in the first
            // list a test takes. The two steps below let both loads finish.
            unit->Load();
        }
        world.Step(2);
    }

    template <class... Args>
    void Note(Event<Args...>& event, const char* name) {
        // The arguments of the event are dropped. The name is kept as a pointer, which suits the
        // string literals passed here.
        subscriptions.push_back(event.Subscribe([this, name](Args...) { events.emplace_back(name); }));
    }

    /// The events since the last call.
    std::vector<std::string> After(float seconds) {
        world.StepSeconds(seconds);
        return std::exchange(events, {});
    }

    Testing::TestWorld world;
    Testing::Hand hand{world};
    IAdService& ads = world.Resolve<IAdService>();
    std::vector<std::string> events;
    Subscriptions subscriptions;
};

TEST_F(AdServiceTest, OnlyAnAdWatchedToItsEndEarnsTheReward) {
    ads.Rewarded().Show("rewHint");
    // Half a second is left, which the countdown rounds up to 1. Closing now gives no reward.
    EXPECT_THAT(After(ServiceScreens::RewardedSeconds - 0.5f), ElementsAre("opened"));
    EXPECT_EQ(world.Get<Text>("Page/Countdown").GetText(), "Reward in 1");
    hand.Tap("Page/Close");
    EXPECT_THAT(After(1), ElementsAre("closed"));
    // A shown ad is used up even when it was closed early, so it has to be loaded again before the
    // next show.
    EXPECT_FALSE(ads.Rewarded().IsLoaded() || world.TryObject("AdPlacard"));

    ads.Rewarded().Load();
    world.Step();
    ads.Rewarded().Show("rewHint");
    // The full time has passed, but the reward is reported only on closing, and before the close
    // itself.
    EXPECT_THAT(After(ServiceScreens::RewardedSeconds + 1), ElementsAre("opened"));
    hand.Tap("Page/Close");
    EXPECT_THAT(After(1), ElementsAre("earned", "closed"));
}

TEST_F(AdServiceTest, AnInterstitialEndsByItselfAndAdmitsNoSecondAd) {
    // With game time stopped the ad must still run out, so its clock cannot follow the time scale.
    world.Resolve<Time>().SetTimeScale(0);
    ads.Interstitial().Show("intAfterLevel");
    // The first ad already holds the screen, so this one fails to open but stays loaded for later.
    ads.Rewarded().Show("rewHint");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(After(ServiceScreens::InterstitialSeconds + 0.5f), ElementsAre("opened", "open failed", "closed"));
    EXPECT_TRUE(ads.Rewarded().IsLoaded());
}

TEST_F(AdServiceTest, TheBackKeyClosesTheAdAndDoesNotReachTheGame) {
    InputActionAsset actions(world.Resolve<InputDevices>(), InputDescription::Parse(R"({"maps": [{"name": "Game",
        "actions": [{"name": "Back"}], "bindings": [{"path": "<Keyboard>/escape", "action": "Back"}]}]})"));
    actions.Enable();
    Note(actions.GetAction("Back").performed, "back");
    ads.Rewarded().Show("rewHint");
    // The ad has to be open before the first press. That press closes it and is kept from the
    // game; the second finds no ad and performs the action, so "back" is heard once.
    world.Step(2);
    hand.Back();
    hand.Back();
    EXPECT_THAT(After(0.1f), ElementsAre("opened", "closed", "back"));
}

TEST_F(AdServiceTest, APlacardThatCannotBeShownFailsToOpenAndLeavesTheGameUsable) {
    // The replacement has a name and nothing else, so the screen lacks the parts it needs. The
    // failed attempt must leave neither a covered input nor a half-built object behind.
    world.AddContent("services/AdPlacard.json", R"({"name": "AdPlacard"})");
    ads.Interstitial().Show("intAfterLevel");
    EXPECT_THAT(After(0.1f), ElementsAre("open failed"));
    EXPECT_FALSE(world.Resolve<InputDevices>().IsCovered() || world.TryObject("AdPlacard"));
}

TEST_F(AdServiceTest, RetriesWaitLongerEachTime) {
    IAdUnit& unit = ads.Interstitial();
    unit.SetRetryWithDelay(true);
    // Each failure asks for a new load at once; the delay set above is what spaces the attempts.
    subscriptions.push_back(unit.OnLoadFailed.Subscribe([&](const std::string&) { unit.Load(); }));
    // The fixture has loaded this unit already, so it is shown and used up first to make the next
    // load a real one.
    unit.Show("intAfterLevel");
    After(4);

    world.Resolve<ServiceLink>().Set("Ads.Load", {.fails = true});
    unit.Load();
    // The failures go on for as long as the link fails, so a count of exactly three in ten seconds
    // pins down the waits between them.
    EXPECT_EQ(After(10).size(), 3);
    world.Resolve<ServiceLink>().Set("Ads.Load", {});
    EXPECT_TRUE(world.StepUntil([&] { return unit.IsLoaded(); }));
}

TEST(AchievementsScreen, MarksWhatIsEarnedAndAddsWhatItDoesNotList) {
    Testing::TestWorld world;
    IGamesService& games = world.Resolve<IGamesService>();
    games.SignIn();
    world.Step(3);
    games.ReportProgress("day7", 100);
    games.ReportProgress("replay", 50);
    games.ReportProgress("unlisted", 100);
    games.ShowAchievements();
    // The second call must not open another screen, because a single tap on the close button has
    // to leave none.
    games.ShowAchievements();
    world.Step(5);
    EXPECT_TRUE(world.Object("day7/Badge/Earned").IsActiveSelf());
    EXPECT_FALSE(world.Object("replay/Badge/Earned").IsActiveSelf());
    // An achievement missing from the list gets an added row, with its identifier as the title.
    EXPECT_EQ(world.Get<Text>("AchievementRow/Words/Title").GetText(), "unlisted");

    Testing::Hand(world).Tap("Page/Close");
    world.Step(2);
    EXPECT_FALSE(world.TryObject("Achievements"));
}

}
}
