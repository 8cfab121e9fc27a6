#include "Engine/Files/DiskFileSystem.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Services/GameStatus.h"
#include "support/MemoryFileSystem.h"
#include "support/Walk.h"

namespace {

using Testing::Game;

const std::string Tutorial = Testing::Walks::Gatehouse().scene;

/// From phone pixels to those of the window, which is 540 x 960 and counts from the top.
std::string InWindow(Engine::Vector2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x / 2, 960 - point.y / 2);
}

/// A run without a window finds where the consent form's button and the tutorial's close-up are.
std::string PointsToClick() {
    Game game;
    game.Launch();
    game.StepSeconds(1);
    const std::string accept = InWindow(game.hand.PointOf("ConsentForm/Panel/Accept"));
    game.AnswerConsent(true);
    game.WaitForScene(Tutorial);
    Testing::ReadOn(game);
    return accept + " " + InWindow(game.hand.PointOf("FernStand/Fern"));
}

TEST(TutorialWindow, TerminatingTheRealGameLeavesASaveThatLoads) {
    const Testing::TemporaryFolder player;
    const std::string command =
        fmt::format("'{}' '{}' {} '{}'", TUTORIAL_SCRIPT, FERNWAY_EXECUTABLE, PointsToClick(), player.path);
    ASSERT_EQ(std::system(command.c_str()), 0);

    Game game;
    for (const char* extension : {".levelSave", ".recordSave"}) {
        const std::string file = fmt::format("/{}{}", Tutorial, extension);
        game.Disk().Put("/data/player" + file, Engine::DiskFileSystem().Read(player.path + file));
    }
    game.PlayLevel(Tutorial, true);

    EXPECT_FALSE(game.HasLogged("error-loading-level"));
    EXPECT_TRUE(game.Resolve<OstrelScript::Services::GameStatus>().isInCloseup);
    EXPECT_GT(game.Resolve<OstrelScript::PlayRecorder::IPlayRecorder>().PlayRecord().size(), 1u);
}

}
