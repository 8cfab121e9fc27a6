/*
 * Drives the ad provider through a service link whose calls can be told to fail or to answer late,
 * and judges it by what the player gains: coins, keys, a shown hint or a loaded level. The fixture
 * loads the project without entering a level. A test first sets how the link behaves, then
 * initializes the provider, steps the game so that answers can arrive, and only then shows an ad.
 */
#include "OstrelScript/Hints/IHintView.h"
#include "OstrelScript/IAdmobProvider.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Platform/Services/ServiceLink.h"
#include "Porvan/Ads/AdRewardProviderBehaviour.h"
#include "support/Game.h"

namespace {

using Porvan::Ads::IAdmobProvider;

struct AdTest : testing::Test {
    AdTest() { game.LoadProject(); }

    IAdmobProvider& Ads() { return game.Resolve<IAdmobProvider>(); }
    Porvan::Energy::IEnergyManager& Energy() { return game.Resolve<Porvan::Energy::IEnergyManager>(); }
    Platform::ServiceLink& Link() { return game.Resolve<Platform::ServiceLink>(); }

    // Initializes with an empty callback, for tests that need the service up but not its answer.
    // The ten frames let the first loads arrive, so an ad can be shown right after.
    void Start() {
        Ads().Initialize({});
        game.Step(10);
    }
    // Shows one placement and closes it after the given seconds. The default of 6 is long enough
    // to earn the reward, while 1 is not, as the coin cases below show.
    void Watch(void (IAdmobProvider::*show)(), float seconds = 6) {
        (Ads().*show)();
        game.StepSeconds(seconds);
        game.hand.Tap("AdPlacard/Page/Close");
        game.Step(10);
    }

    Testing::Game game;
};

TEST_F(AdTest, WithoutTheServiceNoRewardIsOfferedAndNothingIsWaitedFor) {
    // Must be set before Initialize, which is the call it makes fail.
    Link().Set("Ads.Initialize", {.fails = true});
    bool answered = false;
    Ads().Initialize([&] { answered = true; });
    game.Step(10);
    EXPECT_TRUE(answered);

    const int coins = Energy().Coins();
    EXPECT_FALSE(Ads().RewardedCoinsIsReady());
    // Shown although it is not ready: the call has to be harmless and leave the coins as they
    // were.
    Ads().ShowRewCoins();
    game.Step();
    EXPECT_EQ(Energy().Coins(), coins);
    // No frame passes between the call and the check, so the task must come back already finished,
    // or the end of a level would hang on it.
    EXPECT_TRUE(Ads().ShowIntAfterLevelAsync().IsDone());
    EXPECT_TRUE(game.HasLogged("Showing fake interstitial ad."));
}

TEST_F(AdTest, EachPlacementGivesItsOwnRewardOnceAndOnlyWhenWatchedToTheEnd) {
    // Counts the requests to show a hint, so that the hint reward can be measured like coins and
    // keys.
    struct Hints final : Engine::Component, Porvan::Hints::IHintViewController {
        void ShowCurrentHint() override { ++shown; }
        int shown = 0;
    };
    const auto& hints = game.GetScene().CreateObject("Hints").AddComponent<Hints>();
    // Names what grew during one ad. The names are joined, so a placement that paid twice over
    // would read "coinskeys" and fail the comparison.
    const auto gainFrom = [&](void (IAdmobProvider::*show)(), float seconds = 6) {
        const std::array before{Energy().Coins(), Energy().Keys(), hints.shown};
        Watch(show, seconds);
        return fmt::format("{}{}{}", Energy().Coins() > before[0] ? "coins" : "",
                           Energy().Keys() > before[1] ? "keys" : "", hints.shown > before[2] ? "hint" : "");
    };
    Start();

    EXPECT_EQ(gainFrom(&IAdmobProvider::ShowRewCoins), "coins");
    EXPECT_EQ(gainFrom(&IAdmobProvider::ShowRewCoins, 1), "");
    EXPECT_EQ(gainFrom(&IAdmobProvider::ShowRewHint), "hint");
    EXPECT_EQ(gainFrom(&IAdmobProvider::ShowRewKey), "keys");
    EXPECT_EQ(gainFrom(&IAdmobProvider::ShowRewAfterLevelCoins), "coins");
    // One hint over the whole run, so none of the other placements asked for one in passing.
    EXPECT_EQ(hints.shown, 1);
}

TEST_F(AdTest, ThePlayRewardLoadsTheSelectedLevelAfresh) {
    OstrelScript::Services::LevelAsset level;
    level.sceneName = "TwoRooms";
    // The reward carries no level of its own; it loads whatever is selected here, so this has to
    // be set before the ad ends.
    game.Resolve<Porvan::Ads::AdRewards>().selectedLevel = level;
    Start();
    Watch(&IAdmobProvider::ShowRewPlay);
    game.WaitForScene("TwoRooms");
    EXPECT_TRUE(game.HasLogged("payload: (TwoRooms, False)"));
}

TEST_F(AdTest, FailedLoadsAreRetriedAndAnAdThatCannotOpenIsNotWaitedFor) {
    Link().Set("Ads.Load", {.fails = true});
    Start();
    EXPECT_FALSE(Ads().RewardedHintIsReady());
    EXPECT_TRUE(Ads().ShowIntAfterLevelAsync().IsDone());

    Link().Set("Ads.Load", {});
    // Nothing calls Initialize again: once the link recovers, the provider's own retry has to
    // bring the ad.
    game.WaitFor("an ad", [&] { return Ads().RewardedHintIsReady(); });
    Link().Set("Ads.Show", {.fails = true});
    // Here an ad is loaded but cannot open, so the task starts unfinished or not, and the failure
    // has to complete it within the limit of 1.
    const Engine::Task<> shown = Ads().ShowIntAfterLevelAsync();
    game.WaitFor("the failure", [&] { return shown.IsDone(); }, 1);
    EXPECT_TRUE(game.HasLogged("Interstitial ad failed to open with error code: "));
}

TEST_F(AdTest, TheServiceStartsOnceHoweverOftenItIsAsked) {
    // The delay keeps the first start pending, so that the second request arrives in the middle of
    // it. Both callbacks are kept and answered together.
    Link().Set("Ads.Initialize", {.delay = 1});
    int answered = 0;
    Ads().Initialize([&] { ++answered; });
    Ads().Initialize([&] { ++answered; });
    game.Step(10);
    EXPECT_EQ(answered, 0);
    game.WaitFor("the service", [&] { return answered == 2; }, 2);

    // Once the service is up a request is answered inside the call, with no frame stepped before
    // the check.
    Ads().Initialize([&] { ++answered; });
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(
        std::ranges::count_if(game.Messages(),
                              [](const std::string& message) { return message.starts_with("[Ads] Initializing"); }),
        1);
}

}
