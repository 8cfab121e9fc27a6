/*
 * Tries small services of the game one at a time, reaching them through the menu fixture or
 * through scenes written as JSON, where a $ref points to the object or component with that $id. A
 * test loads its scene, changes a counter, the clock or a position, steps or pauses the game where
 * the behaviour needs it, and checks what the player or another service would notice.
 */
#include "../Menu/MenuTest.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Files/Folders.h"
#include "Engine/Services/IGamesService.h"
#include "OstrelScript/IFloatingText.h"
#include "OstrelScript/Variables/MonoVariable.h"
#include "Porvan/Energy/IEnergyTimer.h"
#include "Porvan/Menu/Overlays.h"
#include "Porvan/Save/ProgressManager.h"
#include "Porvan/Services/BundleSceneLoaders.h"
#include "Porvan/Services/SupportService.h"
#include "support/FakeWallClock.h"

namespace {

using namespace Porvan::Services;
using OstrelScript::Services::AchievementService;
using testing::ElementsAre;

struct SmallServicesTest : Testing::MenuTest {};

TEST_F(SmallServicesTest, CountersEarnTheirAchievementsAtTheirGoals) {
    game.LoadProject();
    game.Load(R"([{ "name": "Count", "components": [ { "$type": "MonoVariableInt", "$id": "count" },
        { "$type": "BeaverAchivBehaviour", "variableInt": { "$ref": "count" } },
        { "$type": "MarskmanAchivBehaviour", "variableInt": { "$ref": "count" } } ] }])");
    game.Step();
    // The values lie on both sides of the goals 20 and 30. Going from 29 to 31 skips 30 itself, so
    // passing a goal has to count as well as hitting it.
    for (const int count : {19, 20, 29, 31}) {
        game.Get<OstrelScript::Variables::MonoVariableInt>("Count").SetValue(count);
        EXPECT_EQ(HasEarned("beaver"), count >= 20) << count;
        EXPECT_EQ(HasEarned("marksman"), count >= 30) << count;
    }
}

TEST_F(SmallServicesTest, TheMenuFirstFetchesAchievementsAndLaterReportsThoseEarnedOffline) {
    auto& achievements = Service<AchievementService>();
    // Earned before signing in, so the games service cannot know of it yet. The first visit to the
    // menu only fetches, which marks the data as synced, and the second visit reports the
    // achievement.
    achievements.AchieveBeaver();
    Service<Engine::IGamesService>().SignIn();
    game.Step(10);

    VisitMenu();
    game.Step(10);
    EXPECT_TRUE(achievements.IsSynced());
    VisitMenu();
    game.Step(10);
    EXPECT_THAT(achievements.Data().grantedAchievements, ElementsAre("beaver"));
}

TEST_F(SmallServicesTest, SupportCodesChangeTheBalancesAndTheProgress) {
    auto& progress = Service<Porvan::Save::ProgressManager>();
    SupportService support(Service<AchievementService>(), Energy(), progress);
    const int coins = Energy().Coins();
    // The codes run one after another on the same balances, and only their combined result is
    // checked. Code 0 is accepted without an error, unlike the codes at the end of the test.
    for (const auto [code, argument] : {std::pair{10000, 7}, {8000, 0}, {9000, -3}, {3000, 2}, {7000, 1}, {0, 0}})
        support.Execute(SupportCommands{code}, argument);
    EXPECT_EQ(Energy().Coins(), coins + 7);
    EXPECT_EQ(Energy().Keys(), 47);
    EXPECT_EQ(progress.TopFinishedLevelIndex(), 2);
    support.Execute(SupportCommands::LevelOpenAll, 0);
    EXPECT_EQ(progress.TopFinishedLevelIndex(), 100);
    for (const int code : {11000, 12000, 1})
        EXPECT_THROW(support.Execute(SupportCommands{code}, 0), Engine::Error);
}

TEST_F(SmallServicesTest, TheOfflineTimerReportsTheTimeAwayWithWhatWasAlreadySpent) {
    // Being static, the timer is still there when the fixture takes the game down after the test
    // body. Its list would also survive a repeated run, so it is cleared first.
    static struct Timer final : Porvan::Energy::IEnergyTimer {
        bool IsTimerActive() const override { return true; }
        int TimeSpendInt() const override { return 90; }
        double TimeSpendFloat() const override { return 90; }
        void Tick() override {}
        void OfflineTime(double minutes) override { reported.push_back(minutes); }
        std::vector<double> reported;
    } timer;
    timer.reported.clear();
    // This text is no valid time, which accounts for the logged message and the first reported 0.
    Storage().SetExitTimeStr("never");
    game.Load(R"([{ "components": [ { "$type": "OfflineEnergyTimer" } ] }])",
              [&](Engine::Container& container) { container.BindInstance<Porvan::Energy::IEnergyTimer>(timer); });
    // Away for 600 seconds is 10 minutes, and the 90 seconds already spent add 1.5, which makes
    // 11.5. A clock set back by an hour would give -58.5, and 0 is reported instead.
    for (const double secondsAway : {600, -3600}) {
        game.App().SetPaused(true);
        game.Clock().Advance(secondsAway);
        game.App().SetPaused(false);
    }
    EXPECT_THAT(timer.reported, ElementsAre(0, 11.5, 0));
    EXPECT_TRUE(game.HasLogged("ExitTime is not valid"));
}

