/*
 * Drives scene values through endpoints, the common interface by which a float, bool, color, pose,
 * text or animation is read and set. A test loads a small level from JSON, sets values through
 * IEndpoint and then reads the engine component itself, so that an endpoint cannot merely echo
 * what it was told. Several tests pass a snapshot through Reload to see what a save keeps. The
 * fixture is itself a LevelWorld, so its loading and lookup functions are called directly.
 */
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/Pointer/Raycasters.h"
#include "OstrelScript/Endpoint/AccessorEndpoints.h"
#include "OstrelScript/Endpoint/AnimationEndpoints.h"
#include "OstrelScript/Endpoint/RotationEndpoints.h"
#include "support/LevelWorld.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

namespace OstrelScript::Endpoint {
namespace {

using Engine::Color;
using Engine::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsTurned;
using testing::ThrowsMessage;

class Endpoints : public testing::Test, public Testing::LevelWorld {
protected:
    // The value type selects the component, so one object may carry several endpoints as long as
    // their types differ.
    template <class T>
    IEndpoint<T>& At(std::string_view path) {
        return Get<IEndpoint<T>>(path);
    }

    Engine::Transform& Pose(std::string_view path) { return Object(path).GetTransform(); }
    // Reads the object's own flag, whatever the state of its parents.
    bool IsActive(std::string_view path) { return Object(path).IsActiveSelf(); }
};

TEST_F(Endpoints, StatesAreFoundByTheirFirstName) {
    LoadLevel(R"([{"name": "Drawer", "components": [{"$type": "EndpointFloat", "StateList": {"states": [
        {"state": "Open", "value": 1}, {"state": "Shut", "value": 2}, {"state": "Open", "value": 3}]}}]}])");
    auto& drawer = Get<EndpointFloat>("Drawer");
    EXPECT_EQ(drawer.GetStateReference("Open").GetValue(), 1);
    // Names are case-sensitive, and an unknown one yields an empty reference instead of an
    // exception.
    EXPECT_FALSE(drawer.GetStateReference("open").Value);
    EXPECT_EQ(drawer.GetStateReferenceList().size(), 3u);

    EXPECT_EQ(drawer.EndpointName(), "Drawer");
    drawer.DestroyImmediate();
    // The component can still be asked for its name after being destroyed, and then answers with a
    // placeholder.
    EXPECT_EQ(drawer.EndpointName(), "NOT_SET");
}

TEST_F(Endpoints, AFloatDrivesOneAxisAndLeavesTheOthers) {
    LoadLevel(R"([
        {"name": "Moved", "position": [1, 2, 3], "components": [{"$type": "EndpointFloat", "Axis": "Y"}]},
        {"name": "Scaled", "scale": 2, "components": [{"$type": "EndpointFloat", "endpointAccessor": "LocalScaleV3", "Axis": "Z"}]},
        {"name": "Turned", "rotation": [20, 350, 0], "components": [{"$type": "EndpointFloat", "endpointAccessor": "LocalRotationV3", "Axis": "Y"}]}])");
    EXPECT_NEAR(At<float>("Turned").Value(), 350, 1e-3);
    for (const char* name : {"Moved", "Scaled", "Turned"})
        At<float>(name).SetValue(-90);
    EXPECT_EQ(Pose("Moved").LocalPosition(), Vector3(1, -90, 3));
    EXPECT_EQ(Pose("Scaled").LocalScale(), Vector3(2, 2, -90));
    EXPECT_THAT(Pose("Turned").Rotation(), IsTurned(20, -90, 0));
    // The angle was set to -90 but is read back as 270.
    EXPECT_EQ(At<float>("Turned").Value(), 270);
    EXPECT_EQ(At<float>("Scaled").AccessorDescription(), "ScaleZ");
}

TEST_F(Endpoints, ALidOpensPastUprightAndStaysThereAfterALoad) {
    LoadLevel(R"([{"name": "Lid", "rotation": [0, 30, 0], "components": [
        {"$type": "EndpointFloat", "$guid": "lid", "endpointAccessor": "LocalRotationV3"}]}])");
    // Beyond 90 degrees a rotation has two sets of Euler angles: (100, 30, 0) is the same pose as
    // (80, 210, 180). Rebuilding the pose from angles read out of it could thus flip the lid, so
    // the endpoint has to keep the angle it was given.
    for (const float angle : {80.0f, 90.0f, 100.0f, 110.0f, 120.0f}) {
        At<float>("Lid").SetValue(angle);
        EXPECT_THAT(Pose("Lid").Rotation(), IsTurned(angle, 30, 0)) << angle;
    }
    Reload(Snapshot());
    EXPECT_THAT(Pose("Lid").Rotation(), IsTurned(120, 30, 0));

    // A turn made directly on the transform takes precedence over the remembered 120.
    Pose("Lid").SetLocalEulerAngles({10, 0, 0});
    EXPECT_NEAR(At<float>("Lid").Value(), 10, 1e-3);
}

