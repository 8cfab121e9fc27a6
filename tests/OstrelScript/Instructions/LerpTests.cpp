/*
 * Runs lerp instructions in a small level, in steps of a quarter second, and reads the moved
 * endpoints after each step. Every test loads its entries through LoadScript, which places a
 * SetBool behind them, so HasGoneOn tells whether the script got past the lerp. Values can mostly
 * be compared exactly, since the steps are exact in binary. The cases cover where a lerp starts
 * and ends, how its progress is shaped, when it holds the script, and what happens to faulty
 * entries.
 */
#include "OstrelScript/Endpoint/AccessorEndpoints.h"
#include "OstrelScript/Variables/MonoVariable.h"
#include "support/AllocationCounter.h"
#include "support/LevelWorld.h"

#include <gmock/gmock.h>

namespace OstrelScript::Instructions::Lerps {
namespace {

using Engine::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

class Lerps : public testing::Test, public Testing::LevelWorld {
protected:
    /// Each object's id is its name. The script raises a flag after the given entries.
    void LoadScript(const std::string& entries) {
        // Several components share one id, and a reference finds the one its field can use:
        // "Script" gives SetBool the bool variable and a lerp's Bvar the float variable.
        // BoxPosition, BoxShown and Air have ids of their own for MultiLerp, whose list does not
        // say which kind of endpoint is meant.
        LoadLevel(R"([
            {"name": "Drawer", "$id": "Drawer", "components": [{"$type": "EndpointFloat", "StateList": [
                {"state": "Shut", "value": 0.7}, {"state": "Open", "value": 0.1}]}]},
            {"name": "Box", "$id": "Box", "position": [2, 0, 0], "components": [
                {"$type": "EndpointV3", "$id": "BoxPosition", "StateList": [{"state": "Open", "value": [0, 8, 0]}]},
                {"$type": "EndpointQt"}, {"$type": "EndpointBool", "$id": "BoxShown"}, {"$type": "EndpointAmbientColor", "$id": "Air"}]},
            {"name": "Lid", "$id": "Lid", "components": [{"$type": "EndpointPlacement", "StateListPlacement": [
                {"state": "Shut", "value": {}}, {"state": "Open", "value": {"Position": [0, 0, 4], "Rotation": [90, 0, 0]}}]}]},
            {"name": "Dial", "$id": "Dial", "components": [{"$type": "EndpointIndexedRotation", "division": 4}]},
            {"name": "Script", "$id": "Script", "components": [{"$type": "MonoVariableBool"}, {"$type": "MonoVariableFloat"},
                {"$type": "ZScriptObject", "script": [)" +
                  entries + R"(,
                    {"$type": "SetBool", "ValueBool": {"$ref": "Script"}, "Value": true}]}]}])");
    }

    /// In quarters of a second, which add up exactly.
    void Quarters(int count) { Step(count, 0.25f); }

    // Picks the component by its value type as well as by name, so the Box answers with its
    // position for Vector3 and with its visibility flag for bool.
    template <class T = float>
    T ValueOf(std::string_view name) {
        return Get<IValue<T>>(name).Value();
    }

    bool HasGoneOn() { return ValueOf<bool>("Script"); }
};

TEST_F(Lerps, AFloatFollowsItsEasingWindowOrCurve) {
    // A lerp runs from 0 over one second unless told otherwise. QuadIn at a quarter gives 16 *
    // 0.0625 = 1. BackIn first swings below its start, and the result is held at A, hence 3 twice.
    // With timing [0.5, 1] the value rests at 2 until half time and is halfway, at 3, after 0.75.
    // The last curve peaks at 3 in mid-course, which K doubles to 6.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {R"("LerpFloat", "B": 16)", {4, 8, 12, 16, 16}},
        {R"("LerpFloat", "B": 16, "duration": 0)", {16}},
        {R"("LerpFloat", "B": 16, "EasingType": "QuadIn")", {1, 4, 9, 16}},
        {R"("LerpFloat", "A": 3, "B": 16, "EasingType": "BackIn")", {3, 3}},
        {R"("LerpFloat", "A": 2, "B": 4, "timing": [0.5, 1])", {2, 2, 3, 4}},
        {R"("LerpFloat", "A": "Shut", "B": "Open", "duration": 0.25)", {0.1f}},
        {R"("LerpFloat", "A": {"$type": "ParameterFloat", "Value": 4}, "duration": {"$type": "ParameterDuration", "Value": 0.5},
            "B": {"$type": "Parameter", "ParameterSource": "Endpoint", "StateRef": {"State": "Rotation2", "Value": {"$ref": "Dial"}}})",
         {3, 2}},
        {R"("LerpCurve", "K": 8)", {2, 4, 6, 8}},
        {R"("LerpCurve", "K": 2, "ValueCurve": [[0, 0], [0.5, 3], [1, 0]], "duration": 0.5)", {6, 0}},
    };
    for (const auto& [entry, values] : cases) {
        LoadScript(R"({"Endpoint": {"$ref": "Drawer"}, "$type": )" + entry + "}");
        for (const float value : values) {
            Quarters(1);
            EXPECT_EQ(ValueOf("Drawer"), value) << entry;
        }
        // The BackIn case is only halfway through its second here, so this also shows that a
        // LerpFloat without isBlocking lets the script go on.
        EXPECT_TRUE(HasGoneOn());
    }
}

