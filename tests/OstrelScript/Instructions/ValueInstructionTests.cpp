/*
 * Runs entries that write numbers, texts, vectors, states and lists, then reads the results back
 * from the variables. RunScript builds a fresh level with two objects, List and Values, and steps
 * a single frame, so a script has to do its work within that frame. The tests then read Values
 * through ValueOf and the list through List. Errors are collected from the log and do not end the
 * run.
 */
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Values/IStatefulObject.h"
#include "OstrelScript/Variables/MonoListVariable.h"
#include "support/LevelWorld.h"

#include <set>

#include <gmock/gmock.h>

namespace OstrelScript::Instructions {
namespace {

using Engine::Vector3;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ValueInstructions : public testing::Test, public Testing::LevelWorld {
protected:
    /// In the entries, `{"$ref": "o"}` is the value of whichever type is wanted.
    void RunScript(const std::string& entries, const std::string& list = "[3, 5, 7]") {
        // The list has its own object, so "o" never resolves to it when an int is wanted. The
        // script object comes last on Values, after the variables and endpoints that its entries
        // write to.
        LoadLevel(R"([
            {"name": "List", "components": [{"$type": "MonoListVariableInt", "$id": "list", "data": )" +
                  list + R"(}]},
            {"name": "Values", "$id": "o", "components": [
                {"$type": "MonoVariableInt"}, {"$type": "MonoVariableFloat"}, {"$type": "MonoVariableBool"},
                {"$type": "MonoVariableV3"}, {"$type": "MonoVariableQt"}, {"$type": "EndpointAmbientColor"},
                {"$type": "Text"}, {"$type": "EndpointText"}, {"$type": "ZScriptObject", "script": [)" +
                  entries + "]}]}]");
        Step();
    }

    template <class T>
    T ValueOf() {
        // The lookup goes by the interface IValue<T>, so the type alone picks the component: int
        // finds the MonoVariableInt, Color the ambient colour endpoint.
        return Get<IValue<T>>("Values").Value();
    }

    Variables::MonoListVariableInt& List() { return Get<Variables::MonoListVariableInt>("List"); }
};

TEST_F(ValueInstructions, ConstantsAndChangesRunInOrderWithinOneFrame) {
    RunScript(R"(
        {"$type": "SetInt", "ValueInt": {"$ref": "o"}, "Value": 4},
        {"$type": "ChangeInt", "variable": {"$ref": "o"}, "changeType": "Inc"},
        {"$type": "ChangeInt", "variable": {"$ref": "o"}, "changeType": "Mul", "argument": {"$ref": "list"}},
        {"$type": "SetFloat", "ValueFloat": {"$ref": "o"}, "Value": 3},
        {"$type": "ChangeFloat", "variable": {"$ref": "o"}, "changeType": "Div", "argument": 2},
        {"$type": "SetV3", "ValueV3": {"$ref": "o"}, "Value": [1, 2, 3]},
        {"$type": "ChangeV3", "variable": {"$ref": "o"}, "changeType": "Add", "argument": {"$type": "VariableV3", "_value": [1, 0, 0]}},
        {"$type": "SetBool", "ValueBool": {"$ref": "o"}, "Value": false},
        {"$type": "ChangeBool", "variable": {"$ref": "o"}, "changeType": "IncMod"},
        {"$type": "SetQt", "ValueQt": {"$ref": "o"}},
        {"$type": "SetColor", "ValueColor": {"$ref": "o"}, "Value": "#000000"},
        {"$type": "SetState", "State": "Open"},
        {"$type": "SetState", "State": "Ajar", "oldState": true})");
    // The int goes 4, then 5 by Inc, then 15, as the list stands on its first element, 3. Any
    // other order of the entries would give another number.
    EXPECT_EQ(ValueOf<int>(), 15);
    EXPECT_EQ(ValueOf<float>(), 1.5f);
    EXPECT_EQ(ValueOf<Vector3>(), Vector3(2, 2, 3));
    // IncMod on a bool turns it over: false becomes true.
    EXPECT_TRUE(ValueOf<bool>());
    // SetQt has no Value here, and what it writes is the identity rotation.
    EXPECT_EQ(ValueOf<Engine::Quaternion>(), Engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(ValueOf<Engine::Color>(), Engine::Color::Black());
    EXPECT_EQ(Get<IStatefulObject>("Values").NewState(), "Open");
    // The flag oldState sends "Ajar" to the old state alone; the new state keeps the "Open"
    // written before it.
    EXPECT_EQ(Get<IStatefulObject>("Values").OldState(), "Ajar");
}

TEST_F(ValueInstructions, TextsComeFromConstantsNumbersAndTerms) {
    AddContent("strings/en/signs.json", R"({"exit": "Way out"})");
    // The list serves as an int argument with its current element 3, which "00" turns into "03".
    // The expected texts are regular expressions, so the float may use either decimal separator.
    const std::pair<std::string, const char*> cases[] = {
        {R"("SetString", "Value": "Hello")", "Hello"},
        {R"("SetStringInt", "ArgumentInt": {"$ref": "list"}, "format": "00")", "03"},
        {R"("SetStringFloat", "ArgumentFloat": 3.14159)", "3[.,]14"},
        {R"("SetTermString", "Value": "signs/exit")", "Way out"},
    };
    for (const auto& [entry, text] : cases) {
        RunScript(R"({"ValueString": {"$ref": "o"}, "$type": )" + entry + "}");
        EXPECT_THAT(Get<Engine::Text>("Values").GetText(), testing::MatchesRegex(text));
    }
}

TEST_F(ValueInstructions, RandomNumbersStayInTheirRange) {
    std::string entries = R"({"$type": "SetRandomFloat", "ValueFloat": {"$ref": "o"}, "minValue": 2, "maxValue": 3})";
    // With three equally likely results, sixty draws miss one of them less than once in a billion
    // runs. Each draw is pushed to the list at once, because the next one overwrites "o".
    for (int draw = 0; draw < 60; ++draw) {
        entries += R"(,
            {"$type": "SetRandomInt", "ValueInt": {"$ref": "o"}, "minValue": 1, "maxValue": 4},
            {"$type": "MonolistIntPush", "monoList": {"$ref": "list"}, "Value": {"$ref": "o"}})";
    }
    RunScript(entries, "[]");
    // The upper bound is excluded for ints, so 4 must not appear. The set drops repeats and sorts
    // what is left.
    EXPECT_THAT(std::set(List().data.begin(), List().data.end()), ElementsAre(1, 2, 3));
    EXPECT_NEAR(ValueOf<float>(), 2.5f, 0.5f);
}

TEST_F(ValueInstructions, ListsChangeWithoutMovingTheirCursor) {
    RunScript(R"(
        {"$type": "SetListIndex", "monoListVariable": {"$ref": "list"}, "Value": 1},
        {"$type": "MonolistIntPop", "monoList": {"$ref": "list"}, "Value": {"$ref": "o"}},
        {"$type": "MonolistIntPush", "monoList": {"$ref": "list"}, "Value": 4},
        {"$type": "MonolistIntPush", "monoList": {"$ref": "list"}, "Value": {"$ref": "o"}},
        {"$type": "MonolistIntRemoveValue", "monoList": {"$ref": "list"}, "Value": 4},
        {"$type": "MonolistIntRemoveAt", "monoList": {"$ref": "list"}, "Value": 0},
        {"$type": "MonolistIntLength", "monoList": {"$ref": "list"}, "Value": {"$ref": "o"}})",
              "[3, 4, 5, 7]");
    // Pop takes 7 from the end, leaving 3 4 5. The pushes make it 3 4 5 4 7, removing the value 4
    // drops only the first one, and removing index 0 leaves 5 4 7.
    EXPECT_THAT(List().data, ElementsAre(5, 4, 7));
    EXPECT_EQ(ValueOf<int>(), 3);
    // The cursor still holds index 1, whatever was removed before it.
    EXPECT_EQ(List().Value(), 4);
}

TEST_F(ValueInstructions, ACursorFollowsAVariableAndWraps) {
    const std::string toLast = R"(
        {"$type": "SetInt", "ValueInt": {"$ref": "o"}, "Value": 2},
        {"$type": "SetListIndexVar", "monoListVariable": {"$ref": "list"}, "indexValue": {"$ref": "o"}})";
    RunScript(toLast);
    EXPECT_EQ(List().Value(), 7);
    // From index 2, the last of three, the next index is 0 again, so the value is 3.
    RunScript(toLast + R"(, {"$type": "SetNextListIndex", "monoListVariable": {"$ref": "list"}})");
    EXPECT_EQ(List().Value(), 3);
}

TEST_F(ValueInstructions, AMistakeIsLoggedAndWritesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"$type": "SetInt", "Value": 1})", "ValueInt is not set"},
        {R"({"$type": "SetInt", "ValueInt": {"$ref": "list"}})", "Cannot change value of MonoListVariable"},
        {R"({"$type": "ChangeInt", "variable": {"$ref": "o"}, "changeType": "IncMod"})", "argument is not set"},
        {R"({"$type": "MonolistIntPop", "monoList": {"$ref": "list"}})", "Value is not set"},
        {R"({"$type": "MonolistIntRemoveAt", "monoList": {"$ref": "list"}, "Value": 3})", "out of range"},
    };
    for (const auto& [entry, error] : cases) {
        // Loading anew puts the list and the int back to their starting values, so one case cannot
        // hide what another wrote.
        RunScript(entry);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(error)));
        EXPECT_THAT(List().data, ElementsAre(3, 5, 7));
        EXPECT_EQ(ValueOf<int>(), 0);
    }
}

}
}