TEST_F(Endpoints, EachDrivesWhatIsOnItsOwnObject) {
    LoadLevel(R"([
        {"name": "Hit", "components": [{"$type": "EndpointBool", "endpointAccessor": "ColliderEnable"}, {"$type": "SphereCollider"}]},
        {"name": "Body", "components": [{"$type": "EndpointBool", "endpointAccessor": "IsKinematic"}, {"$type": "Rigidbody"}]},
        {"name": "Keys", "components": [{"$type": "EndpointBool", "endpointAccessor": "GraphicRaycast"}, {"$type": "GraphicRaycaster"}]},
        {"name": "Lamp", "components": [{"$type": "EndpointLightFloat"}, {"$type": "Light"}]},
        {"name": "Eye", "components": [{"$type": "EndpointCameraColor"}, {"$type": "Camera"}]},
        {"name": "Dust", "components": [{"$type": "EndpointEmissionRate"}, {"$type": "ParticleSystem"}]},
        {"name": "Air", "components": [{"$type": "EndpointAmbientColor"}]}])");
    const Color red{1, 0, 0, 1};
    At<bool>("Hit").SetValue(false);
    At<bool>("Body").SetValue(true);
    At<bool>("Keys").SetValue(false);
    At<float>("Lamp").SetValue(3);
    At<Color>("Eye").SetValue(red);
    At<float>("Dust").SetValue(4);
    // Ambient light belongs to no object: this endpoint writes to the render settings shared by
    // the whole world.
    At<Color>("Air").SetValue(red);

    EXPECT_FALSE(Get<Engine::Collider>("Hit").IsEnabled());
    EXPECT_TRUE(Get<Engine::Rigidbody>("Body").IsKinematic());
    EXPECT_FALSE(Get<Engine::GraphicRaycaster>("Keys").IsEnabled());
    EXPECT_EQ(Get<Engine::Light>("Lamp").intensity, 3);
    EXPECT_EQ(Get<Engine::Camera>("Eye").backgroundColor, red);
    EXPECT_EQ(Get<Engine::ParticleSystem>("Dust").rateOverTime, 4);
    EXPECT_EQ(Resolve<Engine::RenderSettings>().ambientLight, red);
}

TEST_F(Endpoints, MaterialChangesStayWithTheirRenderer) {
    AddContent("brass.json", R"({"$type": "Material"})");
    LoadLevel(R"([
        {"name": "Key", "components": [{"$type": "Box", "material": {"$asset": "brass"}}, {"$type": "EndpointMaterialColor"},
            {"$type": "EndpointDissolveFloat"}, {"$type": "EndpointMaterialPropertyFloat", "PropertyName": "_Glow"}]},
        {"name": "Lock", "components": [{"$type": "Box", "material": {"$asset": "brass"}}]}])");
    // Both boxes use the same material asset. The first write must give the key a material of its
    // own, and the later writes must go to that same one, or the black would be lost.
    At<Color>("Key").SetValue(Color::Black());
    // Two endpoints here share the value type float, so they are told apart by their order in the
    // level: dissolve first, then the named property.
    const auto floats = Object("Key").GetComponents<IEndpoint<float>>();
    floats.at(0)->SetValue(0.5f);
    floats.at(1)->SetValue(7);

    const Engine::Material& key = Get<Engine::Renderer>("Key").MaterialOf(0);
    EXPECT_EQ(key.color, Color::Black());
    EXPECT_EQ(key.dissolve, 0.5f);
    EXPECT_EQ(key.glow, 7);
    EXPECT_EQ(Get<Engine::Renderer>("Lock").MaterialOf(0).color, Color::White());
}

