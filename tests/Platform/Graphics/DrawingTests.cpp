/*
 * Renders small scenes and compares single pixels or whole pictures. The Drawing tests load
 * objects in front of a fixed camera, change them through the world and read colours with At,
 * which projects a world point onto the screen. The Showroom tests load a complete scene instead
 * and check that its pictures, uploads and allocations behave as expected. Expected colours follow
 * from the geometry and the blending, so moving an object or the camera changes what the numbers
 * mean.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/FramePlanner.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/QualitySettings.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Graphics/Renderer.h"
#include "Platform/Graphics/ImageCodec.h"
#include "support/AllocationCounter.h"
#include "support/DrawnWorld.h"

namespace Platform {
namespace {

using namespace Engine;

MATCHER_P(Shows, hex, "") {
    const Color off = arg - Color::FromHex(hex).value();
    *result_listener << fmt::format("which is ({}, {}, {})", arg.r * 255, arg.g * 255, arg.b * 255);
    // Each colour channel may be off by up to 3.5 steps of 255, which absorbs rounding. Alpha is
    // not compared.
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 3.5f / 255;
}

struct Drawing : testing::Test {
    /// Adds a camera that looks along +z at the origin, before a blue background.
    void Load(std::string_view objects) {
        // The objects are spliced into the same JSON array as the camera, so they must be
        // separated by commas and can refer to "eye".
        world.Load(fmt::format(R"([{{ "name": "Eye", "$id": "eye", "position": [0, 0, -10], "components": [
            {{ "$type": "Camera", "backgroundColor": "#0000ff" }}] }}, {}])",
                               objects));
        world.Step();
    }

    // Gives the colour of whatever is drawn at that pixel, which is not the object at the point if
    // something nearer covers it.
    Color At(const Vector3& point = {}) { return world.ColorAt(world.Get<Camera>("Eye").WorldToScreenPoint(point)); }

    Testing::DrawnWorld world;
};

TEST_F(Drawing, MaterialsShowTheirColours) {
    Image image(1, 1);
    // The last pair of digits is alpha: 0x80 is about 0.502, which lies between the two clip
    // limits below. At 0.4 the card is kept in full, and at 0.6 it vanishes and the blue
    // background shows.
    image.Fill(Color::FromHex("#c0804080").value());
    world.AddContent("half.png", ImageCodec().EncodePng(image));
    // Blending works on encoded colours: with the half-transparent texture, red is 192 * 0.502 =
    // 96, or 0x60, and blue is 64 * 0.502 + 255 * 0.498 = 159, or 0x9f. Emission adds in linear
    // light instead: 0x80 is about 0.216, twice that is 0.432, and this encodes to 0xb0.
    const std::pair<const char*, const char*> cases[] = {
        {R"("color": "#1080e0")", "#1080e0"},
        {R"("color": "#ff000080")", "#80007f"},
        {R"("color": "#ff0000", "blend": "Additive")", "#ff00ff"},
        // Light adds up before it is encoded.
        {R"("color": "#800000", "emission": "#800000")", "#b00000"},
        {R"("texture": { "$asset": "half.png" }, "alphaClip": 0.4)", "#c08040"},
        {R"("texture": { "$asset": "half.png" }, "alphaClip": 0.6)", "#0000ff"},
        {R"("texture": { "$asset": "half.png" }, "blend": "Alpha")", "#60409f"},
        {R"("dissolve": 1)", "#0000ff"},
    };
    for (const auto& [fields, color] : cases) {
        // The negative x scale mirrors the card and reverses the winding of its triangles, so each
        // case also requires a mirrored object to stay visible.
        Load(fmt::format(R"({{ "name": "Card", "scale": [-1, 1, 1], "components": [
            {{ "$type": "Card", "material": {{ "unlit": true, {} }} }}] }})",
                         fields));
        EXPECT_THAT(At(), Shows(color)) << fields;
    }
}

TEST_F(Drawing, LightsShadowsAndFogFollowTheScene) {
    Load(R"({ "name": "Air", "components": [{ "$type": "SceneAtmosphere", "ambientLight": "#000000" }] },
        { "name": "Sun", "rotation": [60, 0, 0], "components": [{ "$type": "Light", "type": "Directional" }] },
        { "name": "Lamp", "active": false, "position": [0, 0, -1], "components": [{ "$type": "Light", "color": "#ff0000" }] },
        { "name": "Wall", "components": [{ "$type": "Card", "size": 8 }] },
        { "name": "Shelf", "position": [0, 1.7, -1], "components": [{ "$type": "Box" }] })");
    // The sun is tilted by 60 degrees and the wall faces the camera, so it receives cos 60 = 0.5
    // of the light, which encodes to 0xbc.
    EXPECT_THAT(At({0, -2, 0}), Shows("#bcbcbc"));
    // Over the 1 unit from shelf to wall the light drops by tan 60, about 1.73, so a shelf at
    // height 1.7 shades the origin. Without ambient light the shadow is fully black.
    EXPECT_THAT(At(), Shows("#000000"));
    world.Object("Shelf").GetTransform().SetPosition({2, 1.7f, -1});
    EXPECT_THAT(At(), Shows("#bcbcbc"));

    world.Get<Light>("Sun").intensity = 0;
    world.Object("Lamp").SetActive(true);
    // The lamp hangs straight in front of the origin, so its light must fall off towards the
    // corner. Being red, it adds no green.
    EXPECT_GT(At().r, At({2, -2, 0}).r + 0.3f);
    EXPECT_EQ(At().g, 0);

    RenderSettings& settings = world.Resolve<RenderSettings>();
    settings.fog = true;
    settings.fogColor = {0, 1, 0, 1};
    // Dense enough that over the 10 units to the camera nothing of the wall remains.
    settings.fogDensity = 2;
    EXPECT_THAT(At(), Shows("#00ff00"));
}

TEST_F(Drawing, AnObjectCanStandBeforeACameraCanvasButNotAScreenCanvas) {
    Load(R"({ "name": "Near", "components": [{ "$type": "Card", "material": { "unlit": true } }] },
        { "name": "Far", "position": [0, 2, 4], "components": [{ "$type": "Card", "material": { "unlit": true } }] },
        { "name": "Veil", "components": [{ "$type": "Canvas", "space": "Camera", "camera": { "$ref": "eye" }, "planeDistance": 12 },
                                         { "$type": "Image", "color": "#00000080" }] },
        { "name": "Top", "active": false, "components": [{ "$type": "Canvas", "sortOrder": 2 }, { "$type": "Image", "color": "#00ff00" }] },
        { "name": "Under", "active": false, "components": [{ "$type": "Canvas" }, { "$type": "Image", "color": "#ff0000" }] })");
    // A plane distance of 12 from the camera at z = -10 puts the veil at z = 2, between Near at 0
    // and Far at 4. Near stays white, while Far is seen through half-transparent black and drops
    // to 0x7f.
    EXPECT_THAT(At(), Shows("#ffffff"));
    EXPECT_THAT(At({0, 2, 4}), Shows("#7f7f7f"));
    world.Object("Top").SetActive(true);
    world.Object("Under").SetActive(true);
    // Screen canvases cover the scene, and the sort order decides between them: Top wins although
    // Under comes later in the list.
    EXPECT_THAT(At(), Shows("#00ff00"));
}

TEST_F(Drawing, ACanvasInTheWorldStandsAmongTheObjects) {
    Load(R"({ "name": "Near", "components": [{ "$type": "Card", "material": { "unlit": true } }] },
        { "name": "Sign", "position": [0, 0, 1], "scale": 0.01, "components": [
            { "$type": "Canvas", "space": "World", "size": 300 }, { "$type": "Image", "color": "#00ff00", "cornerRadius": 150 }] })");
    EXPECT_THAT(At(), Shows("#ffffff"));
    // A size of 300 at scale 0.01 is 3 units, and a corner radius of half the size makes a circle
    // of radius 1.5. The point at 1.3 lies inside; the one at (1.3, 1.3) is about 1.84 from the
    // centre and shows the background.
    EXPECT_THAT(At({1.3f, 0, 1}), Shows("#00ff00"));
    EXPECT_THAT(At({1.3f, 1.3f, 1}), Shows("#0000ff"));
}

TEST_F(Drawing, CamerasStackByDepthAndRenderToTextures) {
    Load(R"({ "name": "Room", "components": [{ "$type": "Card", "size": 3, "material": { "unlit": true } }] },
        { "name": "Item", "layer": 3, "position": [0, 0, 5], "components": [
            { "$type": "Card", "color": "#ff0000", "material": { "unlit": true } }] },
        { "name": "Second", "position": [0, 0, -10], "components": [
            { "$type": "Camera", "depth": 1, "clearFlags": "Depth", "cullingMask": 8 }] })");
    // Mask 8 is the bit for layer 3, so the second camera draws only Item. It draws later and
    // clears depth but not colour, so Item appears over the nearer Room card while the rest of the
    // first picture remains.
    EXPECT_THAT(At(), Shows("#ff0000"));
    EXPECT_THAT(At({1, 1, 0}), Shows("#ffffff"));

    Camera& eye = world.Get<Camera>("Eye");
    eye.SetEnabled(false);
    // A disabled camera can still be rendered on request. This picture holds its own view alone,
    // in which Room hides Item.
    const auto photo = world.Resolve<Graphics>().Render(eye, 40, 20);
    EXPECT_THAT(photo->Pixels().GetPixel(20, 10), Shows("#ffffff"));
    EXPECT_THAT(photo->Pixels().GetPixel(39, 0), Shows("#0000ff"));
}

TEST_F(Drawing, ALowRenderScaleBlursTheScene) {
    Load(R"({ "name": "Card", "components": [{ "$type": "Card", "size": 2, "material": { "unlit": true } }] })");
    const Vector3 besideTheEdge(1.1f, 0, 0);
    world.Resolve<Graphics>().SetRenderScale(0.1f);
    EXPECT_THAT(At(), Shows("#ffffff"));
    // The card ends at x = 1, so this point is 0.1 outside it. At a tenth of the resolution the
    // edge spreads over it, and at full scale it is plain background again.
    EXPECT_THAT(At(besideTheEdge), testing::Not(Shows("#0000ff")));

    world.Resolve<Graphics>().SetRenderScale(1);
    EXPECT_THAT(At(besideTheEdge), Shows("#0000ff"));
}

TEST(Showroom, LooksDifferentAtEveryQuality) {
    Testing::DrawnWorld world({1000, 1000});
    world.App().Scenes().LoadScene("Showroom");
    Image last;
    for (int level = 0; level < std::ssize(QualitySettings::Levels()); ++level) {
        world.Resolve<QualitySettings>().SetLevel(level);
        Image picture = world.Capture();
        // Each level is compared with the one before it. The first meets an empty image, which
        // differs in any case.
        EXPECT_FALSE(picture == last) << "level " << level;
        last = std::move(picture);
    }
}

TEST(Showroom, CastsTheSameShadowsWhetherItsMapIsDrawnInPartOrWhole) {
    const auto picture = [](bool movesLate) {
        Testing::DrawnWorld world({270, 480});
        world.App().Scenes().LoadScene("Showroom");
        world.Object("Sparks").SetActive(false);
        world.Resolve<QualitySettings>().SetLevel(7);
        Transform& chair = world.Object("Armchair").GetTransform();
        // Computed once before any move, so both variants end at the same place; adding the offset
        // at each move would shift the early one twice.
        const Vector3 moved = chair.Position() + Vector3(0.5f, 0, 0.3f);
        if (!movesLate)
            chair.SetPosition(moved);
        // The first capture draws the shadows with the chair in its old or new place. The second
        // must then look the same whether or not the chair moved in between.
        world.Capture();
        chair.SetPosition(moved);
        return world.Capture();
    };
    EXPECT_TRUE(picture(true) == picture(false));
}

TEST(Showroom, IsNeitherUploadedNorAllocatedAgainWhileItStandsStill) {
    Testing::DrawnWorld world;
    world.App().Scenes().LoadScene("Showroom");
    world.Object("Sparks").SetActive(false);
    world.Resolve<Graphics>().SetShown(true);
    // Gives the first uploads time to finish before the count is taken as the baseline.
    world.Step(3);
    const std::int64_t uploads = world.window.Device().UploadCount();
    // Moving an object changes only where it is drawn, so its data must not be uploaded again.
    world.Object("Armchair").GetTransform().SetPosition({0, 0, 1});
    world.Step(3);
    EXPECT_EQ(world.window.Device().UploadCount(), uploads);

    FramePlanner planner(world.Resolve<RenderWorld>(), world.Resolve<RenderSettings>());
    // The first plan may allocate while its buffers grow; the second, with the same size and
    // quality, has to reuse them.
    planner.PlanScreen({540, 960}, QualitySettings::Levels().back());
    const Testing::AllocationCounter allocations;
    planner.PlanScreen({540, 960}, QualitySettings::Levels().back());
    EXPECT_EQ(allocations.Count(), 0);
}

}
}
