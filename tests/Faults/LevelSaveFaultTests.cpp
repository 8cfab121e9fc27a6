/*
 * Strikes the disk while a level is being closed and checks that the next start finds either the
 * old state or the new one, never a mixture. Continue starts a game on a device and sums up what
 * it shows as a Continued. SteppedBack prepares the change that the closing has to store. The test
 * takes the two allowed outcomes from runs without a fault, then compares each faulty run with
 * them.
 */
#include "Faults/FileFaults.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Services/GameStatus.h"
#include "support/Game.h"

namespace Testing {
namespace {

using OstrelScript::PlayRecorder::RecordType;

const std::string Level = "TwoRooms";

/// What a start shows of the level that it continues.
struct Continued {
    bool isInCloseup = false;
    std::vector<RecordType> record;

    bool operator==(const Continued&) const = default;
    friend void PrintTo(const Continued& continued, std::ostream* out) {
        *out << (continued.isInCloseup ? "in the close-up" : "in the room") << " with "
             << testing::PrintToString(continued.record);
    }
};

Continued Continue(const Game::Device& device) {
    Game game(device);
    game.PlayLevel(Level, true);
    game.Settle();
    EXPECT_FALSE(game.HasLogged("error-loading-level")) << "the level started afresh";
    Continued continued{game.Resolve<OstrelScript::Services::GameStatus>().isInCloseup};
    for (const auto& event : game.Resolve<OstrelScript::PlayRecorder::IPlayRecorder>().PlayRecord())
        continued.record.push_back(event->Type());
    return continued;
}

// The disk is copied but the services are shared. Without the copy, one run's writes would change
// the starting point of the next.
Game::Device Copy(const Game::Device& device) {
    return {device.disk->Copy(), device.services};
}

/// A game that continues in front of the open cabinet and steps back from it, and is ready to be closed.
std::unique_ptr<Game> SteppedBack(const Game::Device& device) {
    auto game = std::make_unique<Game>(Copy(device));
    game->PlayLevel(Level, true);
    game->hand.Back();
    game->Settle();
    return game;
}

TEST_P(FileFaultTest, ClosingALevelLeavesItsOldOrItsNewStateWhole) {
    Game::Device start;
    {
        Game game;
        game.PlayLevel(Level);
        game.hand.Tap("Cabinet");
        game.Settle();
        start = game.Quit();
    }
    const Continued before = Continue(Copy(start));
    const Continued after = Continue(SteppedBack(start)->Quit());
    // Were the two states equal, the comparison below could not tell an old state from a new one.
    ASSERT_NE(before, after);
    ASSERT_TRUE(before.isInCloseup);

    AtEachOperation([&] {
        const auto game = SteppedBack(start);
        // Planned only after the game has continued and stepped back, so that this preparation
        // runs without the plan.
        Plan(game->Disk());
        game->App().SetPaused(true);
        const bool hasStruck = End(*game);

        EXPECT_THAT(Continue({game->ShareDisk(), start.services}), testing::AnyOf(before, after));
        return hasStruck;
    });
}

}
}