TEST_F(Endpoints, MistakesNameTheObject) {
    LoadLevel(R"([
        {"name": "Lamp", "components": [{"$type": "EndpointLightFloat"}]},
        {"name": "Group", "components": [{"$type": "EndpointBool", "endpointAccessor": "BoolList"}]},
        {"name": "Wall", "components": [{"$type": "EndpointMaterialColor"}]},
        {"name": "Arm", "components": [{"$type": "EndpointV3"}]}])");
    // Loading accepts an endpoint whose target component is absent. The error comes on first use,
    // and its message has to contain the object's name so that the level's author can find it.
    EXPECT_THAT([&] { At<float>("Lamp").Value(); }, ThrowsMessage<Engine::Error>(HasSubstr("Lamp")));
    EXPECT_THAT([&] { At<bool>("Group").SetValue(true); }, ThrowsMessage<Engine::Error>(HasSubstr("Group")));
    EXPECT_THAT([&] { At<Color>("Wall").Value(); }, ThrowsMessage<Engine::Error>(HasSubstr("Wall")));

    // EndpointV3 does not take the rotation accessor, and refuses it when the accessor is
    // assigned.
    Get<EndpointV3>("Arm").endpointAccessor = EndpointAccessorV3::LocalRotationV3;
    EXPECT_THAT([&] { Get<EndpointV3>("Arm").AssignAccessor(); }, ThrowsMessage<Engine::Error>(HasSubstr("Arm")));
}

TEST_F(Endpoints, ABoolListSwitchesEachTargetItsOwnWay) {
    LoadLevel(R"([
        {"name": "Lamp", "components": [{"$type": "Light", "$id": "light"}]},
        {"name": "Dark", "$id": "dark"},
        {"name": "Switch", "components": [{"$type": "EndpointBool", "endpointAccessor": "BoolList"},
            {"$type": "BoolListAccessor", "targetList": [
                {"$type": "ComponentEnableData", "component": {"$ref": "light"}},
                {"sceneObject": {"$ref": "dark"}, "isEnabled": false}]}]}])");
    // The list reads as on although the dark object is still active, which is its off state, so
    // the targets need not agree.
    EXPECT_TRUE(At<bool>("Switch").Value());
    for (const bool on : {true, false}) {
        // isEnabled is the state a target takes when the list is switched on. With false, the
        // object is hidden on true and shown on false.
        At<bool>("Switch").SetValue(on);
        EXPECT_EQ(Get<Engine::Light>("Lamp").IsEnabled(), on);
        EXPECT_EQ(IsActive("Dark"), !on);
    }

    Object("Dark").DestroyImmediate();
    // The loop left the light off. The destroyed target makes the call throw, but the light ahead
    // of it in the list has already been switched on and stays so.
    EXPECT_THROW(At<bool>("Switch").SetValue(true), Engine::Error);
    EXPECT_TRUE(Get<Engine::Light>("Lamp").IsEnabled());
}

TEST_F(Endpoints, AnObjectSwitchShowsAtMostOne) {
    LoadLevel(R"([{"name": "Display", "components": [
            {"$type": "EndpointSceneObjectInt", "sceneObjectList": [{"$ref": "sun"}, null, {"$ref": "moon"}]}],
        "children": [{"name": "Sun", "$id": "sun"}, {"name": "Moon", "$id": "moon"}]}])");
    auto& display = At<int>("Display");
    EXPECT_THAT(display.StateNames(), ElementsAre("OFF", "Sun", "NO_OBJECT", "Moon"));
    // Loading alone already hides both objects, before any value is set.
    EXPECT_FALSE(IsActive("Sun") || IsActive("Moon"));
    // Values index sceneObjectList, null entry included, so the moon is at 2. Value 1 picks the
    // null entry and 5 lies past the end; both show nothing.
    for (const int value : {display.GetStateValue("Moon"), 0, 1, 5}) {
        display.SetValue(value);
        EXPECT_EQ(IsActive("Sun"), value == 0);
        EXPECT_EQ(IsActive("Moon"), value == 2);
    }
}

TEST_F(Endpoints, ADialCountsStepsInWorldSpace) {
    LoadLevel(R"([{"name": "Safe", "rotation": [40, 0, 0], "children": [
        {"name": "Dial", "components": [{"$type": "EndpointIndexedRotation", "division": 4, "axis": "Y", "rotValue": 2}]},
        {"name": "Back", "components": [{"$type": "EndpointIndexedRotation", "division": 4, "isPositiveDirection": false}]}]}])");
    // Four divisions make 90 degrees a step, so step 2 is 180. The safe's tilt of 40 does not
    // show, because the dial sets its world rotation.
    EXPECT_THAT(Pose("Dial").Rotation(), IsTurned(0, 180, 0));
    EXPECT_EQ(At<float>("Dial").GetStateValue("Rotation3"), 3);
    // Step 5 wraps to 1, while -1 stays -1 and is not turned into 3. Fractions are kept: 1.5
    // stands at 135 degrees.
    for (const auto [set, step] : {std::pair(5.0f, 1.0f), {-1, -1}, {1.5f, 1.5f}}) {
        At<float>("Dial").SetValue(set);
        EXPECT_EQ(At<float>("Dial").Value(), step);
        EXPECT_THAT(Pose("Dial").Rotation(), IsTurned(0, step * 90, 0)) << set;
    }
    At<float>("Back").SetValue(1);
    EXPECT_THAT(Pose("Back").Rotation(), IsTurned(-90, 0, 0));
}

