/*
 * Times one tick of the update service over a thousand or more script objects, either all lerping
 * in an endless loop or all waiting for a trigger that nothing here fires. Level repeats one
 * object's JSON, and RunScripts loads the result, steps the world once and then ticks only the
 * service. Errors reported by the world mark the run as failed.
 */
#include "OstrelScript/Services/UpdateService.h"
#include "support/AllocationCounter.h"
#include "support/LevelWorld.h"

#include <benchmark/benchmark.h>

namespace {

// '#' stands for the number of the object.
constexpr std::string_view Lerping = R"({ "components": [
    { "$type": "EndpointFloat", "$id": "endpoint#" },
    { "$type": "ZScriptObject", "script": [
      { "$type": "Label", "LabelName": "top" },
      { "$type": "LerpFloat", "Endpoint": { "$ref": "endpoint#" }, "A": 0, "B": 1, "duration": 1, "isBlocking": true },
      { "$type": "GotoLabel", "LabelName": "top" } ] } ] })";

constexpr std::string_view Waiting = R"({ "components": [
    { "$type": "ManualTrigger", "$id": "trigger#" },
    { "$type": "ZScriptObject", "script": [ { "$type": "WaitForTrigger", "Trigger": { "$ref": "trigger#" } } ] } ] })";

// The number keeps ids apart: two copies give endpoint0 and endpoint1, each with its own
// reference. The count must be at least 1, since the opening bracket comes with the first object.
std::string Level(std::string_view object, std::int64_t count) {
    std::string json;
    for (std::int64_t number = 0; number < count; ++number) {
        json += number == 0 ? '[' : ',';
        for (const char c : object)
            json += c == '#' ? std::to_string(number) : std::string(1, c);
    }
    return json + ']';
}

/// One iteration is one frame through the update service.
void RunScripts(benchmark::State& state, std::string_view object) {
    Testing::LevelWorld world;
    world.LoadLevel(Level(object, state.range()));
    world.Step();
    auto& updates = world.Resolve<OstrelScript::Services::UpdateService>();

    const Testing::AllocationCounter allocations;
    for (auto _ : state)
        updates.Tick();
    // Read before the counters are touched, because adding one allocates too. It is the total of
    // all iterations, not an average.
    const std::size_t allocated = allocations.Count();

    state.counters["allocations"] = static_cast<double>(allocated);
    if (const auto errors = world.TakeErrors(); !errors.empty())
        state.SkipWithError(errors.front().c_str());
}
BENCHMARK_CAPTURE(RunScripts, lerp, Lerping)->Name("Script/Lerp")->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(RunScripts, waiting, Waiting)->Name("Script/Waiting")->Arg(1000);

}
