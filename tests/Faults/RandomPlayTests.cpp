/*
 * Plays at random and checks that a player can always get back to a place that takes input.
 * RandomPlayer performs the acts, and FindTheWayBack then uses only dialog buttons and the back
 * key until TakesInput agrees. The test repeats this in one running game for the first start, each
 * shipped room, the main menu and the level select. One generator serves the whole run, so what
 * happens in a later place depends on the acts before it.
 */
#include "Engine/Graphics/Screen.h"
#include "OstrelScript/ITransitionMonitor.h"
#include "OstrelScript/Services/GameStatus.h"
#include "support/Levels.h"
#include "support/Walk.h"

#include <random>

namespace Testing {
namespace {

bool CanTap(Game& game, std::string_view path) {
    return IsShown(game, path) && game.hand.CanReach(path);
}

/// A room of a level, the main menu or the level select, waiting for a touch.
bool TakesInput(Game& game) {
    if (game.State() == "MenuState")
        return CanTap(game, "Title/Play") || CanTap(game, "Play");
    if (game.State() == "DioramaState")
        return CanTap(game, "LevelSelect/Play") || CanTap(game, "Play");
    if (game.State() != "PlayLevelState")
        return false;
    // The scene may have no monitor, in which case the pointer is null and the room does not count
    // as ready. The condition below tests it before using it.
    const auto* monitor = game.GetScene().Scope().TryResolve<Porvan::LevelSave::ITransitionMonitor>();
    return !game.Resolve<OstrelScript::Services::GameStatus>().isInCloseup && monitor && !monitor->IsTransitioning() &&
           CanTap(game, "OpenMenu");
}

/// The first button of whatever speaks or asks, if one shows.
std::optional<std::string> DialogButton(Game& game) {
    // The order decides when several can be tapped: moving on comes before closing, and closing
    // before skipping.
    for (const char* button : {"Dialog/Next", "Dialog/Close", "Dialog/Skip", "Monolog/Panel/Close", "Monolog/Panel",
                               "FloatingChoice/Anchor/Holder"}) {
        if (CanTap(game, button))
            return button;
    }
    return std::nullopt;
}

/// A finger, the back key and the window, at random, on frames of uneven length.
class RandomPlayer {
public:
    RandomPlayer(Game& game, unsigned seed) : game(game), random(seed) {}

    void Play(int acts) {
        for (int act = 0; act < acts; ++act) {
            const Engine::Vector2 size = game.Resolve<Engine::Screen>().Size();
            const auto anywhere = [&] { return Engine::Vector2{Uniform(0, size.x), Uniform(0, size.y)}; };
            // Of ten equally likely numbers, four stand for a drag, a swipe, the back key and a
            // pause. The other six are taps.
            switch (std::uniform_int_distribution(0, 9)(random)) {
            case 0:
                game.hand.Drag(anywhere(), anywhere(), Uniform(0.05f, 0.6f));
                break;
            case 1:
                game.hand.Swipe({Uniform(-600, 600), Uniform(-300, 300)});
                break;
            case 2:
                game.hand.Back();
                break;
            case 3:
                game.App().SetPaused(true);
                // With 0 the game is paused and resumed without a frame in between.
                game.Step(std::uniform_int_distribution(0, 3)(random));
                game.App().SetPaused(false);
                break;
            default:
                game.hand.Tap(anywhere());
            }
            // From a quick phone to a stall of the whole device.
            constexpr float frameTimes[] = {1.0f / 240, 1.0f / 60, 1.0f / 60, 1.0f / 20, 0.25f, 1.5f};
            // With 0 frames the next act follows in the same frame. The time is drawn anew for
            // each frame, and 1/60 is listed twice to make it twice as likely as the others.
            for (int frame = std::uniform_int_distribution(0, 20)(random); frame > 0; --frame)
                game.Step(1,
                          frameTimes[std::uniform_int_distribution<std::size_t>(0, std::size(frameTimes) - 1)(random)]);
        }
    }

private:
    float Uniform(float from, float to) { return std::uniform_real_distribution(from, to)(random); }

    Game& game;
    std::mt19937 random;
};

/// Only the back key and the buttons of dialogs, each after the game has had time to answer the last.
void FindTheWayBack(Game& game) {
    for (int press = 0; press < 20; ++press) {
        // The wait comes before the press, so a game that already takes input is left alone, and
        // one in the middle of a transition gets time to finish.
        if (game.StepUntil([&] { return TakesInput(game); }, 3))
            return;
        if (const auto button = DialogButton(game))
            game.hand.Tap(*button);
        else
            game.hand.Back();
    }
    // FAIL leaves only this function, so the caller still checks the errors and goes on to the
    // next place.
    FAIL() << fmt::format(R"(stuck in scene "{}" and state "{}")", game.GetScene().Name(), game.State());
}

using RandomPlay = testing::TestWithParam<unsigned>;

TEST_P(RandomPlay, AlwaysLeavesAWayBackToARoomOrAMenu) {
    Game game;
    RandomPlayer player(game, GetParam());
    const auto playAt = [&](std::string_view place) {
        SCOPED_TRACE(place);
        player.Play(200);
        FindTheWayBack(game);
        // Taking the errors here ties them to the place named in the trace and empties the list
        // for the next one.
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
    };
    game.Boot();
    playAt("the first start");
    for (const Level& level : ShippedCarousel().rooms) {
        game.PlayLevel(level.scene);
        playAt(level.scene);
    }
    game.Machine().ChangeState<ZSystem::GameState::LoadMenuState>();
    game.WaitForState("MenuState");
    playAt("the main menu");
    game.Machine().ChangeState<ZSystem::GameState::LoadDioramaState>();
    game.WaitForState("DioramaState");
    playAt("the level select");
}

// The end of the range is excluded: the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(1u, 6u));

}
}
