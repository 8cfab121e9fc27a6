/*
 * Times a frame of a world whose colliders nothing moves, and one ray cast into such a world. Both
 * build the same wall first. The frame is also timed with no boxes, which shows what it costs
 * without colliders.
 */
#include "Engine/Physics/Physics.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

/// A wall of boxes, 25 to a row.
void BuildWall(Testing::TestWorld& world, long count) {
    std::string objects;
    for (long i = 0; i < count; ++i) {
        objects +=
            fmt::format(R"({}{{"name": "Box", "position": [{}, {}, 5], "components": [{{"$type": "BoxCollider"}}]}})",
                        i ? "," : "", i % 25, i / 25);
    }
    world.Load("[" + objects + "]");
    world.Step();
}

void StillColliders(benchmark::State& state) {
    Testing::TestWorld world;
    BuildWall(world, state.range());
    for (auto _ : state)
        world.App().RunFrame(Testing::TestWorld::FrameTime);
}
BENCHMARK(StillColliders)->Name("Physics/StillFrame")->Arg(0)->Arg(500);

void Raycast(benchmark::State& state) {
    Testing::TestWorld world;
    BuildWall(world, state.range());
    Physics& physics = world.Resolve<Physics>();
    // The ray follows the diagonal and reaches the wall's depth at (5, 5, 5), where box 130
    // stands: row 5, column 5.
    for (auto _ : state)
        benchmark::DoNotOptimize(physics.Raycast({{}, Normalized(Vector3(1, 1, 1))}));
}
BENCHMARK(Raycast)->Name("Physics/Raycast")->Arg(500);

}
}
