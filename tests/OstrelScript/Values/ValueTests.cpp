/*
 * Checks how named states, parameters and variables store, name and hand out their values. The
 * list and naming helpers are exercised directly, while the rest is loaded from JSON into a
 * LevelWorld and fetched by object name and component type. VariableTest shares one Box between
 * its tests and edits it through Count() and List(). Callbacks gather into heard, and Snapshot,
 * Restore and Reload separate what is saved from what is merely current.
 */
#include "OstrelScript/Endpoint/AccessorEndpoints.h"
#include "OstrelScript/Values/Parameter.h"
#include "OstrelScript/Variables/MonoListVariable.h"
#include "OstrelScript/Variables/MonoVariable.h"
#include "support/LevelWorld.h"

namespace OstrelScript {
namespace {

using namespace Variables;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StateListTest, NamesFollowTheConvention) {
    using enum StateNameConvention;
    const std::tuple<StateNameConvention, int, const char*> cases[] = {
        {OnOff, 0, "On"}, {OnOff, 1, "Off"},     {OnOff, 2, "State2"}, {OffOn, 0, "Off"},
        {OffOn, 1, "On"}, {Custom, 3, "index3"}, {Color, 0, "Color0"}};
    for (const auto& [convention, index, name] : cases)
        EXPECT_EQ(StateNamesHelper::MakeStateName(convention, index), name);
    // A convention value without a naming rule has to throw rather than yield an invented name.
    EXPECT_THROW(StateNamesHelper::MakeStateName(StateNameConvention{5}, 0), Engine::Error);
}

TEST(StateListTest, TheFirstOfANameWinsAndAMissingOneGivesTheFallback) {
    StateListInt numbers;
    numbers.AddValue(5);
    // The first value was named State0 from its position, so this explicit name is a duplicate.
    // Lookup stops at the earlier entry and gives 5, not 6.
    numbers.AddValue(6, "State0");
    EXPECT_EQ(numbers.GetStateValue("State0"), 5);
    EXPECT_EQ(numbers.GetStateValue("Open"), -1);
    // CustomAdd names the new entry after its position, 2 here, and repeats the last value, 6. The
    // name check must come first because the call itself lengthens the list.
    EXPECT_EQ(numbers.CustomAdd().state, "State2");
    EXPECT_EQ(numbers.CustomAdd().value, 6);

    // A name that is missing from a list gives a usable default, such as black or a rotation with
    // w = 1. A reference bound to nothing gives zeros instead, so the two cases stay
    // distinguishable.
    EXPECT_EQ(StateListColor().GetStateValue("Open"), Engine::Color::Black());
    EXPECT_EQ(StateListQt().GetStateValue("Open").w, 1);
    EXPECT_EQ(StateReference<Engine::Color>().GetValue(), Engine::Color::Clear());
    EXPECT_EQ(StateReference<Engine::Quaternion>().GetValue().w, 0);
}

TEST(ParameterTest, AStateIsReadAfreshButAVariableKeepsWhatItWasMadeWith) {
    Testing::LevelWorld world;
    world.LoadLevel(R"([ { "name": "Lid", "components": [ { "$type": "EndpointFloat", "StateList": [0, 2.5] } ] } ])");
    auto& lid = world.Get<Endpoint::EndpointFloat>("Lid");
    const Parameter<float> parameter(lid.GetStateReference("Position1"));
    Variable<float> variable = parameter.MakeVariable("Lerp/A");

    // Position1 is the entry at index 1. Changing it from 2.5 to 4 reaches the parameter, but the
    // variable made earlier still describes itself with 2.5, even after SetValue and UpdateValue.
    lid.stateList.States()[1].value = 4;
    variable.SetValue(7);
    variable.UpdateValue();
    EXPECT_EQ(parameter.GetValue(), 4);
    EXPECT_EQ(variable.DebugName(), "Lerp/A(2.5)");
}

TEST(ParameterTest, FullClassAndFieldNamesLoadToo) {
    Testing::LevelWorld world;
    world.LoadLevel(R"([ { "name": "Lid", "components": [
      { "$type": "EndpointFloat", "$id": "lid", "StateList": { "$type": "StateListFloat", "nameConvention": 50,
        "states": [ { "$type": "StateItemFloat", "state": "Open", "value": 6 } ] } },
      { "$type": "ZScriptObject", "script": [ { "$type": "LerpFloat", "Endpoint": { "$ref": "lid" },
        "A": { "$type": "ParameterFloat", "Value": 2 },
        "B": { "$type": "Parameter", "ParameterSource": 1, "StateRef": { "State": "Open", "Value": { "$ref": "lid" } } },
        "duration": { "$type": "ParameterDuration", "Value": 2 },
        "timing": { "$type": "ParameterTiming", "Timing": [0, 0.5] } } ] } ] } ])");
    // The window 0 to 0.5 of a duration of 2 lasts 1 s, so a 0.25 s frame gives phase 0.25.
    // Between 2 and the Open state's 6 that is 2 + 4 * 0.25 = 3.
    world.Step(1, 0.25f);
    EXPECT_EQ(world.Get<Endpoint::EndpointFloat>("Lid").Value(), 3);
}

