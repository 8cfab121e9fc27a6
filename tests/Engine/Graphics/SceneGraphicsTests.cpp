/*
 * Checks the parts of a scene that lead to a picture: screen size, camera, renderers, particles,
 * settings and the final capture. Most tests load a short scene into a TestWorld, fetch a
 * component by the name of its object, change it or let time pass, and then compare numbers. No
 * test needs a real window, because sizes are given to Screen directly.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/QualitySettings.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/Screen.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using Testing::TestWorld;

TEST(Screen, KeepsItsShortSideAndIgnoresAWindowWithoutArea) {
    Screen screen;
    screen.Resize(1280, 720);
    screen.Resize(0, 500);
    // The short side is held at 1080 units, so 1280 x 720 pixels become 1920 x 1080. The later
    // size without a width must leave both results alone.
    EXPECT_EQ(screen.Size(), Vector2(1920, 1080));
    EXPECT_EQ(screen.PixelWidth(), 1280);
}

TEST(Camera, RaysScreenPointsAndProjectionAgreeInEveryWindow) {
    TestWorld world;
    // The tilt on three axes and the scale of 3 are there to expose a camera that ignores its roll
    // or lets scale leak into its view.
    world.Load(R"([{ "name": "Eye", "position": [1, 5, -8], "rotation": [30, 10, 5], "scale": 3,
                     "components": [{ "$type": "Camera", "wideZoom": 1.3 }] }])");
    Camera& camera = world.Get<Camera>("Eye");
    Screen& screen = world.Resolve<Screen>();
    const Vector3 point(2, 1, 0.5f);
    for (const bool orthographic : {false, true}) {
        for (const glm::ivec2& size : {glm::ivec2(540, 960), {1280, 720}, {300, 1000}}) {
            camera.orthographic = orthographic;
            screen.Resize(size.x, size.y);
            const Vector3 seen = camera.WorldToScreenPoint(point);
            const Ray ray = camera.ScreenPointToRay(seen);
            // Going along the ray as far as the point is from its origin must end at the point
            // itself.
            EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
            const Vector4 clip =
                camera.Projection(camera.Aspect()) * glm::inverse(camera.ToWorld()) * Vector4(point, 1);
            // Dividing by w gives -1 to 1 on each axis, which is then mapped to 0 to the screen
            // size. This repeats by matrix what WorldToScreenPoint does.
            EXPECT_LT(glm::distance((Vector2(clip) / clip.w + 1.0f) / 2.0f * screen.Size(), Vector2(seen)), 0.1f);
        }
    }
}

TEST(Camera, ShowsTheWholeUprightFrameInEveryWindow) {
    const Lens lens;
    const Vector2 upright = lens.HalfExtent(10, 9.0f / 16);
    // A 45 degree upright view reaches 10 * tan(22.5) = 4.14 units up and down at a distance of
    // 10.
    EXPECT_NEAR(upright.y, 10 * std::tan(glm::radians(22.5f)), 1e-4f);
    for (const float aspect : {0.2f, 0.45f, 1.0f, 16.0f / 9}) {
        EXPECT_GE(lens.HalfExtent(10, aspect).x, upright.x - 1e-4f);
        EXPECT_GE(lens.HalfExtent(10, aspect).y, upright.y - 1e-4f);
    }
}

TEST(Renderer, SharesMeshAndMaterialUntilAskedForItsOwn) {
    TestWorld world;
    world.AddContent("paint.json", R"({ "$type": "Material", "color": [1, 0.5, 1] })");
    world.Load(R"([
        { "name": "A", "components": [{ "$type": "Box", "material": { "$asset": "paint" }, "color": [0.5, 1, 1] }] },
        { "name": "B", "components": [{ "$type": "Box", "material": { "$asset": "paint" } }] },
        { "name": "C", "components": [{ "$type": "Box", "size": 2 }] }])");
    Renderer &a = world.Get<Renderer>("A"), &b = world.Get<Renderer>("B");
    EXPECT_EQ(a.SharedMesh(), b.SharedMesh());
    EXPECT_NE(a.SharedMesh(), world.Get<Renderer>("C").SharedMesh());

    // The colour of the material is multiplied by that of the renderer: (1, 0.5, 1) times (0.5, 1,
    // 1).
    EXPECT_EQ(a.GetMaterial().GetColor("_BaseColor"), (Color{0.5f, 0.5f, 1, 1}));
    // The tint now lives in the renderer's own material, so its colour returns to white or it
    // would count twice.
    EXPECT_EQ(a.color, Color::White());
    a.GetMaterial().SetFloat("_AlphaClip", 0.3f);
    a.GetMaterial().SetFloat("_Tap", 2);
    EXPECT_EQ(a.MaterialOf(0).alphaClip, 0.3f);
    EXPECT_EQ(a.GetMaterial().GetFloat("_Tap"), 2);
    // B uses the same paint asset and must not see the changes made through A.
    EXPECT_EQ(b.GetMaterial().GetFloat("_AlphaClip"), 0);

    // Assigning a material to the renderer that already owns it must not lose its values.
    a.SetMaterial(a.GetMaterial());
    EXPECT_EQ(a.GetMaterial().alphaClip, 0.3f);
    a.SetMaterial(b.GetMaterial());
    EXPECT_EQ(a.GetMaterial().alphaClip, 0);
}

TEST(ParticleSystem, EmitsAtItsRateAndInBurstsUpToItsLimit) {
    TestWorld world;
    world.Load(R"([{ "name": "Dust", "components": [
        { "$type": "ParticleSystem", "rateOverTime": 20, "lifetime": 2, "maxParticles": 50 }] }])");
    auto& dust = world.Get<ParticleSystem>("Dust");
    world.StepSeconds(1);
    // At 20 per second with a lifetime of 2 seconds, none has died after one second; the margin
    // allows for step rounding.
    EXPECT_NEAR(dust.ParticleCount(), 20, 1);
    dust.rateOverTime = 0;
    // A negative count adds nothing, and the large one fills only what is left below maxParticles.
    dust.Emit(-5);
    dust.Emit(1000);
    EXPECT_EQ(dust.ParticleCount(), 50);
    world.StepSeconds(2.1f);
    EXPECT_EQ(dust.ParticleCount(), 0);
}

TEST(ParticleSystem, LeavesItsParticlesBehindUnlessTheyAreCarried) {
    for (const bool carried : {false, true}) {
        TestWorld world;
        world.Load(R"([{ "name": "Lamp", "position": [1, 0, 0], "components": [
            { "$type": "ParticleSystem", "rateOverTime": 0, "speed": 0 }] }])");
        auto& halo = world.Get<ParticleSystem>("Lamp");
        halo.carried = carried;
        halo.Emit(1);
        halo.GetTransform().SetPosition({5, 0, 0});
        world.Step(2);
        // The particle was emitted at x = 1 with no speed, so it reaches 5 only if the moving
        // object carries it.
        EXPECT_NEAR(halo.WorldBounds().Center().x, carried ? 5 : 1, 0.1f);
    }
}

TEST(RenderSettings, BelongToTheScene) {
    TestWorld world;
    world.Load(R"([{ "name": "Air", "components": [{ "$type": "SceneAtmosphere", "fog": true }] }])");
    EXPECT_TRUE(world.Resolve<RenderSettings>().fog);
    world.Load("[]");
    EXPECT_FALSE(world.Resolve<RenderSettings>().fog);
}

TEST(QualitySettings, KeepsTheLevelAcrossRuns) {
    TestWorld first;
    first.Resolve<QualitySettings>().SetLevel(99);
    // The first world must shut down before the second opens the same disk, where the excessive
    // level 99 is found limited to 7.
    first.Shutdown();
    TestWorld second({.disk = first.ShareDisk()});
    EXPECT_EQ(second.Resolve<QualitySettings>().Level(), 7);
}

TEST(Graphics, CapturesWithoutADevice) {
    TestWorld world;
    world.Load(R"([{ "name": "Eye", "components": [{ "$type": "Camera", "backgroundColor": "#ff0000" }] }])");
    world.Resolve<Screen>().Resize(30, 20);
    const auto picture = world.Resolve<Graphics>().CaptureScreen();
    EXPECT_EQ(picture->Size(), Vector2(30, 20));
    // The scene has nothing but a camera, so even the last pixel of a 30 x 20 picture shows the
    // background.
    EXPECT_EQ(picture->Pixels().GetPixel(29, 19), (Color{1, 0, 0, 1}));
}

}
}
