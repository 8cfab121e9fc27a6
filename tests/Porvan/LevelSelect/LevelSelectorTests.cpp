/*
 * Follows the player from choosing a room to loading its level, and back again through the
 * sequence after a finished level. The first tests set progress, keys and cards, then check which
 * play button shows, what a tap costs and which level loads. The next enter through Finish, which
 * returns as the sequence begins, and step time to see the buttons, the reward, the glide to the
 * next room and the card reveal. Ads are offered only in tests that call StartAds first. The last
 * test loads a single list entry in place of the level-select scene.
 */
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "LevelSelectWorld.h"
#include "OstrelScript/IAdmobProvider.h"
#include "OstrelScript/IEnergyManager.h"
#include "Porvan/Ads/AdRewardProviderBehaviour.h"
#include "Porvan/Installers/OstrelMenuInstaller.h"
#include "Porvan/LevelSelect/LevelButtons.h"
#include "Porvan/LevelSelect/PlayButtonManager.h"
#include "Porvan/Services/LevelAccess.h"

namespace {

using namespace Porvan::Menu;
using testing::ElementsAre;
using testing::IsEmpty;
using World = Testing::LevelSelectWorld;

// Lists whichever of the play buttons are visible, so comparing with a single name also proves
// that the others are hidden.
World::Names PlayButtons(World& world) {
    return world.Shown("LevelSelect", {"Play", "Continue", "FinalContinue", "FinalAgain", "FinalLocked", "PlayForKeys",
                                       "ReplayForKeys"});
}

World::Names AfterLevelButtons(World& world) {
    return world.Shown("AfterLevel", {"WithAd", "WithCoins", "Onward", "ToMenu"});
}

Porvan::Energy::IEnergyManager& Energy(World& world) {
    return world.Resolve<Porvan::Energy::IEnergyManager>();
}

/// What a button says that it costs or gives.
int Amount(World& world, const std::string& button) {
    // The number is read from the label itself, so the tests follow the content's prices. A label
    // that does not begin with a number makes stoi throw.
    return std::stoi(world.Get<Engine::Text>(button + "/Amount/Number").GetText());
}

void StartAds(World& world) {
    world.Resolve<Porvan::Ads::IAdmobProvider>().Initialize({});
    world.Step(10);
}

// The time before the close button is tapped decides the reward: 6 seconds count as watched to the
// end, 1 second does not.
void WatchAd(World& world, float seconds) {
    world.StepSeconds(seconds);
    world.hand.Tap("AdPlacard/Page/Close");
    world.Step(10);
}

TEST(PlayButtons, EachRoomOffersTheOneThatFitsAndItLoadsThatLevel) {
    enum Also { Nothing, Started, AllCards };
    struct Case {
        int lastFinished;
        int room;
        Also also;
        std::string button;
        // The flag expected in the logged payload. Empty means that there is no button to tap, and
        // the case ends after the visibility checks.
        std::string withSave;
    };
    // A film and the final level have buttons of their own.
    const int video = Testing::ShippedCarousel().VideoRoom();
    const int final = Testing::ShippedCarousel().final;
    // Room 2 after level 0 is out of turn and has no button, but once started it offers to
    // continue from its save. A finished room 0 starts afresh even when it was started again. The
    // final level, once finished, depends on the cards: locked without them, playable again with
    // all of them.
    for (const Case& c : std::vector<Case>{{0, 0, Started, "Play", "False"},
                                           {0, 1, Nothing, "Play", "False"},
                                           {2, 1, Nothing, "Play", "False"},
                                           {0, 2, Nothing, "", ""},
                                           {0, 2, Started, "Continue", "True"},
                                           {video - 2, video, Nothing, "", ""},
                                           {video - 1, video, Started, "Play", "False"},
                                           {final - 1, final, Nothing, "Play", "False"},
                                           {final, final, Started, "FinalContinue", "True"},
                                           {final, final, Nothing, "FinalLocked", ""},
                                           {final, final, AllCards, "FinalAgain", "False"}}) {
        SCOPED_TRACE(fmt::format("room {} after level {}", c.room, c.lastFinished));
        World world(c.lastFinished);
        const auto& level = world.Level(c.room);
        if (c.also == Started)
            world.Resolve<Porvan::Services::LevelAccess>().UnlockLevel(level.sceneName);
        if (c.also == AllCards)
            world.Resolve<Porvan::CardCollection>().GiveAllCards();
        world.Enter();
        world.Carousel().JumpTo(c.room);
        // An empty name must become an empty list, as a list holding one empty name would never
        // match.
        EXPECT_EQ(PlayButtons(world), c.button.empty() ? World::Names() : World::Names{c.button});
        EXPECT_EQ(world.Resolve<Porvan::Ads::AdRewards>().selectedLevel.Get(), &level);
        if (c.withSave.empty())
            continue;

        const int keys = Energy(world).Keys();
        world.Step();
        world.hand.Tap("LevelSelect/" + c.button);
        EXPECT_TRUE(world.HasLogged(fmt::format("payload: ({}, {})", level.sceneName, c.withSave)));
        // None of these buttons may charge keys, unlike those in the next test.
        EXPECT_EQ(Energy(world).Keys(), keys);
    }
}

TEST(PlayButtons, ThoseForKeysChargeWhatTheySay) {
    // The cases above never lead to these two buttons, so the test shows them itself through the
    // manager's methods.
    for (const auto& [button, show] : {std::pair{"PlayForKeys", &PlayButtonManager::ShowPlayButton},
                                       {"ReplayForKeys", &PlayButtonManager::ShowReplayButton}}) {
        World world(0);
        world.Enter();
        (world.Get<PlayButtonManager>("Diorama").*show)();
        // Sets the balance to exactly the price: with 5 keys and a price of 3 the change is -2.
        // Ending at 0 then proves that the label's amount was charged.
        Energy(world).ChangeKeys(Amount(world, button) - Energy(world).Keys());
        world.Step();
        world.hand.Tap(button);
        EXPECT_EQ(Energy(world).Keys(), 0);
        world.WaitForScene(world.Level(1).sceneName);
    }
}

TEST(NoKeysDialog, OffersTheLevelForAnAdOrElseLeadsToTheStore) {
    World world(0);
    Energy(world).ChangeKeys(-Energy(world).Keys());
    world.Enter();
    world.Get<PlayButtonManager>("Diorama").ShowPlayButton();
    world.Step();
    const auto open = [&] { return world.Shown("", {"NoKeys", "WatchKeys"}); };

    // No ad has been set up yet, so the tap skips the dialog and opens the store at once.
    world.hand.Tap("PlayForKeys");
    EXPECT_THAT(open(), ElementsAre("WatchKeys"));
    world.hand.Back();

    StartAds(world);
    world.hand.Tap("PlayForKeys");
    EXPECT_THAT(open(), ElementsAre("NoKeys"));
    world.Photograph("noKeys");
    world.hand.Tap("NoKeys/Panel/Shop");
    EXPECT_THAT(open(), ElementsAre("WatchKeys"));
    world.hand.Back();
    // Back closes the dialog and must not bring up the store.
    world.hand.Tap("PlayForKeys");
    world.hand.Back();
    EXPECT_THAT(open(), IsEmpty());

    world.hand.Tap("PlayForKeys");
    world.hand.Tap("NoKeys/Panel/WatchAd");
    // The balance is still zero here, so it is the watched ad that lets the level load.
    WatchAd(world, 6);
    world.WaitForScene(world.Level(1).sceneName);
}

TEST(FinishedLevel, OffersItsButtonsInTurn) {
    struct Moment {
        float seconds;
        World::Names buttons;
    };
    // The tutorial, a level with a reward, a film and the final level.
    const std::map<int, std::vector<Moment>> rooms{
        {0, {{1.4f, {}}, {1.6f, {"Onward"}}}},
        {1, {{0.4f, {}}, {0.6f, {"WithAd"}}, {1.4f, {"WithAd"}}, {1.6f, {"WithAd", "WithCoins"}}}},
        {Testing::ShippedCarousel().VideoRoom(), {{0.2f, {}}, {0.4f, {"Onward"}}}},
        {Testing::ShippedCarousel().final, {{0.9f, {}}, {1.1f, {"ToMenu"}}}}};
    for (const auto& [room, moments] : rooms) {
        World world(0);
        world.Finish(room);
        float now = 0;
        for (const Moment& moment : moments) {
            // Steps only the difference to the previous moment, for room 1 0.4, 0.2, 0.8 and 0.2
            // seconds. The exchange also stores the new time for the message below.
            world.StepSeconds(moment.seconds - std::exchange(now, moment.seconds));
            EXPECT_EQ(AfterLevelButtons(world), moment.buttons) << "room " << room << " at " << now;
        }
        EXPECT_EQ(world.Room(), room);
        EXPECT_THAT(PlayButtons(world), IsEmpty());
    }
}

TEST(FinishedLevel, HoldsTheCarouselAndTheBackKeyUntilTheRewardIsTaken) {
    World world(0);
    world.Finish(1);
    // Neither this drag nor the back key may take effect: two seconds later the room is still in
    // its finishing look.
    world.hand.Drag({900, 1000}, {200, 1000});
    world.hand.Back();
    world.StepSeconds(2);
    EXPECT_THAT(world.Shown("WorkshopModel/Room", {"Before", "Finishing", "After"}), ElementsAre("Finishing"));
    // The button is visible, but no ad has been set up in this test.
    EXPECT_FALSE(world.Get<Engine::Button>("WithAd").IsInteractable());

    const int coins = Energy(world).Coins();
    world.hand.Tap("WithCoins");
    EXPECT_EQ(Energy(world).Coins() - coins, Amount(world, "WithCoins"));
    // Going back is allowed as soon as the reward is taken, before the glide to room 2 has ended.
    EXPECT_TRUE(world.Selector().CanGoBack());
    world.StepSeconds(1);
    EXPECT_EQ(world.Room(), 2);
    EXPECT_THAT(PlayButtons(world), ElementsAre("Play"));
    EXPECT_THAT(AfterLevelButtons(world), IsEmpty());

    // Drags back to room 1, which must now have its finished look and not play the sequence again.
    world.hand.Drag({400, 1000}, {700, 1000});
    world.StepSeconds(1);
    EXPECT_THAT(world.Shown("WorkshopModel/Room", {"Before", "Finishing", "After"}), ElementsAre("After"));
    world.hand.Back();
    world.WaitForState("MenuState");
}

TEST(FinishedLevel, PaysForAnAdOnlyWhenItIsWatchedToTheEnd) {
    for (const bool toTheEnd : {true, false}) {
        World world(0);
        StartAds(world);
        world.Finish(1);
        // The ad button appears after about half a second, so it can be tapped by now.
        world.StepSeconds(1);
        const int coins = Energy(world).Coins();
        world.hand.Tap("WithAd");
        WatchAd(world, toTheEnd ? 6 : 1);
        EXPECT_EQ(Energy(world).Coins() - coins, toTheEnd ? Amount(world, "WithAd") : 0);
        // The carousel moves on in both cases; closing the ad early costs only the coins.
        EXPECT_THAT(PlayButtons(world), ElementsAre("Play"));
    }
}

TEST(FinishedLevel, InTheLastRoomGlidesNoFurtherAndComesToRestFinished) {
    const int last = Testing::ShippedCarousel().LastRoom();
    World world(last - 1);
    std::string scene = world.Resolve<Engine::Assets>().ReadFile("scenes/00_00_Diorama.json");
    // Must match the scene's text exactly, including the space after the colon. The assertion
    // below stops the test if it does not, before replace is given a position that was not found.
    const std::string final = fmt::format(R"("finalLevelIndex": {})", world.carousel.final);
    ASSERT_NE(scene.find(final), std::string::npos);
    // The final level ends with a button to the menu and no reward. Another final index gives the
    // last room the coin button tapped below. The change must come before Finish, which loads the
    // scene.
    world.AddContent("scenes/00_00_Diorama.json",
                     scene.replace(scene.find(final), final.size(), R"("finalLevelIndex": 56)"));
    world.Finish(last);
    world.StepSeconds(2);
    const std::string model = world.Models()[last] + "/Room";
    EXPECT_THAT(world.Shown(model, {"Before", "Finishing", "After"}), ElementsAre("Finishing"));
    world.hand.Tap("WithCoins");
    world.StepSeconds(1);
    // There is no next room to glide to, so the position stays and the room itself goes from
    // finishing to finished.
    EXPECT_EQ(world.Carousel().Position(), last);
    EXPECT_THAT(PlayButtons(world), ElementsAre("Play"));
    EXPECT_THAT(world.Shown(model, {"Before", "Finishing", "After"}), ElementsAre("After"));
}

TEST(FinishedLevel, WithoutARoomIsAnErrorThatLeavesTheSceneUsable) {
    World world(0);
    world.Enter();
    World::LevelAsset stray;
    stray.sceneName = "Attic";
    // This level belongs to no room. The error has to name its scene, and the carousel must still
    // show room 1 and let the player leave.
    EXPECT_THAT([&] { world.Selector().FinishLevelAnimation(stray); },
                testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("Attic")));
    EXPECT_THAT(world.Shown("", world.Models()), ElementsAre(world.Models()[1]));
    world.hand.Back();
    world.WaitForState("MenuState");
}

