/*
 * Requests states from the game's machine and reads the outcome from the list of states entered
 * and from the log. A request exits the old state at once, but a later state is entered only as
 * frames pass, so the tests step the game between asking and checking. The log lines are compared
 * as text, which makes their spelling part of what is kept.
 */
#include "support/Game.h"

namespace {

using namespace ZSystem::GameState;
using testing::ElementsAre;
using testing::HasSubstr;

struct GameStateMachineTest : testing::Test {
    GameStateMachineTest() { game.LoadProject(); }

    Testing::Game game;
};

TEST_F(GameStateMachineTest, EntersTheFirstStateAtOnceAndLaterOnesAfterALateTick) {
    game.Machine().ChangeState<MenuState>();
    EXPECT_THAT(game.StatesEntered(), ElementsAre("MenuState"));

    // Asking for the state that is already current is a full change: it exits at once and is
    // entered again. After one frame the list is still unchanged, and the second frame adds the
    // entry.
    game.Machine().ChangeState<MenuState>();
    EXPECT_TRUE(game.HasLogged("State__Exiting__ZSystem.GameState.MenuState"));
    game.Step();
    EXPECT_THAT(game.StatesEntered(), ElementsAre("MenuState"));
    game.Step();
    EXPECT_THAT(game.StatesEntered(), ElementsAre("MenuState", "MenuState"));
}

TEST_F(GameStateMachineTest, TheLastOfTwoRequestsHolds) {
    game.Machine().ChangeState<MenuState>();
    // Replaced by the next request before any frame passes, so it never shows among the states
    // entered.
    game.Machine().ChangeState<DioramaState>();
    game.Machine().ChangeState<PlayLevelState>();
    game.Step(5);
    EXPECT_THAT(game.StatesEntered(), ElementsAre("MenuState", "PlayLevelState"));
}

TEST_F(GameStateMachineTest, StatesWithAPayloadSpellTheirEventsWithUnderscores) {
    game.PlayLevel("TwoRooms");
    // Three of these belong to the state with a payload, whose type name has its dots turned into
    // underscores too. The last keeps the dots in the type name.
    for (const char* line :
         {"ChangeState to ZSystem.GameState.LoadLevelState, payload: (TwoRooms, False)",
          "State_Entering_ZSystem_GameState_LoadLevelState", "State_Exiting_ZSystem_GameState_LoadLevelState",
          "State_Entering_ZSystem.GameState.PlayLevelState"})
        EXPECT_TRUE(game.HasLogged(line)) << line;
}

TEST_F(GameStateMachineTest, GoesOnAfterAStateThatIsNotBoundOrWhoseWorkFails) {
    game.Machine().ChangeState<MenuState>();
    game.Machine().ChangeState<ReloadFromSave>();
    game.Step(3);
    // Taking the errors also clears them, so the check after the failed load sees its own error
    // alone.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("ReloadFromSave")));

    // A level that cannot be loaded sends the game back to the menu.
    game.Machine().ChangeState<LoadLevelState>({"NoSuchScene", false});
    game.WaitForScene("00_00_MainMenu");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("NoSuchScene")));
    EXPECT_FALSE(game.Object("LoadingScreen").IsActiveSelf());

    game.PlayLevel("TwoRooms");
    EXPECT_FALSE(game.Object("LoadingScreen").IsActiveSelf());
}

TEST_F(GameStateMachineTest, AStateMayAskForItsSuccessorWhileItEnters) {
    // Loads the project again over the fixture's load, now with this state bound. Without the
    // binding the request is just an error, as in the test before.
    game.LoadProject([](Engine::Container& project) { project.Bind<ReloadFromSave>(); });
    game.PlayLevel("TwoRooms");
    game.App().SetPaused(true);

    game.Machine().ChangeState<ReloadFromSave>();
    game.Step(20);
    EXPECT_TRUE(game.HasLogged("State__Exiting__ZSystem.GameState.ReloadFromSave"));
    // The reload state asks for the load state while it is being entered, and that leads on to
    // play. The twenty frames above cover all three entries.
    EXPECT_THAT(game.StatesEntered(),
                ElementsAre("LoadLevelState", "PlayLevelState", "ReloadFromSave", "LoadLevelState", "PlayLevelState"));
}

}
