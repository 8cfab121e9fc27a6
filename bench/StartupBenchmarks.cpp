#include "Engine/Core/Time.h"
#include "support/Game.h"

#include <benchmark/benchmark.h>

namespace {

/// The work from launch to the first scene, without a window. The frames are not paced: a real start also waits for
/// `gameSeconds`, into which most of this work fits.
void SecondStart(benchmark::State& state) {
    Testing::Game::Device device = [] {
        Testing::Game first;
        first.Boot();
        return first.Quit();
    }();
    for ([[maybe_unused]] auto run : state) {
        Testing::Game game(device);
        game.Launch();
        game.WaitForState("PlayLevelState");
        state.PauseTiming();
        state.counters["gameSeconds"] = game.Resolve<Engine::Time>().Now();
        device = game.Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(SecondStart)->Name("Startup/SecondStart")->Unit(benchmark::kMillisecond)->UseRealTime();

}