TEST(CardReveal, ShowsTheHoldersOneByOneAlsoWhenTheCarouselStoodOnTheRoom) {
    // With level 3 as the last finished, room 4 is where the carousel would start anyway, so the
    // reveal cannot depend on a move to it.
    World world(3);
    world.Collect(4, 0);
    world.Collect(4, 2);
    world.Machine().ChangeState<ZSystem::GameState::CompleteThenLoadDioramaState>({world.Level(4)});
    world.WaitForState("DioramaState");

    World::Names seen{world.Holders()};
    for (int frame = 0; frame < 240; ++frame) {
        world.Step();
        // Only changes are kept, so the result shows the order of the steps whatever number of
        // frames each one takes.
        if (world.Holders() != seen.back())
            seen.push_back(world.Holders());
    }
    // The second holder appears while the first card is still forming. Its own card was not
    // collected, so it stays empty, and the third card forms last.
    EXPECT_THAT(seen, ElementsAre("", "~", "~.", "#.", "#.~", "#.#"));
    EXPECT_EQ(world.Object("Holder2").GetTransform().Position(),
              world.Object("Three/Place2").GetTransform().Position());
    EXPECT_EQ(world.Get<Engine::Renderer>("Holder0/Card").MaterialOf(0).texture,
              world.Resolve<Engine::Assets>().Load<Engine::Material>("cards/botanistBack").texture);
}

