/*
 * Times two per-frame costs of the engine: resuming many routines that wait for the next frame,
 * and creating and destroying entities that live for one frame.
 */
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Entities/Filter.h"
#include "Engine/Tasks/RoutineRunner.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

// Never returns, so the same number of routines is waiting in each iteration.
Routine EveryFrame() {
    for (;;)
        co_await NextFrame{};
}

void ResumeRoutines(benchmark::State& state) {
    Time time;
    const Object owner;
    RoutineRunner runner(time);
    for (int i = 0; i < state.range(); ++i)
        runner.Start(EveryFrame(), owner);
    for (auto _ : state) {
        time.Advance(1.0f / 60);
        runner.Step();
    }
}
BENCHMARK(ResumeRoutines)->Name("Engine/ResumeRoutines")->Arg(1000);

void OneFrameEntities(benchmark::State& state) {
    struct Signal {};
    EntityWorld world;
    const Filter<Signal> signals(world);
    for (auto _ : state) {
        for (int i = 0; i < state.range(); ++i)
            world.Add<Signal>(world.Create());
        // Leaves the world without signals, so that each iteration starts alike.
        for (const Entity entity : signals)
            world.Destroy(entity);
    }
}
BENCHMARK(OneFrameEntities)->Name("Engine/OneFrameEntities")->Arg(10);

}
}
