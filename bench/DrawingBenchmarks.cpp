/*
 * Measures the real time of drawing whole frames of one crowded room, at several quality levels
 * and with or without a moving object. DrawRoom loads the JSON that CrowdedRoom builds, runs three
 * frames before timing starts, and then times single frames. Each timed frame ends with the
 * device's Finish, so that drawing queued by one frame does not run into the time of the next. The
 * counters are filled after the timed loop.
 */
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/QualitySettings.h"
#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Graphics/Renderer.h"
#include "support/DrawnWorld.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr int Ornaments = 163;

/// The showroom with its UI, filled up to 200 shapes and 30,000 triangles.
std::string CrowdedRoom() {
    // Each entry is a quoted type followed by its further fields, pasted whole after "$type".
    constexpr const char* Kinds[] = {R"("Box", "size": 0.2, "round": 0.04)",
                                     R"("Cylinder", "radius": 0.06, "height": 0.3)", R"("Sphere", "radius": 0.12)",
                                     R"("Box", "size": [0.2, 0.3, 0.1])"};
    std::string objects = R"({ "$template": "showroom/stage" })";
    for (int i = 0; i < Ornaments; ++i) {
        // A grid of 13 columns, 0.3 apart and centred on zero, while heights and kinds cycle:
        // number 14 is a sphere at about (-1.5, 0.55, -1.5).
        objects += fmt::format(R"(, {{ "name": "Ornament", "position": [{}, {}, {}], "components": [
            {{ "$type": {}, "color": [0.8, {}, 0.4] }} ] }})",
                               i % 13 * 0.3 - 1.8, i % 3 * 0.2 + 0.15, i / 13 * 0.3 - 1.8, Kinds[i % 4], i % 7 / 7.0);
    }
    return "[" + objects + "]";
}

/// With something moving, the shadows are drawn again in every frame.
void DrawRoom(benchmark::State& state) {
    Testing::DrawnWorld world({540, 960});
    world.Resolve<QualitySettings>().SetLevel(static_cast<int>(state.range(0)));
    world.Load(CrowdedRoom());
    world.Resolve<Graphics>().SetShown(true);
    world.Step(3);
    world.window.Device().Finish();
    Transform& star = world.Object("Star").GetTransform();
    for (auto _ : state) {
        if (state.range(1))
            star.SetLocalRotation(star.LocalRotation() * AngleAxis(1, Forward));
        world.Step();
        world.window.Device().Finish();
    }

    for (Renderer* renderer : world.Resolve<RenderWorld>().renderers.All()) {
        state.counters["objects"] += 1;
        if (const Mesh* mesh = renderer->SharedMesh())
            state.counters["triangles"] += static_cast<double>(mesh->Indices().size()) / 3;
    }
}
BENCHMARK(DrawRoom)
    ->Name("Engine/DrawRoom")
    ->ArgNames({"quality", "moving"})
    ->Args({0, 1})
    ->Args({2, 1})
    ->Args({4, 1})
    ->ArgsProduct({{7}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}
}
