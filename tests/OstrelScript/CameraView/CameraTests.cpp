/*
 * Exercises the camera code inside a small simulated room: switching between main, cinematic and
 * item cameras, the gimbal around the main camera, close-up spots, and a canvas element that
 * follows a point in space. A test loads its objects from JSON into a RoomWorld, then resolves
 * services or fetches components by name and checks where things ended up. Googletest builds a new
 * CloseupTest for each of its tests, so changes to the desk do not carry over.
 */
#include "Engine/Graphics/Camera.h"
#include "OstrelScript/CameraView/CameraGimbal.h"
#include "OstrelScript/Triggers/ViewObjectExitTrigger.h"
#include "OstrelScript/UI/FollowOnCanvas.h"
#include "support/Matchers.h"
#include "support/RoomWorld.h"

namespace OstrelScript::CameraView {
namespace {

using Engine::Camera;
using testing::ElementsAre;
using Testing::IsAt;
using Testing::RoomWorld;

TEST(CameraSelectorTest, KeepsExactlyOneCameraActive) {
    RoomWorld world;
    world.LoadObjects(R"({ "name": "Item", "active": false, "components": [{ "$type": "Camera" }] },
                         { "name": "A", "active": false, "components": [{ "$type": "Camera" }] },
                         { "name": "B", "active": false, "components": [{ "$type": "Camera" }] })");
    auto& selector = world.Resolve<CameraSelector>();
    // Both sides are checked: the scene finds a single camera component, and the selector names
    // that same camera as current.
    const auto expectOnly = [&](std::string_view name) {
        EXPECT_THAT(world.GetScene().FindComponents<Camera>(), ElementsAre(&world.Get<Camera>(name)));
        EXPECT_EQ(selector.CurrentCamera().Name(), name);
    };

    selector.SwitchToMainCamera();
    EXPECT_TRUE(world.HasLogged("Cinematic camera: None"));
    // No item camera is registered yet, so the switch throws. It must do so before touching the
    // active camera, which is still the main one afterwards.
    EXPECT_THROW(selector.SwitchToItem3dCamera(), Engine::Error);
    expectOnly("Main Camera");

    selector.RegisterItemCamera(world.Get<Camera>("Item"));
    // The second B switches to the camera that is already current. Turning off the old camera
    // after turning on the new one would leave none active here.
    for (const char* name : {"A", "B", "B"}) {
        selector.SwitchToCinematicCamera(world.Get<Camera>(name));
        expectOnly(name);
    }
    selector.SwitchToItem3dCamera();
    expectOnly("Item");
    selector.SwitchToMainCamera();
    expectOnly("Main Camera");
}

TEST(CameraGimbalTest, AdoptsTheCameraWhereItStands) {
    RoomWorld world;
    world.LoadObjects("");
    // The placement is applied before CameraGimbal is first resolved, so the gimbal meets a camera
    // that already stands away from the origin.
    world.Resolve<CameraTransform>().ApplyPlacement({{1, 2, 3}, Engine::FromEuler({0, 90, 0})});
    const auto& gimbal = world.Resolve<CameraGimbal>();

    EXPECT_THAT(world.Object("MainCameraGimbal/Main Camera").GetTransform().LocalPosition(), IsAt(0, 0, 0));
    EXPECT_THAT(gimbal.TruePosition(), IsAt(1, 2, 3));
    // A yaw of 90 points the camera along +x, so two units ahead of (1, 2, 3) is (3, 2, 3).
    EXPECT_THAT(gimbal.PlacementBeforeCamera(2).Position, IsAt(3, 2, 3));
}

class CloseupTest : public testing::Test {
protected:
    // The left camera looks along +z from x = -1. The right one stands at x = 1 and its yaw of -90
    // makes it look along -x, towards the left one. The expected positions below follow from these
    // two poses.
    CloseupTest() {
        world.LoadObjects(R"({ "name": "Desk", "$id": "desk", "components": [
            { "$type": "CloseupObject", "closeupData": { "closeupLevel": "CloseupLevel1", "direction": "TopRight",
              "leftCamera": { "$ref": "left" }, "rightCamera": { "$ref": "right" },
              "excludeTriggers": [{ "$ref": "desk" }] } },
            { "$type": "CloseupZoomObject", "zoom": 2, "cameraZoomLeft": { "$ref": "mainCamera" } },
            { "$type": "ViewObjectExitTrigger", "closeupObject": { "$ref": "desk" } }],
          "children": [
            { "$id": "left", "active": false, "position": [-1, 0, 0], "components": [{ "$type": "Camera" }] },
            { "$id": "right", "active": false, "position": [1, 0, 0], "rotation": [0, -90, 0],
              "components": [{ "$type": "Camera" }] }] })");
    }