// The window closes at half time, but the block lasts for the full duration of one second. The
// flag goes up in the frame after that.
TEST_F(Lerps, ABlockingOneHoldsTheScriptPastItsWindow) {
    LoadScript(
        R"({"$type": "LerpFloat", "Endpoint": {"$ref": "Drawer"}, "B": 1, "timing": [0, 0.5], "isBlocking": true})");
    Quarters(4);
    EXPECT_FALSE(HasGoneOn());
    Quarters(1);
    EXPECT_TRUE(HasGoneOn());
}

TEST_F(Lerps, OnlyVectorsAndRotationsAreEasedLikeFloats) {
    LoadScript(R"(
        {"$type": "LerpV3", "Endpoint": {"$ref": "Box"}, "B": "Open", "EasingType": "QuadIn"},
        {"$type": "LerpQt", "Endpoint": {"$ref": "Box"}, "B": [0, 120, 0], "EasingType": "QuadIn"},
        {"$type": "LerpColor", "Endpoint": {"$ref": "Box"}, "A": "#ff0000", "B": [0, 0, 1], "EasingType": "QuadIn"},
        {"$type": "LerpBool", "Endpoint": {"$ref": "Box"}, "A": true, "B": false, "timing": [0.5, 1]},
        {"$type": "LerpPlacement", "Endpoint": {"$ref": "Lid"}, "B": {"inlineValue": {"Position": [0, 0, 4]}}, "EasingType": "QuadIn"})");
    // At half time QuadIn has reached a quarter: the position is 8 * 0.25 = 2 and the angle 120 *
    // 0.25 = 30. Colour and placement ignore the easing and stand at one half. The position's x is
    // 0, not 1, because the lerp starts from zero and not from where the Box is.
    Quarters(2);
    EXPECT_EQ(ValueOf<Vector3>("Box"), Vector3(0, 2, 0));
    EXPECT_NEAR(Engine::ToEuler(ValueOf<Engine::Quaternion>("Box")).y, 30, 0.01);
    EXPECT_EQ(ValueOf<Engine::Color>("Box"), (Engine::Color{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(ValueOf<Placement>("Lid").Position, Vector3(0, 0, 2));
    EXPECT_TRUE(ValueOf<bool>("Box"));
    // Now the bool is halfway through its window of [0.5, 1], and by then it has switched to B.
    Quarters(1);
    EXPECT_FALSE(ValueOf<bool>("Box"));
}

TEST_F(Lerps, StatesAreReadOnceButVariablesEveryFrame) {
    LoadScript(
        R"({"$type": "LerpFloat", "Endpoint": {"$ref": "Drawer"}, "A": "Shut", "useVariableB": true, "Bvar": {"$ref": "Script"}})");
    // Changed before the first step, yet without effect, since the state was already resolved. The
    // variable is set in mid-lerp and does count: 0.7 + (1.3 - 0.7) / 2 = 1.
    Get<Endpoint::EndpointFloat>("Drawer").stateList.States().front().value = 100;
    Quarters(1);
    Get<Variables::MonoVariableFloat>("Script").SetValue(1.3f);
    Quarters(1);
    EXPECT_FLOAT_EQ(ValueOf("Drawer"), 1);
}

TEST_F(Lerps, RelativeOnesStartWhereTheEndpointIs) {
    // The target is one whole step from the start, where 2.5 counts as 2 and -0.5 as 0. So 2.5
    // goes up to 3 or down to 1, and -0.5 goes to 1. From 3 the Dial passes 3.5 and reaches 4,
    // which reads as 0 with four divisions. These lerps hold the script without being told to.
    const struct {
        std::string entry;
        float start, halfway, end;
    } cases[] = {
        {R"("LerpIncFloat")", 2.5f, 2.75f, 3},
        {R"("LerpIncFloat")", -0.5f, 0.25f, 1},
        {R"("LerpIncFloat")", 3, 3.5f, 0},
        {R"("LerpDecFloat")", 2.5f, 1.75f, 1},
        {R"("LerpIncFloat", "customBValue": true, "B": "Rotation1")", 3, 2, 1},
    };
    for (const auto& [entry, start, halfway, end] : cases) {
        LoadScript(R"({"Endpoint": {"$ref": "Dial"}, "duration": 0.5, "$type": )" + entry + "}");
        Get<IValue<float>>("Dial").SetValue(start);
        Quarters(1);
        EXPECT_EQ(ValueOf("Dial"), halfway) << entry;
        EXPECT_FALSE(HasGoneOn());
        Quarters(1);
        EXPECT_EQ(ValueOf("Dial"), end) << entry;
    }

    LoadScript(R"({"$type": "LerpIncV3", "Endpoint": {"$ref": "Box"}, "B": [0, 6, 0]})");
    Quarters(2);
    // B is a target and not an offset: x has gone halfway from 2 to 0. An offset would have left
    // it at 2.
    EXPECT_EQ(ValueOf<Vector3>("Box"), Vector3(1, 3, 0));
}

TEST_F(Lerps, ALoopStartsAfreshEachTimeWithoutAllocating) {
    LoadScript(R"({"$type": "Label", "LabelName": "Tick"},
        {"$type": "LerpIncFloat", "Endpoint": {"$ref": "Dial"}, "duration": 0.5},
        {"$type": "GotoLabel", "LabelName": "Tick"})");
    Quarters(2);
    // Counting begins after one full pass, so what the first pass allocates is left out. The three
    // quarters that follow start the lerp twice more.
    const Testing::AllocationCounter allocations;
    Quarters(3);
    EXPECT_EQ(allocations.Count(), 0u);
    // Five quarters at half a step each: no frame is lost between passes, and each pass starts
    // where the one before ended.
    EXPECT_EQ(ValueOf("Dial"), 2.5f);
}

TEST_F(Lerps, AMistakeIsReportedOnceWhenTheScriptIsBuilt) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"$type": "LerpV3"})", "Endpoint is not set"},
        {R"({"$type": "LerpFloat", "Endpoint": {"$ref": "Drawer"}, "B": "Opne"})", R"(no state "Opne")"},
        {R"({"$type": "LerpFloat", "Endpoint": {"$ref": "Drawer"}, "duration": "long"})", R"("long" is not a value)"},
        {R"({"$type": "LerpFloat", "Endpoint": {"$ref": "Drawer"}, "useVariableA": true})", "Avar is not set"},
        {R"({"$type": "MultiLerp", "Endpoints": [{"$ref": "Air"}]})", "cannot move"},
    };
    for (const auto& [entry, error] : cases) {
        LoadScript(entry);
        Quarters(2);
        // Two steps are run so that an error repeated every frame would show up as a second
        // element.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_FALSE(HasGoneOn());
    }
}

