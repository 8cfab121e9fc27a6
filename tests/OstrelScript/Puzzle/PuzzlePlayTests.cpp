/*
 * Taps and drags its way through the puzzles of one level and checks the flags that the level's
 * scripts set when a puzzle is solved. The tests run twice, straight through and with the game
 * closed and continued at the `HalfWay` calls, so one list of expectations covers both play and
 * saving. Where a puzzle forgets something on a load, the expectation depends on the parameter.
 */
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Instructions/Hints/IHintVariablesManager.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Puzzle/Connector3d/Connectors.h"
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"
#include "Porvan/LevelSave/LevelDataUpdater.h"
#include "support/Game.h"

namespace {

using namespace OstrelScript;

/// Plays the examples of the authoring guide by touches. The parameter says whether the game is closed half-way.
class PuzzlePlay : public testing::TestWithParam<bool> {
protected:
    PuzzlePlay() { game->PlayLevel("Puzzles"); }

    // Lets the game settle after each tap, so the next one meets a puzzle at rest.
    void Tap(std::initializer_list<const char*> objects) {
        for (const char* object : objects) {
            game->hand.Tap(object);
            game->Settle();
        }
    }

    // `emplace` destroys the old game before it builds the new one, so what `Quit` returns is kept
    // in a local first. References taken from the game before this call must not be used after it,
    // which is why the tests look objects up again.
    void HalfWay() {
        if (!GetParam())
            return;
        const auto device = game->Quit();
        game.emplace(device);
        game->PlayLevel("Puzzles", true);
        game->Settle();
    }

    bool Flag(const std::string& name) {
        return game->Resolve<Instructions::Hints::IHintVariablesManager>().GetBoolValue(name);
    }

    // Optional, so that `HalfWay` can replace it in place. It is built before the constructor's
    // body, which already plays a level on it.
    std::optional<Testing::Game> game{std::in_place};
};

TEST_P(PuzzlePlay, Keypad) {
    EXPECT_FALSE(game->hand.CanReach("Key4"));
    Tap({"SafeView", "Key9", "Enter"});
    EXPECT_EQ(game->Resolve<PlayRecorder::IPlayRecorder>().PlayRecord().back()->Type(),
              PlayRecorder::RecordType::UIButton);
    game->StepSeconds(1);
    Tap({"Key8", "Clear", "Key4", "Key0"});
    HalfWay();
    // The 9 that was entered and the 8 that was cleared have left nothing behind, and 4 and 0
    // outlive the reload.
    EXPECT_EQ(game->Get<Engine::Text>("Keypad/Face/Display").GetText(), "40");
    Tap({"Key7", "Key1"});
    EXPECT_FALSE(Flag("openSafe"));
    Tap({"Enter"});
    HalfWay();
    EXPECT_TRUE(Flag("openSafe"));
    EXPECT_TRUE(game->Object("Keypad/Lamp").IsActiveSelf());
}

TEST_P(PuzzlePlay, Swapper) {
    // The last tap leaves Blue selected. The single tap on Gold below completes the swap, so the
    // selection must survive the reload. The tiles go from Blue, Red, Gold to Red, Blue, Gold and
    // end as Red, Gold, Blue.
    Tap({"TilesView", "Blue", "Red", "Blue"});
    HalfWay();
    EXPECT_FALSE(Flag("sortTiles"));

    // A save of a won puzzle whose script still waits could never be finished.
    int snapshots = 0;
    // Subscribed after `HalfWay`, as a reload replaces the game and the updater with it.
    const auto watch = game->Resolve<Porvan::LevelSave::LevelDataUpdater>().DataUpdated.Subscribe([&] {
        ++snapshots;
        EXPECT_EQ(game->Get<Puzzle::Swapper::SwapperBehaviour>("Tiles").CheckWin(), Flag("sortTiles"));
    });
    Tap({"Gold"});
    EXPECT_TRUE(Flag("sortTiles"));
    // Without a snapshot the check inside the callback would never have run.
    EXPECT_GT(snapshots, 0);
    EXPECT_LT(game->hand.CenterOf("Red").x, game->hand.CenterOf("Gold").x);
    EXPECT_LT(game->hand.CenterOf("Gold").x, game->hand.CenterOf("Blue").x);
}

TEST_P(PuzzlePlay, StateObserver) {
    Tap({"WheelsView", "Wheels/A", "Wheels/B", "Wheels/C"});
    HalfWay();
    EXPECT_FALSE(Flag("setWheels"));
    Tap({"Wheels/B"});
    EXPECT_TRUE(Flag("setWheels"));
}

TEST_P(PuzzlePlay, OrderObserver) {
    Tap({"WheelsView", "Wheels/B", "Wheels/A"});
    HalfWay();
    Tap({"Wheels/B"});
    EXPECT_FALSE(Flag("openInOrder"));
    Tap({"Wheels/B"});
    EXPECT_TRUE(Flag("openInOrder"));
}

TEST_P(PuzzlePlay, TriggerOrderObserverStartsOverAfterALoad) {
    Tap({"WheelsView", "Wheels/C", "Wheels/A"});
    HalfWay();
    Tap({"Wheels/C"});
    // The knock is C, A, C. In one go this C is the third step; after a reload the count starts
    // over and it is the first, so A and C must follow.
    EXPECT_EQ(Flag("knock"), !GetParam());
    Tap({"Wheels/A", "Wheels/C"});
    EXPECT_TRUE(Flag("knock"));
}

TEST_P(PuzzlePlay, Graph) {
    Tap({"PipesView", "Outlet", "Outlet", "Inlet"});
    HalfWay();
    EXPECT_FALSE(Flag("joinPipes"));
    Tap({"Outlet"});
    EXPECT_TRUE(Flag("joinPipes"));
}

TEST_P(PuzzlePlay, ConnectorSnapsNearItsSocketAndIsNotSaved) {
    // Looks the socket up at each call, because `HalfWay` may have replaced the game.
    const auto isConnected = [&] { return game->Get<Puzzle::Connector3d::SnapConnector>("Socket").IsConnected; };
    const auto dragTo = [&](Engine::Vector2 fromSocket) {
        game->hand.Drag(game->hand.PointOf("Plug"), game->hand.CenterOf("Socket") + fromSocket);
        return glm::distance(game->hand.CenterOf("Plug"), game->hand.CenterOf("Socket"));
    };
    Tap({"PlugView"});
    EXPECT_NEAR(dragTo({-50, 0}), 0, 1);
    EXPECT_TRUE(isConnected());
    HalfWay();
    EXPECT_EQ(isConnected(), !GetParam());

    // Pulls the plug out of reach, so both runs go on unconnected, whether or not the reload had
    // already parted the two.
    EXPECT_NEAR(dragTo({-250, 0}), 250, 5);
    EXPECT_FALSE(isConnected());
    EXPECT_NEAR(dragTo({0, 40}), 0, 1);
    EXPECT_TRUE(isConnected());
}

INSTANTIATE_TEST_SUITE_P(, PuzzlePlay, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithAReload" : "InOneGo"; });

}
