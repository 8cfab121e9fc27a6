/*
 * Checks the coin panel, the store and the offer to turn spare keys into coins by playing the
 * running game. A test sets the balance through the energy manager, visits a menu or level, and
 * compares the text on screen with a balance read beforehand. The panel outlives scenes and shows
 * as long as one request for it stands, so several tests leave the scene to see that requests are
 * withdrawn.
 */
#include "MenuTest.h"
#include "OstrelScript/IAdmobProvider.h"
#include "Porvan/Energy/CurrencyPanels.h"
#include "Porvan/Menu/IStoreBehaviour.h"

namespace {

using namespace Porvan::Energy;

struct CoinsTest : Testing::MenuTest {
    ICurrencyUIBehaviour& Panel() { return Service<ICurrencyUIBehaviour>(); }
    int Shown() { return std::stoi(TextOf("Coins/Panel/Value")); }
    float Scale() { return game.Object("Coins/Panel").GetTransform().LocalScale().x; }
    // ChangeKeys takes a difference, so from 30 keys a target of 10 passes -20.
    void SetKeys(int keys) { Energy().ChangeKeys(keys - Energy().Keys()); }
    void LeaveScene() {
        game.Load("[]");
        game.Step();
    }
    void StartAds() {
        Service<Porvan::Ads::IAdmobProvider>().Initialize({});
        game.Step(10);
    }
};

TEST_F(CoinsTest, ThePanelShowsWhileAnythingAsksAndTheNewestRequestDecidesThePlus) {
    Panel().PushShow(true, CurrencyStack::ShowCoins);
    Panel().PushShow(false, CurrencyStack::Store);
    Panel().PushShow(true, CurrencyStack::ShowCoins);
    EXPECT_TRUE(game.HasLogged("STACK: (True, ShowCoins); (False, Store); (True, ShowCoins)"));

    // Daily has no request here, so this pop may only log and must leave the three in place.
    Panel().Pop(CurrencyStack::Daily);
    EXPECT_TRUE(game.HasLogged("Pop from Daily, pooped Store  isEqual: False"));
    // Of the two ShowCoins requests the older goes first. That leaves Store below ShowCoins, whose
    // true still gives the plus; the next pop leaves Store alone, without it.
    Panel().Pop(CurrencyStack::ShowCoins);
    EXPECT_TRUE(Shows("Coins/Panel/Plus"));
    Panel().Pop(CurrencyStack::ShowCoins);
    EXPECT_TRUE(Shows("Coins/Panel") && !Shows("Coins/Panel/Plus"));
    Panel().Pop(CurrencyStack::Store);
    EXPECT_FALSE(Shows("Coins/Panel"));
}

TEST_F(CoinsTest, ChangesCountUpOnScreenAndAreThereAtOnceAfterBeingHidden) {
    const int start = Energy().Coins();
    Panel().PushShow(true, CurrencyStack::ShowCoins);
    Energy().ChangeCoins(20);
    // The count runs evenly for two seconds: 0.25 s of it gives 20 / 8 = 2.5, shown as 2. The
    // swelling peaks halfway, at 1.15.
    game.Step(1, 0.25f);
    EXPECT_EQ(Shown(), start + 2);
    game.Step(3, 0.25f);
    EXPECT_EQ(Shown(), start + 10);
    EXPECT_FLOAT_EQ(Scale(), 1.15f);
    game.Step(4, 0.25f);
    EXPECT_EQ(Shown(), start + 20);
    EXPECT_EQ(Scale(), 1);

    Energy().ChangeCoins(100);
    game.Step(30);
    Panel().Pop(CurrencyStack::ShowCoins);
    Energy().ChangeCoins(5);
    Panel().PushShow(true, CurrencyStack::ShowCoins);
    game.Step();
    // 20 + 100 + 5, after a single step: a change made while hidden isn't counted up.
    EXPECT_EQ(Shown(), start + 125);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(CoinsTest, TheStorePaysWhatItOffers) {
    StartAds();
    VisitBareMenu();
    const int coins = Energy().Coins();
    hand.Tap("OpenStore");
    EXPECT_FALSE(Shows("KeysOffer") || Shows("WatchKeys") || Shows("Coins/Panel/Plus"));
    WatchAd("WatchCoins");
    EXPECT_EQ(Shown(), coins + std::stoi(TextOf("CoinsOffer/Amount/Number")));

    SetKeys(10);
    Service<Porvan::Menu::IStoreBehaviour>().OpenStoreKeys();
    EXPECT_FALSE(Shows("CoinsOffer") || Shows("WatchCoins"));
    EXPECT_EQ(TextOf("KeysOffer/Keys"), "10/50");
    game.Photograph("keysStore");
    WatchAd("WatchKeys");
    EXPECT_EQ(TextOf("KeysOffer/Keys"), "15/50");

    // Opened twice, it still closes once.
    hand.Tap("Store/Screen/Panel/Close");
    EXPECT_TRUE(Shows("Coins/Panel/Plus"));
    // Back quits only from the bare menu, so one close was enough for both openings.
    hand.Back();
    EXPECT_TRUE(game.App().IsQuitRequested());
}

TEST_F(CoinsTest, ThePlusOpensTheStoreOfEachSceneAndAStoreLeftOpenLetsGoOfThePanel) {
    VisitBareMenu();
    hand.Tap("Coins/Panel/Plus");
    EXPECT_TRUE(Shows("WatchCoins"));

    game.PlayLevel("TwoRooms");
    hand.Tap("Coins/Panel/Plus");
    EXPECT_TRUE(Shows("WatchCoins"));
    LeaveScene();
    EXPECT_FALSE(Shows("Coins/Panel"));
}

TEST_F(CoinsTest, KeysOverTheLimitAreOfferedForCoins) {
    SetKeys(50);
    VisitBareMenu();
    EXPECT_FALSE(Shows("KeysToCoins"));

    SetKeys(57);
    // The first visit used up the daily reward, so nothing lies over the offer: 57 - 50 = 7 keys,
    // at 20 coins each 140.
    VisitMenu();
    EXPECT_EQ(TextOf("Offer/Keys/Number"), "7");
    EXPECT_EQ(TextOf("Offer/Coins/Number"), "140");
    game.Photograph("keysToCoins");
    LeaveScene();
    EXPECT_FALSE(Shows("Coins/Panel"));

    const int coins = Energy().Coins();
    VisitMenu();
    hand.Tap("KeysToCoins/Panel/Ok");
    EXPECT_FALSE(Shows("KeysToCoins"));
    EXPECT_EQ(Energy().Keys(), 50);
    EXPECT_TRUE(game.HasLogged("ConvertedKeysToCoins keysToConvert=7"));
    // The count outlasts the scene, and then lets the panel go.
    LeaveScene();
    EXPECT_TRUE(Shows("Coins/Panel"));
    game.StepSeconds(2);
    EXPECT_EQ(Shown(), coins + 140);
    EXPECT_FALSE(Shows("Coins/Panel"));
}

TEST_F(CoinsTest, TheMenusWorkInAProjectThatHidesTheCoins) {
    // Must precede SetKeys, which builds the project and thereby reads the flag.
    SwitchOn("hideCoins");
    SetKeys(51);
    VisitBareMenu();
    hand.Tap("KeysToCoins/Panel/Ok");
    hand.Tap("OpenStore");

    EXPECT_EQ(Energy().Keys(), 50);
    EXPECT_TRUE(game.HasLogged("EmptyCurrencyUI PUSH"));
    EXPECT_EQ(game.TryObject("Coins/Panel"), nullptr);
}

}
