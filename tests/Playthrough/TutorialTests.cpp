/*
 * Simulates relaunches by booting a second game from the device that the first one's Quit returns.
 * The Gatehouse walk is played to its end in one test and for one act in the other, and the second
 * boot shows whether the tutorial counts as done or starts over.
 */
#include "OstrelScript/Services/IProgressManager.h"
#include "support/MemoryFileSystem.h"
#include "support/Walk.h"

namespace {

using namespace Testing;

TEST(Tutorial, IsFinishedByTouchesAloneAndTheNextStartOpensTheMenu) {
    const Walk tutorial = Walks::Gatehouse();
    Game game;
    game.Boot();
    EXPECT_THAT(game.StatesEntered(), testing::ElementsAre("LoadLevelState", "PlayLevelState"));
    ASSERT_EQ(game.GetScene().Name(), tutorial.scene);

    Play(game, tutorial);

    Game next(game.Quit());
    next.Boot();
    EXPECT_EQ(next.GetScene().Name(), "00_00_MainMenu");
    EXPECT_TRUE(next.Resolve<OstrelScript::Services::IProgressManager>().HasCompletedTutorial());
}

TEST(Tutorial, StartsAfreshAtTheNextLaunchWhenItWasLeftUnfinished) {
    const Walk tutorial = Walks::Gatehouse();
    Game first;
    first.Boot();
    ReadOn(first);
    Perform(first, tutorial.Acts().front());

    Game second(first.Quit());
    // The unfinished run did leave a level save, so the False in the payload below means that the
    // save is passed over.
    EXPECT_TRUE(second.Disk().Peek(fmt::format("/data/player/{}.levelSave", tutorial.scene)));
    second.Boot();
    EXPECT_TRUE(second.HasLogged(fmt::format("payload: ({}, False)", tutorial.scene)));
}

}
