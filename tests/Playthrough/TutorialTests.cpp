#include "OstrelScript/Services/IProgressManager.h"
#include "support/Game.h"
#include "support/MemoryFileSystem.h"
#include "support/Tutorial.h"

namespace {

using Testing::Game;
namespace Tutorial = Testing::Tutorial;

TEST(Tutorial, IsFinishedByTouchesAloneAndTheNextStartOpensTheMenu) {
    Game game;
    game.Boot();
    EXPECT_THAT(game.StatesEntered(), testing::ElementsAre("LoadLevelState", "PlayLevelState"));
    ASSERT_EQ(game.GetScene().Name(), Tutorial::Scene);

    for (const auto& step : Tutorial::Steps()) {
        step(game);
        game.Settle();
    }
    game.WaitForScene("00_00_Diorama");

    Game next(game.Quit());
    next.Boot();
    EXPECT_EQ(next.GetScene().Name(), "00_00_MainMenu");
    EXPECT_TRUE(next.Resolve<OstrelScript::Services::IProgressManager>().HasCompletedTutorial());
}

TEST(Tutorial, CanBeClosedAndContinuedAfterEveryStep) {
    Game::Device device;
    const auto steps = Tutorial::Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(fmt::format("step {}", i));
        Game game(device);
        game.PlayLevel(Tutorial::Scene, i > 0);
        game.Settle();
        steps[i](game);
        game.Settle();
        if (i + 1 == steps.size())
            game.WaitForScene("00_00_Diorama");
        device = game.Quit();
    }
}

TEST(Tutorial, StartsAfreshAtTheNextLaunchWhenItWasLeftUnfinished) {
    Game first;
    first.Boot();
    Tutorial::Steps().front()(first);
    first.Settle();

    Game second(first.Quit());
    EXPECT_TRUE(second.Disk().Peek(fmt::format("/data/player/{}.levelSave", Tutorial::Scene)));
    second.Boot();
    EXPECT_TRUE(second.HasLogged(fmt::format("payload: ({}, False)", Tutorial::Scene)));
}

}
