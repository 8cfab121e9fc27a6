/*
 * Tests a room with four walls: which walls a view shows, how rotations turn into views, where the
 * camera stands, how the room is lit, and what a save keeps of it. `Load` builds the room "Study"
 * from text, with extra fields and objects spliced in, and the tests then call the room or the
 * camera and ambient services directly. Views are numbered by quarter turns and may run below 0 or
 * above 3, so many of the cases check how they wrap around.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderSettings.h"
#include "OstrelScript/CameraView/CameraTransform.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Services/AmbientSettingsService.h"
#include "support/Matchers.h"
#include "support/RoomWorld.h"

namespace OstrelScript {
namespace {

using namespace CameraView;
using Engine::Color;
using Services::AmbientSettingsService;
using testing::HasSubstr;
using Testing::IsAt;
using testing::ThrowsMessage;

class RoomTest : public testing::Test {
protected:
    /// `fields` and `others` each end with a comma.
    Room& Load(std::string_view fields = "", std::string_view others = "") {
        // `others` goes in front of the room, so its objects refer to "study" before it appears in
        // the text. The walls are named by their number, which is what `ShownWalls` reads back.
        world.LoadObjects(std::string(others) + R"({ "name": "Study", "$id": "study", "components": [
            { "$type": "Room", "$guid": "study", )" +
                          std::string(fields) + R"(
              "walls": [{ "$ref": "0" }, { "$ref": "1" }, { "$ref": "2" }, { "$ref": "3" }] }],
            "children": [{ "name": "0", "$id": "0" }, { "name": "1", "$id": "1" }, { "name": "2", "$id": "2" },
                         { "name": "3", "$id": "3" }, { "name": "Lamp", "$id": "lamp" }] })");
        return Study();
    }

    // Looked up at each call, so it finds the present room after another load or a reload.
    Room& Study() { return world.Get<Room>("Study"); }
    Color Ambient() { return world.Resolve<Engine::RenderSettings>().ambientLight; }

    // Lists the walls in the room's own order, so view 3, which shows walls 3 and 0, reads "03".
    // It asks for each wall's own switch, so it also works while the room is hidden.
    std::string ShownWalls() {
        std::string shown;
        for (const auto& wall : Study().walls)
            shown += wall->IsActiveSelf() ? wall->Name() : "";
        return shown;
    }

    Testing::RoomWorld world;
};

TEST_F(RoomTest, ShowsTheWallsBehindEachView) {
    Room& room =
        Load(R"("EnableObjectOnViewList": [{ "sceneObject": { "$ref": "lamp" }, "direction": "BottomLeft" }],)");
    // A view shows the wall of its number and the next one, counted modulo 4: -1 is the same as 3
    // and shows 3 and 0, and 6 is the same as 2 and shows 2 and 3. `GetView` still returns the
    // number as it was set.
    for (const auto& [view, walls] : {std::pair{0, "01"}, {1, "12"}, {3, "03"}, {-1, "03"}, {6, "23"}}) {
        room.SetView(view);
        EXPECT_EQ(ShownWalls(), walls) << view;
        EXPECT_EQ(room.GetView(), view);
        EXPECT_EQ(world.Object("Lamp").IsActiveSelf(), view == 3 || view == -1) << view;
    }
    // Rotations go to the nearest view and halves go up, below zero too: 1.5 gives 2, and -0.5
    // gives 0 and not -1.
    for (const auto& [rotation, view] : {std::pair{1.5f, 2}, {1.49f, 1}, {-0.5f, 0}, {-0.51f, -1}}) {
        room.SetRotation(rotation);
        EXPECT_EQ(room.GetView(), view) << rotation;
    }
    room.SetRotation(2, 3, 0.5f);
    EXPECT_EQ(room.GetView(), 3);

    // Here wall 2 alone is hidden, where the usual view 0 hides 2 and 3. This loads a new room, so
    // `room` is not used after it.
    Load(R"("oneWallView": true,)").SetView(0);
    EXPECT_EQ(ShownWalls(), "013");
}

TEST_F(RoomTest, FindsTheClosestAllowedView) {
    Room& room = Load();
    // The view that the search starts from does not count: in the first case 1 is allowed, and the
    // answer is still 2. In the second, 0 is one step away and 3 is two.
    const std::pair<std::vector<bool>, int> cases[] = {
        {{false, true, true, false}, 2}, {{true, false, false, true}, 0}, {{false, false, false, true}, 3}};
    for (const auto& [allowed, closest] : cases) {
        room.allowedViews = allowed;
        EXPECT_EQ(room.FindClosestAllowedRotation(1), closest);
    }
    // The list has an entry for view 0 only, so asking for view 2 must fail and not read past its
    // end.
    room.allowedViews = {true};
    EXPECT_THROW(room.IsAllowedRotation(2), Engine::Error);
}

TEST(ViewDirectionTest, ConvertsBetweenRotationsAndSets) {
    using enum ViewDirection;
    EXPECT_EQ(CoerceDirection(-0.2f), TL_TR);
    // 4.7 rounds to 5, which wraps to view 1.
    EXPECT_EQ(CoerceDirection(4.7f), TR_BR);
    EXPECT_EQ(GetDirection(BL_TL), Direction::BottomLeft);
    // A set of two directions has no single corner to convert to.
    EXPECT_THAT([] { GetDirection(TL_TR | BR_BL); }, ThrowsMessage<Engine::Error>(HasSubstr("viewDirection")));

    // From view 1, 0 and 2 are equally near, and 2 is chosen. The answer is wrapped into 0 to 3:
    // from -4, which is view 0, the nearest BL_TL is 3 and not -5.
    const std::tuple<ViewDirection, float, int> cases[] = {
        {TR_BR, 0.7f, 0}, {TL_TR | BR_BL, 1, 2}, {TL_TR, 1, 0}, {BL_TL, 1, 3}, {BL_TL, -4, 3}};
    for (const auto& [allowed, rotation, nearest] : cases)
        EXPECT_EQ(GetNearest(allowed, rotation), nearest) << ToString(allowed) << " from " << rotation;
}

TEST_F(RoomTest, WrongWallsFailTheLoadAndNameTheRoom) {
    // An empty list is reported differently from a list of the wrong length, which here holds one
    // entry, the hall itself.
    const std::pair<std::string, std::string> cases[] = {{"", "Error: Walls is NULL"},
                                                         {R"({ "$ref": "hall" })", "Error: There must be 4 walls!"}};
    for (const auto& [walls, message] : cases) {
        const std::string hall =
            R"({ "name": "Hall", "$id": "hall", "components": [{ "$type": "Room", "walls": [)" + walls + "] }] }";
        EXPECT_THAT([&] { world.LoadObjects(hall); },
                    ThrowsMessage<Engine::Error>(testing::AllOf(HasSubstr("Hall"), HasSubstr(message))));
    }
}

TEST_F(RoomTest, ComesBackFromASaveAndRefusesAShortOne) {
    Room& room = Load();
    room.SetView(0);
    room.DisableRoom();
    world.Reload(world.Snapshot());
    EXPECT_EQ(ShownWalls(), "01");
    EXPECT_FALSE(world.Object("Study").IsActiveSelf());

    // Three wall flags do not fit four walls. The data also carries a true, yet the room stays
    // hidden, so nothing of the refused data is applied.
    EXPECT_THROW(Study().LoadSaveData({{true, true, true}, true}), Engine::Error);
    EXPECT_FALSE(world.Object("Study").IsActiveSelf());
}

TEST_F(RoomTest, PlacesTheCameraOnTheDiagonal) {
    Room& room = Load(R"("customFov": true, "fov": 30, "customOffset": true, "offsets": [0, [0, 2, 0], 0, 0],)");
    auto& camera = world.Resolve<CameraTransform>();
    const Placement base = camera.DefaultRoomPlacement(room, 0, true);
    // The camera is 10 away from the middle and looks down at 45 degrees. Its height is 10 * sin
    // 45 = 7.07, and the same distance along the ground, split evenly on the diagonal, gives 5 on
    // each axis.
    EXPECT_THAT(base.Position, IsAt(-5, 7.0710678f, -5));
    EXPECT_THAT(base.Rotation, Testing::IsTurned(45, 45, 0));
    EXPECT_EQ(world.Get<Engine::Camera>("Main Camera").fieldOfView, 30);
    // View 5 wraps to 1, whose offset raises the camera by 2. With false as the last argument the
    // offset is left out.
    EXPECT_THAT(camera.DefaultRoomPlacement(room, 5, true).Position, IsAt(-5, 9.0710678f, -5));
    EXPECT_THAT(camera.DefaultRoomPlacement(room, 5, false).Position, IsAt(-5, 7.0710678f, -5));

    // Turns the camera a quarter around the point (1, 0, 0). Seen from that point it stands at x =
    // -6, z = -5; the turn makes this -5 and 6, and adding the point back gives -4 and 6. The
    // heading goes from 45 to 135 degrees.
    const Placement turned = CameraTransform::CalculatePlacement(1, {1, 0, 0}, camera.BaseRoomMatrix(room, 0));
    EXPECT_THAT(turned.Position, IsAt(-4, 7.0710678f, 6));
    EXPECT_THAT(turned.Rotation, Testing::IsTurned(45, 135, 0));
}

TEST_F(RoomTest, LightsTheSceneAsItAsks) {
    Room& room = Load(R"("enableFog": true, "fogSettings": { "density": 0.2 }, "customSkybox": true,
                         "skyBoxMaterial": { "$type": "Material" },)");
    auto& ambient = world.Resolve<AmbientSettingsService>();
    const auto& render = world.Resolve<Engine::RenderSettings>();
    const auto& camera = world.Get<Engine::Camera>("Main Camera");
    // A copy, since `camera` is a reference and would show a changed colour on both sides of the
    // comparison.
    const Color background = camera.backgroundColor;
    // No room has been lit yet, so there is nothing to go back to.
    EXPECT_THROW(ambient.ResetAmbient(), Engine::Error);

    ambient.SetLight(room);
    EXPECT_EQ(Ambient(), world.DefaultAmbient);
    EXPECT_EQ(render.skybox, room.skyBoxMaterial);
    EXPECT_TRUE(render.fog);
    EXPECT_EQ(render.fogDensity, 0.2f);
    // With fog the camera clears to a plain colour, although the room's skybox has been set in the
    // render settings.
    EXPECT_EQ(camera.clearFlags, Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera.backgroundColor, background);

    room.enableFog = false;
    room.useSkybox = true;
    ambient.SetLight(room);
    EXPECT_FALSE(render.fog);
    EXPECT_EQ(camera.clearFlags, Engine::CameraClearFlags::Skybox);
}

TEST_F(RoomTest, ScriptsChangeTheAmbientLightAndASaveKeepsIt) {
    Room& room =
        Load(R"("ColorPresets": [{ "Name": "On", "Color": [1, 1, 0] }, { "Name": "Off", "Color": [0, 0, 1] }],)",
             R"({ "name": "Switch", "$id": "switch", "components": [{ "$type": "ManualTrigger" },
        { "$type": "ZScriptObject", "$guid": "script", "script": [
          { "$type": "SetDefaultAmbientColor", "ambientColor": [1, 0, 0] },
          { "$type": "WaitForTrigger", "Trigger": { "$ref": "switch" } },
          { "$type": "SetAmbientPreset", "room": { "$ref": "study" }, "preset": "Off" }] }] },)");
    // The room is entered before the script's first step. It has no ambient colour of its own yet,
    // so the default that the script sets is what lights the scene.
    world.Resolve<AmbientSettingsService>().OnRoomChanged(room);
    world.Step();
    EXPECT_EQ(Ambient(), (Color{1, 0, 0, 1}));

    room.customAmbientColor = true;
    // Yellow is the preset "On", so the room no longer follows the red default.
    EXPECT_EQ(room.GetAmbientColor(), (Color{1, 1, 0, 1}));
    EXPECT_THROW(room.SetAmbientPreset("Dim"), Engine::Error);
    world.Fire("Switch");
    world.Step(2);
    EXPECT_EQ(Ambient(), (Color{0, 0, 1, 1}));

    world.Reload(world.Snapshot());
    EXPECT_EQ(Ambient(), (Color{0, 0, 1, 1}));
    // Found again in the scene, because `room` was taken before the reload.
    const Room& continued = *world.GetScene().FindComponents<Room>().front();
    EXPECT_EQ(continued.ambientColor, (Color{0, 0, 1, 1})) << "which is the light when the player next enters";
}

}
}