class VariableTest : public testing::Test, public Testing::LevelWorld {
protected:
    VariableTest() {
        // The float variable has no $guid on purpose; it is the one expected to lose its value
        // over a reload.
        LoadLevel(R"([ { "name": "Box", "components": [
            { "$type": "MonoVariableInt", "$guid": "count", "setDefaultValue": true, "defaultValue": 3 },
            { "$type": "MonoVariableQt", "$guid": "turn" },
            { "$type": "MonoVariableFloat" },
            { "$type": "MonoListVariableBool", "$guid": "flags" },
            { "$type": "MonoListVariableInt", "$guid": "list", "data": [4, 7, 9] } ] } ])");
    }

    MonoVariableInt& Count() { return Get<MonoVariableInt>("Box"); }
    MonoListVariableInt& List() { return Get<MonoListVariableInt>("Box"); }

    std::vector<int> heard;
};

TEST_F(VariableTest, EverySetIsHeardButLoadingIsNot) {
    EXPECT_EQ(Count().Value(), 3);
    const std::string start = Snapshot();
    const auto listening = Count().OnValueChanged.Subscribe([&](int value) { heard.push_back(value); });
    Count().SetValue(8);
    // Setting an unchanged value still raises the event, hence the two 8s below. Restore brings
    // back 3 without adding a third entry.
    Count().SetValue(8);
    Restore(start);
    EXPECT_EQ(Count().Value(), 3);
    EXPECT_THAT(heard, ElementsAre(8, 8));
}

TEST_F(VariableTest, ThoseWithAGuidComeBackFromASave) {
    Count().SetValue(8);
    Get<MonoVariableFloat>("Box").SetValue(1);
    Get<MonoListVariableBool>("Box").SetList({false, true});
    List().Push(1);
    // After the push the list is 4, 7, 9, 1, so index 3 selects the new 1. Reading 1 after the
    // reload shows that both the data and the cursor were saved.
    List().SetIndex(3);

    Reload(Snapshot());
    EXPECT_EQ(Count().Value(), 8);
    EXPECT_EQ(Get<MonoVariableQt>("Box").Value(), Engine::Quaternion(0, 0, 0, 0));
    EXPECT_EQ(Get<MonoVariableFloat>("Box").Value(), 0);
    EXPECT_THAT(Get<MonoListVariableBool>("Box").data, ElementsAre(false, true));
    EXPECT_EQ(List().Value(), 1);
}

TEST_F(VariableTest, TheCursorWrapsAndNeverFollowsEdits) {
    {
        const auto listening = List().OnValueChanged.Subscribe([&](int value) { heard.push_back(value); });
        List().SetIndex(2);
        List().NextIndex();
        List().NextIndex();
        List().Push(7);
        // Only the first 7 goes: 4, 7, 9, 7 becomes 4, 9, 7. The cursor stays at index 1, which
        // now holds 9, and neither edit is reported.
        List().RemoveValue(7);
        EXPECT_THAT(heard, ElementsAre(9, 4, 7));
    }
    EXPECT_THAT(List().data, ElementsAre(4, 9, 7));
    EXPECT_EQ(List().Value(), 9);

    // SetIndex accepts a position outside the list; reading there throws an error naming the
    // object. NextIndex must then wrap to 0 without overflowing the largest int.
    List().SetIndex(std::numeric_limits<int>::max());
    EXPECT_THAT([&] { List().Value(); }, ThrowsMessage<Engine::Error>(HasSubstr("Box")));
    List().NextIndex();
    EXPECT_EQ(List().Value(), 4);
}

TEST_F(VariableTest, PositionsOutsideAListAreErrors) {
    EXPECT_THROW(List().RemoveAt(3), Engine::Error);
    EXPECT_THROW(List().SetValue(-1, 0), Engine::Error);
    // The form without a position writes at the cursor, which fails on a freshly loaded list
    // before SetIndex or NextIndex has been called.
    EXPECT_THROW(List().SetValue(0), Engine::Error);
    List().Clear();
    // Advancing through an empty list must not throw, whereas popping from one must.
    List().NextIndex();
    EXPECT_THROW(List().Pop(), Engine::Error);
}

}
}