TEST_F(Lerps, AMultiLerpMovesItsEndpointsTogetherOrInTurn) {
    const std::string multi = R"({"$type": "MultiLerp", "A": "Shut", "B": "Open", "Duration": 0.5,
        "Endpoints": [{"$ref": "Drawer"}, {"$ref": "BoxPosition"}, {"$ref": "Lid"}], )";
    // The first MultiLerp has no endpoints and must neither fail nor hold up the second. The
    // shared text is left open at its end, so that each use can add its own blocking field and
    // closing brace.
    LoadScript(R"({"$type": "MultiLerp"}, )" + multi + R"("lastBlocking": true})");
    Quarters(1);
    EXPECT_FLOAT_EQ(ValueOf("Drawer"), 0.4f);
    // BoxPosition has no "Shut" state, so it starts from zero and is halfway to 8.
    EXPECT_EQ(ValueOf<Vector3>("Box"), Vector3(0, 4, 0));
    EXPECT_EQ(ValueOf<Placement>("Lid").Position, Vector3(0, 0, 2));
    EXPECT_FALSE(HasGoneOn());
    Quarters(2);
    EXPECT_TRUE(HasGoneOn());

    LoadScript(multi + R"("isBlocking": true})");
    Quarters(3);
    // With isBlocking each endpoint waits for the one before. After 0.75 seconds the drawer has
    // finished its 0.5, the box is halfway, and the lid has not begun.
    EXPECT_EQ(ValueOf("Drawer"), 0.1f);
    EXPECT_EQ(ValueOf<Vector3>("Box"), Vector3(0, 4, 0));
    EXPECT_EQ(ValueOf<Placement>("Lid").Position, Vector3(0));
}

TEST_F(Lerps, AMultiLerpSkipsWhatItCannotMove) {
    LoadScript(R"({"$type": "MultiLerp", "A": "Ajar", "B": "Open", "Duration": 0,
        "Endpoints": [{"$ref": "BoxShown"}, null, {"$ref": "Lid"}, {"$ref": "Drawer"}]})");
    // A duration of 0 makes one frame enough. Each failure costs one error and only its own
    // endpoint: the lid has no "Ajar" state and stays at zero, while the drawer, last in the list,
    // still arrives at "Open".
    Quarters(1);
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("Failed to generate lerp"))));
    EXPECT_EQ(ValueOf("Drawer"), 0.1f);
    EXPECT_EQ(ValueOf<Placement>("Lid").Position, Vector3(0));
}

}
}
