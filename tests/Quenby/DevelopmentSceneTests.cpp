/*
 * Loads the scene "Development" into a test Game and works it from outside: taps, clicks and key
 * presses go in, steps move time on, and results are read back from texts, materials, components
 * and the in-memory disk. Objects are looked up by path, so renaming one in the scene's content
 * breaks the tests that name it. Several expected figures depend on how many frames have run and
 * how long they were, so an added step can change them.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "Porvan/Save/CardCollection.h"
#include "Porvan/Save/ProgressManager.h"
#include "Quenby/Figures/LissajousCurve.h"
#include "Quenby/Performance/FPSCounter.h"
#include "Quenby/Performance/Switchers.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/MemoryFileSystem.h"

#include <thread>

namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;
using Porvan::Save::ProgressManager;

class DevelopmentScene : public Test {
protected:
    void Open() {
        // A filled build order means that the test has loaded the project itself, perhaps with
        // changed content, and that state is kept.
        if (game.App().Scenes().BuildOrder().empty())
            game.LoadProject();
        game.App().Scenes().LoadScene("Development");
        game.Step();
    }

    std::string TextOf(std::string_view path) { return game.Get<Text>(path).GetText(); }

    Game game;
};

TEST_F(DevelopmentScene, IsOutOfThePlayersReach) {
    game.LoadProject();
    // Being absent from the build order doesn't stop Open() from loading the scene by its name.
    EXPECT_THAT(game.App().Scenes().BuildOrder(), Not(Contains("Development")));
    EXPECT_EQ(FPSCounter::Instance(), nullptr);
}

TEST_F(DevelopmentScene, TheCounterShowsTheLastHundredFramesUntilTheScenarioChanges) {
    Open();
    game.Step(100, 1.0f / 50);
    // The slow frame pushes the oldest out of the window, leaving 99 frames at 50 and one at 10:
    // (99 * 50 + 10) / 100 = 49.6. The mean is of the rates; 100 frames over their 2.08 s would
    // give 48.1.
    game.Step(1, 1.0f / 10);
    EXPECT_EQ(TextOf("Average"), "49.6");
    EXPECT_EQ(TextOf("Minimum"), "10.0");
    EXPECT_EQ(TextOf("Spread"), "0.4");

    game.hand.Tap("PreviousScenario");
    // The slow frame's 10.0 is gone, so the change of scenario has dropped the earlier frames.
    EXPECT_EQ(TextOf("Minimum"), "60.0");
    EXPECT_EQ(TextOf("Scenario/Name"), "Plants");
    EXPECT_TRUE(game.Object("Plants").IsActiveSelf());
    EXPECT_FALSE(game.Object("Furniture").IsActiveSelf());
    game.hand.Tap("NextScenario");
    EXPECT_EQ(TextOf("Scenario/Name"), "Furniture");
    game.Step(100);
    EXPECT_EQ(TextOf("Current"), "60");
}

TEST_F(DevelopmentScene, TheProjectsCounterStaysTheOnlyOne) {
    std::string project = game.Resolve<Assets>().ReadFile("project.json");
    // Has to come before LoadProject(), which reads the setting. Open() then finds the project
    // loaded and doesn't load it again.
    game.AddContent("project.json", project.insert(project.find(R"("fpsCounter")"), R"("showFPS": true, )"));
    game.LoadProject();
    const FPSCounter* first = FPSCounter::Instance();
    Open();

    EXPECT_THAT(game.App().Scenes().PersistentScene().FindComponents<FPSCounter>(), ElementsAre(first));
    EXPECT_EQ(game.GetScene().FindComponent<FPSCounter>(), nullptr);
    // Fits a single frame at 60 divided by the whole window of a hundred, even though the window
    // is not yet full: 60 / 100 = 0.6.
    EXPECT_EQ(TextOf("Average"), "0.6");
}

TEST_F(DevelopmentScene, TheSwitchersWrapAround) {
    Open();
    // Five rates and six checks: the second 60 is the one that proves the wrap.
    for (const int rate : {60, 30, 15, 120, 90, 60}) {
        EXPECT_EQ(game.Resolve<Screen>().TargetFrameRate(), rate);
        EXPECT_EQ(TextOf("TargetFps"), std::to_string(rate));
        game.hand.Tap("TargetFps");
    }

    game.Get<Quenby::ChageFov>("Main Camera").SetEnabled(true);
    // The view reaches about 30 after one second and about 110 after two. The tolerances allow for
    // frames that don't land exactly on the turning points.
    game.StepSeconds(1);
    EXPECT_NEAR(game.Get<Camera>("Main Camera").fieldOfView, 30, 0.5);
    game.StepSeconds(1);
    EXPECT_NEAR(game.Get<Camera>("Main Camera").fieldOfView, 110, 1);

    EXPECT_EQ(TextOf("NextScene"), "00_00_Boot");
    // The label reads "00_00_Boot" before the tap, yet the tap opens the main menu. The label can
    // still be read there, so it outlives the change of scene.
    game.hand.Tap("NextScene");
    game.Step();
    EXPECT_EQ(game.GetScene().Name(), "00_00_MainMenu");
    EXPECT_EQ(TextOf("NextScene"), "00_00_MainMenu");
}

TEST_F(DevelopmentScene, TheOutlineShowsWhetherPostProcessingIsOn) {
    Open();
    // Each pass checks the state and then taps, so the third pass shows that a second tap undoes
    // the first.
    for (const bool isOn : {false, true, false}) {
        EXPECT_EQ(game.Object("Filter").IsActiveSelf(), isOn);
        EXPECT_EQ(game.Get<UIImage>("Outline").GetColor(), (isOn ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1}));
        game.hand.Tap("PostProcessing");
    }
}

TEST_F(DevelopmentScene, TheFigureEndsExactlyAtItsTargets) {
    Open();
    auto& curve = game.Get<Quenby::LissajousCurve>("Figure");
    const auto& line = game.Get<LineRenderer>("Figure");
    EXPECT_THAT(line.Positions(), AllOf(SizeIs(100), Each(IsAt(0, 0, 0))));

    curve.SetParams(3, 2, 0);
    // The points follow x = sin(3t), y = sin(2t), with t about 0.6315 at index 10: sin(1.894) =
    // 0.948 and sin(1.263) = 0.953.
    EXPECT_THAT(line.Positions()[10], IsAt(0.9481f, 0.9530f, 0));
    curve.TransitionTo2_2();
    game.StepSeconds(0.5f);
    // Halfway through a transition of one second, x is halfway from 3 to 2.
    EXPECT_NEAR(curve.GetParams().x, 2.5f, 0.02f);

    // A -1 leaves that parameter's target alone. This call interrupts x near 2.5, and x still ends
    // at 2, the target set by the transition before.
    curve.MakeTransition(-1, 4, -1);
    game.StepSeconds(1.1f);
    // Compared without a tolerance: once the time is up, the parameters have to be the targets
    // themselves and not values close to them.
    EXPECT_EQ(curve.GetParams(), Vector3(2, 4, 0));
    EXPECT_THAT(line.Positions()[10], IsAt(0.9530f, 0.5776f, 0));
}

TEST_F(DevelopmentScene, ARightClickStartsTheTapEffectAtItsTextureCoordinate) {
    Open();
    const Material& material = game.Get<Renderer>("ForceField").GetMaterial();
    const auto click = [&](Vector3 local) {
        const Vector3 point = game.Object("ForceField").GetTransform().TransformPoint(local);
        game.Resolve<InputDevices>().FeedMove(game.Get<Camera>("Main Camera").WorldToScreenPoint(point));
        game.Resolve<InputDevices>().FeedRightPress();
        // The pointer leaves before the frame runs, so the hit has to be computed from where the
        // press happened and not from where the pointer is when the frame is handled.
        game.Resolve<InputDevices>().FeedMove({0, 0});
        game.Step();
    };

    // Above the quad, so this click hits nothing and the effect stays off.
    click({0, 3, 0});
    EXPECT_EQ(material.GetFloat("_Tap"), 0);
    // Local coordinates run from -0.5 to 0.5 across the quad and texture coordinates from 0 to 1,
    // so (0.25, -0.4) becomes (0.75, 0.1).
    click({0.25f, -0.4f, 0});
    EXPECT_TRUE(game.HasLogged("Hit: ForceField at (0.75, 0.10)"));
    EXPECT_THAT(Vector3(material.GetVector("_TapPositionUV")), IsAt(0.75f, 0.1f, 0));
    game.StepSeconds(0.5f);
    EXPECT_EQ(material.GetFloat("_Tap"), 1);
    EXPECT_NEAR(material.GetFloat("_TimeSignal"), 0.5f, 0.02f);
    game.StepSeconds(0.5f);
    EXPECT_EQ(material.GetFloat("_Tap"), 0);
}

TEST_F(DevelopmentScene, TheAKeySavesTheScreenOnceUnderTheLocalTime) {
    Open();
    game.Resolve<Screen>().Resize(54, 96);
    const std::string path = "/data/2024-03-14_12-00-00.png";

    game.hand.PressKey(Key::A);
    EXPECT_EQ(game.Resolve<Graphics>().DecodeImage(game.Disk().Peek(path).value())->Size(), Vector2(54, 96));
    // With the first picture removed, a second one written by the next frame would show up under
    // the same path.
    game.Disk().Remove(path);
    game.Step();
    EXPECT_FALSE(game.Disk().Peek(path));
}

TEST_F(DevelopmentScene, EveryFifthClickCheatsWithoutSaving) {
    Open();
    auto& progress = game.Resolve<ProgressManager>();
    const auto saved = game.Disk().Peek("/data/player/SaveData01.dat");
    for (int click = 1; click <= 10; ++click) {
        // Set back before each tap, so that the 100 from click 5 can't be mistaken for a cheat on
        // click 6.
        progress.OverrideLevelOpened(0);
        game.hand.Tap("Cheat");
        EXPECT_EQ(progress.TopFinishedLevelIndex(), click % 5 == 0 ? 100 : 0) << click;
    }
    EXPECT_EQ(game.Disk().Peek("/data/player/SaveData01.dat"), saved);
}

TEST_F(DevelopmentScene, AllLevelsAndAllCardsAreSavedAndTheGameStartsOver) {
    game.Boot();
    for (const char* button : {"OpenAllLevels", "GiveAllCards"}) {
        // The button before has sent the game back to the boot scene, so the development scene is
        // opened again for each one.
        Open();
        game.hand.Tap(button);
        game.Step();
        EXPECT_EQ(game.GetScene().Name(), "00_00_Boot");
        game.WaitFor("the next scene", [&] { return game.GetScene().Name() != "00_00_Boot"; }, 90);
        game.StepSeconds(2);
    }

    // A new game starts from what the old one leaves on quitting, so both results below come from
    // the save and not from memory. They also show that the second button keeps what the first one
    // saved.
    Game next(game.Quit());
    next.LoadProject();
    EXPECT_EQ(next.Resolve<ProgressManager>().TopFinishedLevelIndex(), 100);
    EXPECT_TRUE(next.Resolve<Porvan::CardCollection>().AllCardsCollected());
}

TEST_F(DevelopmentScene, TheSaveInspectorListsRecordsAndCloudMessagesInEveryScene) {
    Open();
    // The inspector is still found after an empty scene has replaced the one that brought it.
    game.Load("[]");

    game.hand.Tap("SaveCloud");
    EXPECT_THAT(TextOf("Records"), AllOf(StartsWith("\n{\n"), HasSubstr("\"coins\": 100,\n"), HasSubstr("0,        0,"),
                                         HasSubstr("\"topFinishedLevelIndex\": 0,\n    \"completedTutorial\": 0,")));

    game.hand.Tap("Clear");
    Log::Info("GoogleCloud: heard");
    Log::Info("something else");
    // Joined at once, so the message has surely been logged before the text is read, and its
    // absence is no matter of timing.
    std::thread([] { Log::Info("GoogleCloud: from another thread"); }).join();
    EXPECT_EQ(TextOf("Records"), "\nGoogleCloud: heard");
}

}