TEST(CardReveal, StopsWhenTheNextRoomArrives) {
    World world(0);
    for (int card = 0; card < 3; ++card)
        world.Collect(1, card);
    world.Finish(1);
    world.StepSeconds(0.8f);
    // Makes sure that the reveal is under way, with the first of three cards forming, before it is
    // interrupted.
    ASSERT_EQ(world.Holders(), "~");
    world.Selector().OnContinueClick();
    world.StepSeconds(4);
    // Room 2 has four holders and no cards found. A reveal that ran on would show there as '~' or
    // '#'.
    EXPECT_EQ(world.Holders(), "....");
}

TEST(LevelList, ShowsALevelsStateAndCountsItsCards) {
    World world(3);
    // The expected colour comes from the same settings that are bound for the entry below, so the
    // test holds when the content's colour changes.
    auto& colors = world.Resolve<Engine::Assets>().Load<OstrelScript::MenuSettings>("settings/menu");
    world.Load(R"([{ "name": "Entry",
        "components": [{ "$type": "LevelButton", "levelNameText": { "$ref": "name" }, "lockObject": { "$ref": "lock" },
                         "cardPlaceholders": { "$ref": "cards" }, "levelAsset": { "$asset": "levels/gatehouse/level" } }],
        "children": [
          { "name": "Name", "$id": "name", "components": [{ "$type": "Text" }] }, { "name": "Lock", "$id": "lock" },
          { "$id": "cards", "children": [
            { "name": "A", "children": [{ "name": "Picture" }] }, { "name": "B", "children": [{ "name": "Picture" }] },
            { "name": "C", "children": [{ "name": "Picture" }] } ] } ] }])",
               [&](Engine::Container& container) { container.BindInstance(colors); });
    auto& entry = world.Get<LevelButton>("Entry");
    const auto shown = [&] { return world.Shown("", {"Entry/Name", "Lock", "A", "A/Picture", "B", "B/Picture", "C"}); };

    // Set once, before the states: the cards stay hidden while the level is closed or next and
    // appear when it is finished.
    entry.SetCards({false, true, true});
    entry.SetClosed();
    EXPECT_THAT(shown(), ElementsAre("Entry/Name", "Lock"));
    entry.SetNextOpened();
    EXPECT_THAT(shown(), ElementsAre("Entry/Name"));
    EXPECT_EQ(world.Get<Engine::Text>("Entry/Name").GetColor(), colors.NextLevelColor);
    entry.SetFinished();
    // B and C were given the same flag, yet only B is shown, so a slot's look does not follow from
    // its own flag alone. The name and the lock give way to the cards.
    EXPECT_THAT(shown(), ElementsAre("A", "A/Picture", "B"));
}

}