TEST_F(SmallServicesTest, OnlyABundleThatExistsIsHeld) {
    auto& assets = Service<Engine::Assets>();
    // One file below the folder is enough for the bundle levels to exist, while nothing is added
    // for other.
    assets.AddFile("AssetBundles/Android/levels/notes.json", "{}");
    BundleSceneLoaderAndroid loader(assets, Service<Engine::Folders>());
    // The popup serves only as a component that can run the loader's routines. Both loads are
    // finished within StartRoutine, so no step is needed before the checks.
    auto& runner = game.GetScene().CreateObject("Runner").AddComponent<Porvan::ErrorMessagePopup>();
    runner.StartRoutine(loader.LoadBundle("other"));
    EXPECT_FALSE(loader.IsLoaded());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::HasSubstr("AssetBundles/Android/other")));
    runner.StartRoutine(loader.LoadBundle("levels"));
    EXPECT_TRUE(loader.IsLoaded());
}

TEST_F(SmallServicesTest, ThePlainRemarkMovesOntoTheScreenAndGoesAway) {
    std::string settings = game.Resolve<Engine::Assets>().ReadFile("settings/text.json");
    // Points the settings to the plain panel defined below, and has to happen before the level is
    // played. If the usual path were absent, find would return npos and replace would throw.
    const std::string_view usual = "ui/level/floatingText";
    game.AddContent("settings/text.json", settings.replace(settings.find(usual), usual.size(), "remark"));
    game.AddContent("remark.json", R"({ "components": [ { "$type": "Canvas" }, { "$type": "FloatingTextBehaviour" } ],
        "children": [ { "name": "FloatingPanel", "components": [ { "$type": "Rect", "size": [600, 100] } ],
            "children": [ { "name": "FloatingTextLabel", "components": [ { "$type": "Text" } ] } ] } ] })");
    game.PlayLevel("TwoRooms");
    auto& remarks = game.Resolve<OstrelScript::IFloatingText>();
    const Engine::Transform& camera = game.Object("Main Camera").GetTransform();
    // The panel is 600 wide on a screen of 1080, so its centre can lie between 300 and 780 without
    // crossing an edge. Taps to the left and right are held at these limits, and one in the middle
    // gives 540.
    for (const auto [side, centre] : {std::pair{-1.0f, 300.0f}, {1.0f, 780.0f}, {0.0f, 540.0f}}) {
        // The point is given in the camera's own space, four units ahead, so it does not depend on
        // where the level puts the camera.
        remarks.LastTapPosition = camera.TransformPoint({side, 0, 4});
        remarks.Show(Engine::LocalizedString::FromText("Dust."), nullptr);
        game.Step(2);
        EXPECT_NEAR(hand.CenterOf("FloatingPanel").x, centre, 0.5f);
    }
    EXPECT_EQ(TextOf("FloatingTextLabel"), "Dust.");
    game.StepSeconds(3);
    EXPECT_FALSE(Shows("FloatingPanel"));
}

TEST_F(SmallServicesTest, TheBusyIndicatorAndPlatformObjectsShowOnlyWhenTheyShould) {
    auto& indicator = Service<Porvan::Menu::ActivityIndicatorBehaviour>();
    EXPECT_FALSE(indicator.IsShown());
    indicator.Show();
    // Both objects start in the opposite state to the expected one, so each component has to act.
    // The indicator was shown before this scene was loaded and must stay visible after it.
    game.Load(R"([{ "name": "Here", "$id": "here", "active": false }, { "name": "Elsewhere", "$id": "elsewhere" },
        { "components": [ { "$type": "PlatformSetActive", "activeOnPlatform": { "$ref": "here" } },
          { "$type": "PlatformSetActive", "activeOnPlatform": { "$ref": "elsewhere" }, "activePlatform": "iOS" } ] }])");
    game.Step();
    EXPECT_TRUE(indicator.IsShown());
    EXPECT_TRUE(Shows("Here") && !Shows("Elsewhere"));
}

}
