/*
 * Walks through the main menu and the menu inside a level as a player would, with taps, drags and
 * the back key. The main menu tests mostly begin with a visit to the menu, while the level tests
 * start inside TwoRooms. Outcomes are read from what is visible or reachable, from stored
 * settings, from the log and from the fake disk and URL opener. Content such as the link settings
 * has to be replaced before the first service is asked for, since that builds the project.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "MenuTest.h"
#include "OstrelScript/Audio/AudioSourcesProvider.h"
#include "OstrelScript/IBlackScreenBehaviour.h"
#include "OstrelScript/Services/GameStatus.h"
#include "Platform/Services/ServiceLink.h"
#include "Porvan/Menu/Links.h"
#include "Porvan/Save/ProgressManager.h"
#include "support/FakeUrlOpener.h"
#include "support/MemoryFileSystem.h"

namespace {

using testing::ElementsAre;

struct MainMenuTest : Testing::MenuTest {};

TEST_F(MainMenuTest, TheBackKeyClosesThePanelOnTopAndQuitsOnlyFromTheBareMenu) {
    // Being reachable shows that the panel is on top. One press must then hide it without
    // quitting.
    const auto backCloses = [&](std::string_view button) {
        EXPECT_TRUE(hand.CanReach(button)) << button;
        hand.Back();
        EXPECT_FALSE(Shows(button)) << button;
        EXPECT_FALSE(game.App().IsQuitRequested()) << button;
    };
    game.AddContent("settings/links.json", R"({ "$type": "LinkSettings", "store_url": "https://store.example" })");
    // Enough to be over the key limit whatever the start, so the offer waits beneath the daily
    // reward.
    Energy().ChangeKeys(100);
    VisitMenu();
    backCloses("Take");
    backCloses("KeysToCoins/Panel/Ok");
    // Back declined the offer without converting, so it comes again. The daily reward is used up,
    // and the review lies beneath instead.
    VisitMenu();
    backCloses("KeysToCoins/Panel/Ok");
    game.Photograph("review");
    backCloses("Rate");

    hand.Tap("OpenSettings");
    hand.Tap("Coins/Panel/Plus");
    hand.Tap("WatchCoins");
    // No ads were started, so the tap brings up this notice. It is closed once by its button and
    // once by the back key, then the store and the settings follow in turn.
    hand.Tap("NoAds/Panel/Ok");
    hand.Tap("WatchCoins");
    backCloses("NoAds/Panel/Ok");
    backCloses("WatchCoins");
    backCloses("Done");

    hand.Tap("OpenAchievements");
    game.Step(10);
    hand.Back();
    game.Step(2);
    EXPECT_TRUE(hand.CanReach("Play"));
    EXPECT_FALSE(game.App().IsQuitRequested());

    hand.Back();
    EXPECT_TRUE(game.App().IsQuitRequested());
}

// Each labelled button says its words whole, at the size that its row gives them all, and clear of its icon and of its
// edges, in every language and window.
TEST_F(MainMenuTest, TheLabelsAreSetAlikeAndClearOfTheirIconsAndEdges) {
    // In the units of the button's rectangle, not in screen pixels.
    constexpr float Room = 20;
    VisitBareMenu();
    for (const Engine::Locale& locale : Service<Engine::Localization>().AvailableLocales()) {
        Service<Engine::Localization>().SelectLocale(locale.code);
        for (const auto& [width, height] : {std::pair(540, 960), {1280, 720}}) {
            game.Resolve<Engine::Screen>().Resize(width, height);
            game.Step(2);
            // The font size of the first label met under each parent, which the others in that row
            // must match.
            std::map<const Engine::SceneObject*, float> rowSizes;
            for (const auto* button : game.Object("MainMenu").GetComponentsInChildren<Engine::Button>()) {
                auto* label = button->GetComponent<Engine::Text>();
                // A button without a text has nothing to measure.
                if (!label)
                    continue;
                const std::string where =
                    fmt::format("{} in {} at {}x{}", button->Owner().Path(), locale.code, width, height);
                const auto& rect = button->GetComponent<Engine::RectTransform>();
                const float inner = rect->Size().x;
                // Wider than its rectangle, it would shrink.
                EXPECT_LE(label->PreferredWidth(), inner) << where;
                // Where the words lie along the button, centred in what the padding leaves.
                const Engine::Edges& padding = label->Padding();
                // The preferred width includes the padding. With an inner width of 300, padding of
                // 60 and 20, and a preferred width of 200, the words take 120 and start at 60 +
                // (300 - 80 - 120) / 2 = 110, which leaves 70 on the right.
                const float words = label->PreferredWidth() - padding.Total().x;
                const float left = padding.left + (inner - padding.Total().x - words) / 2;
                EXPECT_GE(inner - (left + words), Room) << where;
                if (const Engine::SceneObject* icon = button->Owner().Find("Icon")) {
                    const Engine::Rect area = *Testing::ScreenRectOf(*rect);
                    const Engine::Rect mark = *Testing::ScreenRectOf(icon->RequireComponent<Engine::RectTransform>());
                    // Screen pixels per unit. If a button 300 wide covers 150 pixels, the scale is
                    // 0.5, and an icon ending 20 pixels in ends at 40 units.
                    const float scale = area.Size().x / inner;
                    EXPECT_GE(left - (mark.max.x - area.min.x) / scale, Room) << where;
                }
                // Keeps an earlier entry, so the comparison is with the first label of the row.
                const auto [size, isNew] = rowSizes.try_emplace(button->Owner().Parent(), label->FontSize());
                EXPECT_EQ(size->second, label->FontSize()) << where;
            }
            // Without any label found, the loop above would pass without checking a thing.
            EXPECT_FALSE(rowSizes.empty());
        }
    }
}

TEST_F(MainMenuTest, AchievementsNeedASignInWhichIsThenTriedAtLaterStartsAgain) {
    // An earlier refusal must not keep a tap from trying again; only a sign-in that succeeds
    // clears it.
    Storage().SetDeclinedPlayGames(true);
    Service<Platform::ServiceLink>().Set("Games.SignIn", {.fails = true});
    VisitBareMenu();
    hand.Tap("OpenAchievements");
    game.Step(10);
    EXPECT_TRUE(Shows("Notice") && Storage().DeclinedPlayGames());
    game.Photograph("signInFailed");
    game.StepSeconds(3);
    EXPECT_FALSE(Shows("Notice"));

    Service<Platform::ServiceLink>().Set("Games.SignIn", {});
    hand.Tap("OpenAchievements");
    game.Step(10);
    EXPECT_FALSE(Storage().DeclinedPlayGames());
    EXPECT_TRUE(hand.CanReach("Achievements/Page/Close"));
}

TEST_F(MainMenuTest, AsShippedNothingLeadsOutOfTheGame) {
    VisitMenu();
    // The second visit of a day is when a review would be asked for, if there were a store
    // address.
    VisitMenu();
    EXPECT_FALSE(Shows("Review") || Shows("OpenLinks"));
    EXPECT_EQ(TextOf("Version"), "v. 1.0.1");
    hand.Tap("Play");
    game.WaitForScene("00_00_Diorama");
}

TEST_F(MainMenuTest, OnlyLinksWithAnAddressHaveAButton) {
    // One address is for iOS only; the expected lists below hold just the other two.
    game.AddContent("settings/links.json", R"({ "$type": "LinkSettings", "vk_url": "https://a.example",
        "umbrix_android_url": "https://b.example", "bricklet_ios_url": "https://c.example" })");
    VisitBareMenu();
    hand.Tap("OpenLinks");
    game.Photograph("links");
    for (const char* link : {"Instagram", "Twitter", "Telegram", "VK", "TickTok", "Facebook", "Bricklet", "Umbrix"}) {
        // Taps whatever is visible, so the opened addresses tell which buttons there were, in the
        // order of this list.
        if (Shows(link))
            hand.Tap(link);
    }
    EXPECT_THAT(dynamic_cast<Testing::FakeUrlOpener&>(Service<Engine::IUrlOpener>()).opened,
                ElementsAre("https://a.example", "https://b.example"));
    std::vector<std::string> events = game.Messages();
    std::erase_if(events, [](const std::string& message) { return !message.starts_with("link_to_"); });
    EXPECT_THAT(events, ElementsAre("link_to_vk", "link_to_umbrix_android"));
    hand.Tap("Links/Panel/Close");
    EXPECT_TRUE(hand.CanReach("Play"));
}

TEST_F(MainMenuTest, GoingThroughTheFirstSceneAgainDoublesNeitherTheCloudSaveNorTheAds) {
    // Counts over the whole log so far, so later checks compare with a number taken beforehand.
    const auto logged = [&](std::string_view text) {
        return std::ranges::count_if(game.Messages(),
                                     [&](const std::string& message) { return message.starts_with(text); });
    };
    game.Boot();
    game.Resolve<Porvan::Save::ProgressManager>().SetCompletedTutorial(true);
    VisitMenu();
    // Leads back through the first scene, which sets its services up a second time.
    game.Get<Porvan::Menu::LinksBehaviour>("Links").GotoMenu();
    game.WaitFor("the first scene", [&] { return game.GetScene().Name() == "00_00_Boot"; });
    game.WaitForScene("00_00_MainMenu");
    game.Step(30);
    const int coins = Energy().Coins();
    hand.Tap("OpenStore");
    WatchAd("WatchCoins");
    // A reward handled twice would pay 40.
    EXPECT_EQ(Energy().Coins(), coins + 20);
    EXPECT_EQ(logged("[Ads] Reward ad earned"), 1);
    // Starting the service again would run its consent flow again.
    EXPECT_EQ(logged("[Ads] Initializing"), 1);

    const auto uploads = logged("GoogleCloud:: Saved game");
    const auto refused = logged("cloud_already_working");
    // A doubled save would show either as a second upload or as one refused because another is
    // running.
    game.Resolve<OstrelScript::CloudSave::ISaveManager>().Save(true);
    game.Step(30);
    EXPECT_EQ(logged("GoogleCloud:: Saved game"), uploads + 1);
    EXPECT_EQ(logged("cloud_already_working"), refused);
}

struct LevelMenuTest : Testing::MenuTest {
    LevelMenuTest() { game.PlayLevel("TwoRooms"); }

    bool IsInCloseup() { return game.Resolve<OstrelScript::Services::GameStatus>().isInCloseup; }
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    void EnterCloseup() {
        hand.Tap("Cabinet");
        game.Settle();
        ASSERT_TRUE(IsInCloseup());
    }
};

TEST_F(LevelMenuTest, TheBackKeyClosesTheMenusBeforeItLeavesACloseup) {
    EnterCloseup();
    hand.Tap("OpenMenu");
    hand.Tap("Restart");
    // Closes the question about restarting and leaves the menu, from which the settings are then
    // opened.
    hand.Back();
    hand.Tap("OpenSettings");
    EXPECT_FALSE(Shows("Resume"));
    hand.Back();
    EXPECT_FALSE(Shows("Done"));
    // The settings took the menu's place, so after closing them it has to be opened anew.
    hand.Tap("OpenMenu");
    hand.Back();
    EXPECT_FALSE(Shows("Resume"));
    hand.Tap("OpenMenu");
    hand.Tap("Resume");
    game.Settle();
    EXPECT_TRUE(IsInCloseup());

    hand.Back();
    game.Settle();
    EXPECT_FALSE(IsInCloseup());
    // In a level the back key doesn't quit, even with nothing left to close.
    hand.Back();
    EXPECT_FALSE(game.App().IsQuitRequested());
}

TEST_F(LevelMenuTest, TheRoomStaysStillBehindAMenu) {
    const auto eye = [&] { return game.Object("Main Camera").GetTransform().Position(); };
    const Engine::Vector3 before = eye();
    hand.Tap("OpenMenu");
    hand.Tap("OpenSettings");
    const Engine::Vector2 slider = hand.CenterOf("Music/Slider");
    // Runs far past the slider's left end. The volume of 0 proves that the drag arrived, so the
    // still camera isn't due to a missed drag.
    hand.Drag(slider, slider - Engine::Vector2(500, 0));
    game.Settle();
    EXPECT_EQ(Storage().MusicVolume(), 0);
    EXPECT_LT(glm::distance(eye(), before), 0.001f);
}

TEST_F(LevelMenuTest, RestartingAsksFirstAndWritesNothing) {
    EnterCloseup();
    hand.Tap("OpenMenu");
    const Engine::Vector2 restart = hand.PointOf("Restart");
    hand.Tap(restart);
    // A double tap on the same point must not confirm the question that the first tap raised.
    hand.Tap(restart);
    game.Step(10);
    ASSERT_TRUE(IsInCloseup());

    // The second tap may or may not have closed the question, and both are accepted.
    if (Shows("CancelRestart"))
        hand.Tap("CancelRestart");
    hand.Tap("Restart");
    hand.Tap("ConfirmRestart");
    game.WaitForScene("TwoRooms");
    game.Settle();
    EXPECT_FALSE(IsInCloseup() || Shows("Resume"));
    EXPECT_TRUE(HasEarned("replay"));
    // A save here would bring the abandoned state back at the next start.
    EXPECT_FALSE(game.Disk().Peek("/data/player/TwoRooms.levelSave"));
}

TEST_F(LevelMenuTest, LeavingSavesTheLevelAndSilencesItsTracks) {
    using OstrelScript::Audio::AudioTrack;
    const auto& sources = game.Resolve<OstrelScript::Audio::AudioSourcesProvider>();
    Engine::AudioSource& fire = sources.GetTrack(AudioTrack::Environment02);
    fire.SetClip(game.Resolve<Engine::Assets>().Load<Engine::AudioClip>("sounds/fire.ogg"));
    fire.Play();
    EnterCloseup();
    hand.Tap("OpenMenu");
    hand.Tap("Leave");
    game.WaitForScene("00_00_MainMenu");
    game.Step();
    // The track belongs to a provider that outlives the level, so leaving has to stop it.
    EXPECT_FALSE(fire.IsPlaying());
    EXPECT_TRUE(sources.GetTrack(AudioTrack::Music01).IsPlaying());

    game.PlayLevel("TwoRooms", true);
    // The level resumes in the closeup in which it was left, which shows that leaving saved it.
    EXPECT_TRUE(IsInCloseup());
}

TEST_F(LevelMenuTest, TheBlackScreenFadesOnceHoweverOftenItIsAskedMeanwhile) {
    auto& black = game.Resolve<Porvan::Menu::IBlackScreenBehaviour>();
    const auto alpha = [&] { return game.Get<Engine::UIImage>("BlackScreen").GetColor().a; };
    EXPECT_TRUE(Shows("BlackScreen"));
    game.StepSeconds(1);
    EXPECT_FALSE(Shows("BlackScreen"));

    black.Activate();
    EXPECT_GT(alpha(), 0.95f);
    game.StepSeconds(0.5f);
    // Halfway through a fade of one second. Had this call begun it anew, the alpha would be near 1
    // now and the screen still visible 0.55 s later.
    black.Activate();
    EXPECT_NEAR(alpha(), 0.5f, 0.05f);
    game.StepSeconds(0.55f);
    EXPECT_FALSE(Shows("BlackScreen"));
}

}