    RoomWorld world;
};

TEST_F(CloseupTest, PicksTheCameraOnThePlayersSide) {
    const CloseupData& data = world.Get<CloseupObject>("Desk").closeupData;
    EXPECT_THAT(data.Spot(2).Position, IsAt(1, 0, 0));
    EXPECT_THAT(data.Spot(3).Position, IsAt(-1, 0, 0));
    // -1 selects the same camera as 3, so negative arguments are accepted.
    EXPECT_THAT(data.Spot(-1).Position, IsAt(-1, 0, 0));
    // The offset is taken in the chosen camera's own frame. Three units forward from the right
    // camera run along -x: 1 - 3 = -2.
    EXPECT_THAT(data.Spot(0, {0, 0, 3}).Position, IsAt(-2, 0, 0));
}

TEST_F(CloseupTest, WorksOutItsZoomSpots) {
    auto& zoom = world.Get<CloseupZoomObject>("Desk");
    zoom.CalculateFromCameras();
    // Only cameraZoomLeft is assigned, yet the right side gets a rotation too: yaw 90, the
    // opposite of the right camera's own -90.
    EXPECT_THAT(zoom.rotationRight, Testing::IsTurned(0, 90, 0));
    zoom.CalculateFromZoom();
    // Each spot lies zoom = 2 units ahead of its camera: the left one goes from z = 0 to 2, the
    // right one from x = 1 to -1.
    EXPECT_THAT(zoom.zoomLeft, IsAt(-1, 0, 2));
    EXPECT_THAT(zoom.zoomRight, IsAt(-1, 0, 0));
}

TEST_F(CloseupTest, ExitTriggerFiresOnlyWhenEnabled) {
    const auto& closeup = world.Get<CloseupObject>("Desk");
    auto& trigger = world.Get<Triggers::ViewObjectExitTrigger>("Desk");
    EXPECT_EQ(trigger.ViewObjectId(), closeup.InstanceID());
    EXPECT_THAT(closeup.GetExcludeList(), ElementsAre(trigger.GetInstanceId()));

    int firings = 0;
    Triggers::TriggerEventHandler handler([&](auto&, auto*) { ++firings; });
    trigger.Register(handler);
    trigger.SetEnable(true);
    // Writing back the state the trigger itself reports must not add a firing; the two calls
    // together notify the handler once.
    trigger.SetEnable(trigger.GetEnable());
    EXPECT_EQ(firings, 1);
}

TEST_F(CloseupTest, ReportsAMissingDepth) {
    world.LoadObjects(R"({ "name": "Shelf", "components": [{ "$type": "CloseupObject" }] })");
    // A close-up without a depth is reported as one logged error, not as an exception, so loading
    // still completes.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(testing::HasSubstr("CloseupLevel is UNSET")));
}

TEST(FollowOnCanvasTest, FollowsThePointAndHidesOnceWithItsTarget) {
    struct Bubble : IVisibility {
        bool IsShowing() const override { return hides == 0; }
        void Hide() override { ++hides; }
        int hides = 0;
    } bubble;
    RoomWorld world;
    world.LoadObjects(R"({ "name": "Cat", "position": [0, -1, 5] },
                         { "name": "Bubble", "components": [{ "$type": "FollowOnCanvas" }] })");
    const auto& selector = world.Resolve<CameraSelector>();
    Engine::Transform& cat = world.Object("Cat").GetTransform();
    auto& follow = world.Get<FollowOnCanvas>("Bubble");
    follow.Initialize(selector, {}, bubble);
    // The point starts one unit above the cat, and that distance is kept: when the cat moves to
    // (1, -1, 5), the followed point becomes (1, 0, 5).
    follow.SetObject(&cat, {0, 0, 5});

    cat.SetPosition({1, -1, 5});
    selector.MainCamera().GetTransform().SetEulerAngles({0, 5, 0});
    world.Step();
    const Engine::Vector3 point = selector.WordToScreenPoint({1, 0, 5});
    EXPECT_THAT(follow.GetTransform().Position(), IsAt(point.x, point.y, 0));

    cat.Owner().SetActive(false);
    cat.SetPosition({});
    // Several steps pass so that hiding on every frame would be counted. The cat has also moved,
    // so a bubble still following it would leave its old position.
    world.Step(3);
    EXPECT_EQ(bubble.hides, 1);
    EXPECT_THAT(follow.GetTransform().Position(), IsAt(point.x, point.y, 0));
}

}
}