TEST_F(Endpoints, AFanSpinsAboutItsOwnAxisAndIsLoadedWhereItStopped) {
    LoadLevel(R"([{"name": "Fan", "rotation": [0, 90, 0], "components": [
        {"$type": "EndpointRotationSpeed", "$guid": "fan", "Axis": "Z", "doNotSave": true}]}])");
    At<float>("Fan").SetValue(90);
    // Thirty steps at 90 degrees a second give 45 degrees, as a step lasts a sixtieth of a second.
    Step(30);
    At<float>("Fan").SetValue(0);
    Step(10);
    EXPECT_THAT(Pose("Fan").Rotation(), IsTurned(0, 90, 45));
    // doNotSave does not cover the angle reached; the fan is loaded at 45 degrees all the same.
    Reload(Snapshot());
    EXPECT_THAT(Pose("Fan").Rotation(), IsTurned(0, 90, 45));
}

TEST_F(Endpoints, TheTimeScaleIsClampedAndEndsWithTheLevel) {
    LoadLevel(R"([{"name": "Clock", "active": false, "components": [{"$type": "EndpointTimeScale"}]}])");
    for (const auto [set, scale] : {std::pair(12.0f, 10.0f), {-1, 0}}) {
        // The endpoint works even though its object is inactive.
        At<float>("Clock").SetValue(set);
        EXPECT_EQ(Resolve<Engine::Time>().TimeScale(), scale);
    }
    // The last value was 0, which would freeze the next level if the scale outlived this one.
    LoadLevel("[]");
    EXPECT_EQ(Resolve<Engine::Time>().TimeScale(), 1);
}

TEST_F(Endpoints, ASaveBringsBackEveryKindOfValue) {
    LoadLevel(R"([
        {"name": "Key", "components": [{"$type": "EndpointBool", "$guid": "key"}, {"$type": "EndpointPlacement", "$guid": "keyPose"}]},
        {"name": "Sign", "components": [{"$type": "Text"}, {"$type": "EndpointText", "$guid": "sign"},
            {"$type": "EndpointAmbientColor", "$guid": "air"}, {"$type": "EndpointQt", "$guid": "signTurn"},
            {"$type": "EndpointV3", "$guid": "signSize", "endpointAccessor": "LocalScaleV3"}]},
        {"name": "Prop", "components": [{"$type": "EndpointFloat"},
            {"$type": "EndpointV3", "$guid": "prop", "endpointAccessor": "LocalScaleV3", "doNotSave": true}]}])");
    At<bool>("Key").SetValue(false);
    At<Placement>("Key").SetValue({{1, 2, 3}, Engine::FromEuler({0, 90, 0})});
    At<std::string>("Sign").SetValue("1207");
    At<Color>("Sign").SetValue(Color::Black());
    At<Vector3>("Sign").SetValue(Vector3(2));
    // The turn bypasses the endpoint, so the save has to read the pose from the transform and not
    // from the last value set.
    Pose("Sign").SetLocalEulerAngles({0, 0, 30});
    At<float>("Prop").SetValue(5);
    At<Vector3>("Prop").SetValue(Vector3(5));

    Reload(Snapshot());
    EXPECT_FALSE(IsActive("Key"));
    EXPECT_EQ(Pose("Key").LocalPosition(), Vector3(1, 2, 3));
    EXPECT_THAT(Pose("Key").Rotation(), IsTurned(0, 90, 0));
    EXPECT_EQ(At<std::string>("Sign").Value(), "1207");
    EXPECT_EQ(At<Color>("Sign").Value(), Color::Black());
    EXPECT_EQ(Pose("Sign").LocalScale(), Vector3(2));
    EXPECT_THAT(Pose("Sign").Rotation(), IsTurned(0, 0, 30));
    // Neither value of the prop survives: the float has no $guid, and the vector is marked
    // doNotSave. Both return to what the level file gives them.
    EXPECT_EQ(At<float>("Prop").Value(), 0);
    EXPECT_EQ(At<Vector3>("Prop").Value(), Vector3(1));
}

