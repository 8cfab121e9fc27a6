/*
 * Plays the front end by touch as a player would, with finished or half-finished levels in
 * between, and checks what each screen shows and what is kept. The helpers above the tests wait
 * for a button or a scene before going on, so the order of taps in a test is the order of the
 * player's path. One Game carries its progress through a whole test: coins, cards and settings
 * gained early are expected again later. The first test also quits and boots a second Game from
 * what the first one left behind.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/QualitySettings.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/CloudSave/SaveData.h"
#include "OstrelScript/IEnergyManager.h"
#include "Porvan/Settings/LocalStorage.h"
#include "support/Hints.h"
#include "support/Levels.h"
#include "support/Walk.h"

namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr const char* MainMenu = "00_00_MainMenu";
constexpr const char* LevelSelect = "00_00_Diorama";

std::string TextOf(Game& game, std::string_view path) {
    return game.Get<Engine::Text>(path).GetText();
}

/// Lets the screen come to rest and takes its picture.
void Look(Game& game, const std::string& name, float seconds = 1) {
    game.StepSeconds(seconds);
    game.Photograph(name);
}

/// Waits for the button to come within reach.
void Tap(Game& game, const std::string& button) {
    // The button has to be shown before CanReach is asked about it, because the second test runs
    // only if the first holds.
    game.WaitFor(button, [&] { return IsShown(game, button) && game.hand.CanReach(button); });
    game.hand.Tap(button);
}

// Returns only once the scene is there, so that the next call looks for its objects in the new
// scene and not in the old one.
void GoTo(Game& game, const std::string& button, std::string_view scene) {
    Tap(game, button);
    game.WaitForScene(scene);
}

/// What the coins panel comes to rest on.
int ShownCoins(Game& game) {
    game.StepSeconds(2.5f);
    EXPECT_TRUE(IsShown(game, "Coins/Panel"));
    // stoi throws on text that does not begin with a number, and stops at the first character that
    // is no digit: "1 200" would be read as 1.
    return std::stoi(TextOf(game, "Coins/Panel/Value"));
}

int ShownCards(Game& game) {
    int count = 0;
    // Counts a card only when its first material has a dissolve of exactly 0, so one that is still
    // fading in does not count yet.
    for (Engine::Renderer* part : game.Object("Stage/Cards").GetComponentsInChildren<Engine::Renderer>())
        count += part->Name() == "Card" && part->MaterialOf(0).dissolve == 0 ? 1 : 0;
    return count;
}

TEST(FrontEnd, LeadsANewPlayerThroughEveryScreenAndKeepsWhatTheyGained) {
    Game game;
    game.Boot();
    // Read before the first level. The first check in the store expects 20 more than this, so the
    // level itself must leave the balance as it was.
    int coins = game.Resolve<Porvan::Energy::IEnergyManager>().Coins();
    Play(game, Walks::Gatehouse());

    // The finish animation and the card reveal.
    EXPECT_TRUE(IsShown(game, "GatehouseModel/Room/Finishing"));
    EXPECT_EQ(ShownCards(game), 0);
    // The two looks let 1.6 and then 1.5 seconds pass, which gives the cards about 3 seconds to go
    // from none revealed to both.
    Look(game, "finishing", 1.6f);
    Look(game, "finished", 1.5f);
    EXPECT_EQ(ShownCards(game), 2);
    Tap(game, "AfterLevel/Onward");
    Look(game, "nextRoom");
    EXPECT_TRUE(IsShown(game, "WorkshopModel/Room/Before"));

    // The carousel.
    game.hand.Drag({800, 1000}, {450, 1000});
    Look(game, "closedRoom");
    EXPECT_TRUE(IsShown(game, "MapRoomModel/Lock"));
    EXPECT_FALSE(IsShown(game, "LevelSelect/Play"));
    Tap(game, "OpenAlbum");
    Look(game, "album");
    EXPECT_EQ(TextOf(game, "Keeper/Count"), "2/2");
    Tap(game, "Album/Panel/Close");

    // The main menu: the daily reward, the store and the settings.
    GoTo(game, "Home", MainMenu);
    Look(game, "dailyReward");
    Tap(game, "Take");
    Look(game, "rewardTaken", 0.5f);
    Look(game, "mainMenu");
    Tap(game, "OpenStore");
    // The expected value raises the running total itself, so coins stays right for the later
    // checks: from 100, the three gains make it 120, 140 and 160.
    EXPECT_EQ(ShownCoins(game), coins += 20);
    Look(game, "store");
    Tap(game, "WatchCoins");
    Look(game, "ad", 6);
    Tap(game, "AdPlacard/Page/Close");
    EXPECT_EQ(ShownCoins(game), coins += 20);
    Tap(game, "Store/Screen/Panel/Close");

    Tap(game, "OpenSettings");
    Look(game, "settings");
    Tap(game, "Quality/Choices/Low");
    Tap(game, "FrameRate/Choices/30");
    // A tap on the middle of the slider sets the volume to about half, which is the 0.5 looked for
    // after the restart.
    game.hand.Tap(game.hand.CenterOf("Music/Slider"));
    Tap(game, "Language/Choices/ru-RU");
    Look(game, "settingsChanged");
    Tap(game, "Done");
    // Kept as the game reports it after the tap on Low, so the check after the restart needs no
    // fixed level number.
    const int quality = game.Resolve<Engine::QualitySettings>().Level();

    // Into a level, out to the menu, and back in.
    const Walk workshop = Walks::Workshop();
    const std::vector<Act> acts = workshop.Acts();
    // A view into acts, not a copy, so acts must outlive it. With 7 acts this half has 3, and the
    // 4 left over are played after the level is continued.
    const std::span<const Act> firstHalf = std::span(acts).first(acts.size() / 2);
    GoTo(game, "MainMenu/Buttons/Play", LevelSelect);
    GoTo(game, "LevelSelect/Play", workshop.scene);
    ReadOn(game);
    for (const Act& act : firstHalf)
        Perform(game, act);
    // The hint stands for the place reached in the level: the same one must come back when the
    // level is continued.
    const std::string hint = CurrentHint(game);
    Tap(game, "OpenMenu");
    Look(game, "levelMenu");
    GoTo(game, "Leave", MainMenu);
    Look(game, "menuAgain");
    // The reward was taken on the first visit, so a second visit in the same game must not offer
    // it again.
    EXPECT_FALSE(IsShown(game, "DailyReward"));
    GoTo(game, "MainMenu/Buttons/Play", LevelSelect);
    Look(game, "continue");
    GoTo(game, "LevelSelect/Continue", workshop.scene);
    ReadOn(game);
    EXPECT_FALSE(game.HasLogged("error-loading-level"));
    EXPECT_EQ(CurrentHint(game), hint);

    for (const Act& act : std::span(acts).subspan(firstHalf.size()))
        Perform(game, act);
    WaitForLevelSelect(game);
    Look(game, "reward", 3);
    Tap(game, "AfterLevel/WithCoins");
    EXPECT_EQ(ShownCoins(game), coins += 20);

    // The second game starts from what Quit hands over. From here on only next may be asked, as
    // the checks are about what outlived the first game.
    Game next(game.Quit());
    next.Boot();
    Look(next, "restarted");
    const auto& storage = next.Resolve<Porvan::LocalStorage>();
    EXPECT_EQ(next.Resolve<Engine::QualitySettings>().Level(), quality);
    EXPECT_EQ(storage.FPS(), 30);
    EXPECT_NEAR(storage.MusicVolume(), 0.5f, 0.05f);
    GoTo(next, "MainMenu/Buttons/Play", LevelSelect);
    EXPECT_EQ(ShownCoins(next), coins);
    // The title is in Russian because that language was chosen in the settings, so this shows that
    // the choice was kept too.
    EXPECT_EQ(TextOf(next, "MapRoomModel/Title/Text"), "Комната карт");
    Tap(next, "Tab0");
    Look(next, "firstRoom");
    EXPECT_EQ(ShownCards(next), 2);
}

TEST(FrontEnd, AHintPaidForIsStillFreeWhenItsLevelIsLeftAndContinued) {
    Game game;
    game.Boot();
    const std::vector<Level>& rooms = ReadCarousel(game.Resolve<Engine::Assets>()).rooms;
    const auto first = std::ranges::find(rooms, game.GetScene().Name(), &Level::scene);
    // The order matters: first + 1 may be formed only when first is not the end. The test needs a
    // room after the one that the game starts in.
    ASSERT_TRUE(first != rooms.end() && first + 1 != rooms.end());
    const Level& next = *(first + 1);
    ASSERT_FALSE(next.isVideo);
    Play(game, Walks::Find(first->scene).value());
    Tap(game, "AfterLevel/Onward");
    GoTo(game, "LevelSelect/Play", next.scene);
    ReadOn(game);

    auto& energy = game.Resolve<Porvan::Energy::IEnergyManager>();
    const int left = 20;
    // Changes the balance by a difference so that exactly 20 stay after paying. With a price of 30
    // and 100 coins the change is 30 + 20 - 100 = -50, which leaves 50 to pay from.
    energy.ChangeCoins(std::stoi(TextOf(game, "ForCoins/Tag/Label")) + left - energy.Coins());
    Tap(game, "HintButton/ForCoins");
    game.StepSeconds(2);
    // A hint may open a panel or go straight to its marker. Only the panel needs this further tap.
    if (IsShown(game, "HintPanel/Window"))
        Tap(game, "Card/Show");
    game.Settle();
    ASSERT_EQ(energy.Coins(), left);
    Look(game, "paid");
    Tap(game, "OpenMenu");
    GoTo(game, "Leave", MainMenu);
    game.StepSeconds(1);
    if (IsShown(game, "DailyReward"))
        Tap(game, "Take");
    GoTo(game, "MainMenu/Buttons/Play", LevelSelect);
    GoTo(game, "LevelSelect/Continue", next.scene);
    ReadOn(game);

    Look(game, "continued");
    EXPECT_TRUE(IsShown(game, "HintButton/Free"));
    // Read afresh, since a daily reward taken on the way may have added to the 20 coins left.
    const int coins = energy.Coins();
    Tap(game, "HintButton/Free");
    game.StepSeconds(2);
    EXPECT_TRUE(IsShown(game, "HintPanel/Window") || IsShown(game, "Locator/Marker"));
    EXPECT_EQ(energy.Coins(), coins);
}

TEST(FrontEnd, TheBackKeyClosesEachPanelInTurnAndQuitsOnlyFromTheBareMainMenu) {
    Game game;
    game.Boot();
    Play(game, Walks::Gatehouse());
    // Presses Back and returns the scene's name followed by the panels still shown, in the order
    // of the list below. The tests compare the whole result, so a panel that stays open by mistake
    // fails them as well. It also expects that no quit was requested, so it cannot be used for the
    // last press.
    const auto back = [&] {
        game.hand.Back();
        game.StepSeconds(1);
        EXPECT_FALSE(game.App().IsQuitRequested());
        std::vector<std::string> open{game.GetScene().Name()};
        for (const char* panel :
             {"Album", "Store/Screen", "Settings/Screen", "LevelMenu/Screen", "RestartQuestion", "DailyReward"}) {
            if (IsShown(game, panel))
                open.emplace_back(panel);
        }
        return open;
    };

    EXPECT_THAT(back(), ElementsAre(LevelSelect));
    Tap(game, "AfterLevel/Onward");
    Tap(game, "OpenAlbum");
    // Opens the store on top of the album, so the first press must close the store alone and the
    // second the album.
    Tap(game, "Coins/Panel/Plus");
    EXPECT_THAT(back(), ElementsAre(LevelSelect, "Album"));
    EXPECT_THAT(back(), ElementsAre(LevelSelect));
    // Back leaves the level select for the main menu, where the daily reward is waiting. It takes
    // a press of its own to close.
    EXPECT_THAT(back(), ElementsAre(MainMenu, "DailyReward"));
    EXPECT_THAT(back(), ElementsAre(MainMenu));
    for (const char* button : {"OpenStore", "OpenSettings"}) {
        Tap(game, button);
        EXPECT_THAT(back(), ElementsAre(MainMenu));
    }

    const std::string level = Walks::Workshop().scene;
    GoTo(game, "MainMenu/Buttons/Play", LevelSelect);
    GoTo(game, "LevelSelect/Play", level);
    ReadOn(game);
    Tap(game, "OpenMenu");
    Tap(game, "Restart");
    // The restart question lies over the level menu. Two presses close them one by one, and a
    // third must leave the player in the level.
    EXPECT_THAT(back(), ElementsAre(level, "LevelMenu/Screen"));
    EXPECT_THAT(back(), ElementsAre(level));
    EXPECT_THAT(back(), ElementsAre(level));

    Tap(game, "OpenMenu");
    GoTo(game, "Leave", MainMenu);
    game.hand.Back();
    EXPECT_TRUE(game.App().IsQuitRequested());
}

TEST(FrontEnd, StartingALevelOverEarnsTheReplayAchievement) {
    Game game;
    game.PlayLevel(Walks::Workshop().scene);
    ReadOn(game);
    for (const char* button : {"OpenMenu", "Restart", "ConfirmRestart"})
        Tap(game, button);
    const auto save = game.Resolve<OstrelScript::CloudSave::ISaveManager>().Save(false);
    // The list must hold this one achievement and no other, so merely starting the level must not
    // mark anything.
    EXPECT_THAT(save.achievementData.markedAchievements, ElementsAre("replay"));
}

}
