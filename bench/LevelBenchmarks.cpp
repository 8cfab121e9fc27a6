#include "Engine/Assets/Assets.h"
#include "Porvan/GameState/LevelDataHolder.h"
#include "support/AllocationCounter.h"
#include "support/Game.h"
#include "support/Walk.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

/// The shipped level with the most objects.
const std::string Largest = "01_01_Workshop";

/// Past the opening dialog, once nothing moves.
void PlayToRest(Testing::Game& game) {
    game.PlayLevel(Largest);
    Testing::ReadOn(game);
}

void FailOnErrors(benchmark::State& state, Testing::Game& game) {
    if (const auto errors = game.TakeErrors(); !errors.empty())
        state.SkipWithError(errors.front().c_str());
}

void CountObjects(benchmark::State& state, const Engine::SceneObject& object) {
    state.counters["objects"] += 1;
    for (const Engine::SceneObject* child : object.Children())
        CountObjects(state, *child);
}

void CountObjects(benchmark::State& state, const Engine::Scene& scene) {
    state.counters["objects"] = 0;
    for (const Engine::SceneObject* root : scene.Roots())
        CountObjects(state, *root);
}

/// One frame of the level at rest, with no save behind it: everything that the game does but drawing.
void IdleFrame(benchmark::State& state) {
    Testing::Game game;
    PlayToRest(game);
    // Whatever a frame fills once, such as a pool, is filled by now.
    game.Step(60);

    const Testing::AllocationCounter allocations;
    for (auto _ : state)
        game.App().RunFrame(Testing::TestWorld::FrameTime);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    CountObjects(state, game.GetScene());
    FailOnErrors(state, game);
}
BENCHMARK(IdleFrame)->Name("Level/IdleFrame");

/// The record that `LevelDataUpdater` takes once the level has come to rest, from every saver in the GUID registry.
void Snapshot(benchmark::State& state) {
    Testing::Game game;
    PlayToRest(game);
    auto& holder = game.Resolve<ZSystem::GameState::ILevelDataHolder>();

    for (auto _ : state)
        holder.UpdateLevelData();
    FailOnErrors(state, game);
}
BENCHMARK(Snapshot)->Name("Level/Snapshot");

/// Reading the scene with its templates and assets already loaded, and composing it: its installers and injection.
/// Unloading the one before is not counted.
void Load(benchmark::State& state) {
    Testing::Game game;
    game.PlayLevel(Largest);
    game.AddContent("scenes/Nothing.json", R"({"objects": []})");
    Engine::SceneManager& scenes = game.App().Scenes();

    for (auto _ : state) {
        scenes.LoadScene(Largest);
        state.PauseTiming();
        CountObjects(state, game.GetScene());
        scenes.LoadScene("Nothing");
        state.ResumeTiming();
    }
    FailOnErrors(state, game);
}
BENCHMARK(Load)->Name("Level/Load")->Unit(benchmark::kMillisecond);

/// The JSON files that a first load of the level reads: the scene file, and those of the templates and assets that
/// the project had not loaded yet.
std::vector<std::string> LevelFiles() {
    Testing::Game game;
    game.LoadProject();
    auto& assets = game.Resolve<Engine::Assets>();
    const std::size_t before = assets.LoadedJsonFiles().size();
    game.App().Scenes().LoadScene(Largest);

    std::vector<std::string> texts{assets.ReadFile("scenes/" + Largest + ".json")};
    const std::vector<std::string> files = assets.LoadedJsonFiles();
    for (auto file = files.begin() + static_cast<std::ptrdiff_t>(before); file != files.end(); ++file)
        texts.push_back(assets.ReadFile(*file));
    return texts;
}

/// The yardstick for loading a level: only parsing the JSON that the load reads, from memory.
void ParseLevelJson(benchmark::State& state) {
    const std::vector<std::string> texts = LevelFiles();
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    state.counters["files"] = static_cast<double>(texts.size());
    for (const std::string& text : texts)
        state.counters["bytes"] += static_cast<double>(text.size());
}
BENCHMARK(ParseLevelJson)->Name("Reference/ParseLevelJson")->Unit(benchmark::kMillisecond);

}