class AnimationEndpoints : public Endpoints {
protected:
    /// The clip "open" takes x from 0 to 1 in half a second; "idle" loops between 5 and 6.
    void LoadDoor(const std::string& endpoint) {
        // The clips are added first because the level refers to them by asset name.
        AddContent("open.json",
                   R"({"$type": "AnimationClip", "tracks": [{"property": "position.x", "keys": [[0, 0], [0.5, 1]]}]})");
        AddContent(
            "idle.json",
            R"({"$type": "AnimationClip", "loop": true, "tracks": [{"property": "position.x", "keys": [[0, 5], [1, 6]]}]})");
        LoadLevel(R"([{"name": "Door", "components": [{"$guid": "door", )" + endpoint +
                  R"(}, {"$type": "AnimationPlayer"}]}])");
    }

    void Play(const char* state) { Door().SetValue(Door().GetStateValue(state)); }
    // Looked up anew on each call, so it finds the current component after a reload as well.
    EndpointAnimation& Door() { return Get<EndpointAnimation>("Door"); }
    float X() { return Pose("Door").LocalPosition().x; }

    // The JSON object is left open on purpose: a test can append more fields, and LoadDoor adds
    // the closing brace.
    const std::string animation = R"("$type": "EndpointAnimation", "idleAnimation": {"$asset": "idle"}, "StateList": [
        {"state": "Open", "value": {"$asset": "open"}}, {"state": "Idle", "value": {"$asset": "idle"}}])";
};

TEST_F(AnimationEndpoints, AClipFreezesAtItsEndAndTheNextOneResumes) {
    LoadDoor(animation);
    Reload(Snapshot());
    // No clip has been chosen yet, so a load must not start one.
    EXPECT_FALSE(Door().IsPlaying());

    // The second round starts from the frozen end pose and has to play the clip from the beginning
    // again.
    for (int round = 0; round < 2; ++round) {
        Play("Open");
        StepSeconds(0.25f);
        EXPECT_TRUE(Door().IsPlaying());
        StepSeconds(0.5f);
        EXPECT_FALSE(Door().IsPlaying());
        EXPECT_EQ(X(), 1);
    }

    Reload(Snapshot());
    // Once a clip has been chosen, loading plays it again, even though it had finished before the
    // save. It comes to rest at the same end.
    EXPECT_TRUE(Door().IsPlaying());
    StepSeconds(1);
    EXPECT_EQ(X(), 1);
}

TEST_F(AnimationEndpoints, TheIdleClipFollowsEveryClipButItself) {
    LoadDoor(animation + R"(, "playIdle": true)");
    EXPECT_GE(X(), 5);
    Play("Open");
    // The first pose of the new clip is applied within the call itself, before any step.
    EXPECT_EQ(X(), 0);
    StepSeconds(0.75f);
    EXPECT_GT(X(), 5);
    // The idle clip is running by now but does not count as playing, so a wait for the door can
    // end.
    EXPECT_FALSE(Door().IsPlaying());

    Play("Idle");
    // Chosen as a state, the idle clip is treated like any other: it freezes after one pass of a
    // second, despite its loop flag.
    StepSeconds(1.2f);
    const float frozen = X();
    StepSeconds(0.3f);
    EXPECT_EQ(X(), frozen);
}

TEST_F(AnimationEndpoints, AClipEndShowsTheLastPoseAtOnce) {
    LoadDoor(R"("$type": "EndpointClipEndAnimation", "clipList": [{"$asset": "open"}, {"$asset": "idle"}])");
    EXPECT_EQ(At<int>("Door").Value(), -1);
    // Index 1 jumps to the end of the idle clip, where x is 6. After that -1 and the out-of-range
    // 2 change nothing, so the value remains 1.
    for (const int index : {1, -1, 2}) {
        At<int>("Door").SetValue(index);
        EXPECT_EQ(X(), 6);
        EXPECT_EQ(At<int>("Door").Value(), 1);
    }
    EXPECT_THROW(At<int>("Door").SetValue(-2), Engine::Error);

    Reload(Snapshot());
    // Time passes after the load to show that the looping clip is held at its end and does not run
    // on.
    StepSeconds(0.3f);
    EXPECT_EQ(X(), 6);
}

}
}
