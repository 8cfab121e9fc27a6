/*
 * Checks what script entries tell an editor about themselves: a one-line description, the objects
 * they point at and the choices they offer. Each test loads a small level from JSON and questions
 * the parsed entries directly. No frame is stepped, so the answers come from the loaded fields and
 * not from running the script.
 */
#include "OstrelScript/Instructions/FlowControl/Jumps.h"
#include "OstrelScript/Instructions/FlowControl/Waits.h"
#include "OstrelScript/ZScript/ZScriptObject.h"
#include "support/LevelWorld.h"

#include <gtest/gtest.h>

namespace OstrelScript::Instructions {
namespace {

TEST(ValueDescriptions, NameVariablesEndpointsAndStates) {
    // Each entry starts with the bare type name because the JSON below already ends in the "$type"
    // key. An "Add" without an argument must yield "<NOT SET>" and not fail, since an editor shows
    // entries that are still half filled in.
    const std::pair<std::string, const char*> cases[] = {
        {R"("SetInt", "ValueInt": {"$ref": "count"}, "Value": 4)", "SET Int \t<pulls = 4>"},
        {R"("SetBool", "ValueBool": {"$ref": "door"})", "SET collider  DISABLED  <Door>"},
        {R"("SetRandomInt", "ValueInt": {"$ref": "count"}, "maxValue": 4)", "SET RandomInt \t<pulls = [0-4]>"},
        {R"("SetNextListIndex", "monoListVariable": {"$ref": "list"})", "SET LIST next Index \t<code>"},
        {R"("ChangeInt", "variable": {"$ref": "count"}, "changeType": "Inc")", "CNG Int \t<pulls+=1>"},
        {R"("ChangeInt", "variable": {"$ref": "count"}, "changeType": "Add")", "CNG Int \t<NOT SET>"},
        {R"("ChangeInt", "variable": {"$ref": "count"}, "changeType": "IncMod", "argument": {"$ref": "list"})",
         "CNG Int \t<pulls=v+1 % code>"},
        {R"("MonolistIntPop", "monoList": {"$ref": "list"}, "Value": {"$ref": "count"})",
         "MONOLIST \tpulls = code.Pop()"},
        {R"("LerpFloat", "Endpoint": {"$ref": "door"}, "B": "Position0", "duration": 0.5)",
         "LERP PosZ 0→Position0 ⓓ0.5 @Door"},
    };
    Testing::LevelWorld world;
    for (const auto& [entry, text] : cases) {
        world.LoadLevel(R"([{"name": "Door", "$id": "door", "components": [
            {"$type": "EndpointBool", "endpointAccessor": "ColliderEnable"},
            {"$type": "EndpointFloat", "Axis": "Z", "StateList": [2]},
            {"$type": "MonoVariableInt", "$id": "count", "variableName": "pulls"},
            {"$type": "MonoListVariableInt", "$id": "list", "variableName": "code"},
            {"$type": "ZScriptObject", "script": [{"$type": )" +
                        entry + "}]}]}]");
        const IInstructionDefinition& definition = *world.Get<ZScript::ZScriptObject>("Door").Entries().front();
        EXPECT_EQ(definition.Description(), text);
        // One link is expected even for entries that refer to both "count" and "list", because
        // both variables sit on Door.
        EXPECT_EQ(definition.GetLinkedObjects(), LinkedObjects{&world.Object("Door")}) << entry;
    }
}

TEST(EditorChoices, AreEveryTriggerByItsPathAndTheStatesOfTheChosenObject) {
    Testing::LevelWorld world;
    world.LoadLevel(R"([{"name": "Room", "children": [
        {"name": "Drawer", "components": [{"$type": "BoxCollider"}, {"$type": "TapTrigger"}]},
        {"name": "Shelf", "active": false, "children": [
          {"name": "Box", "components": [{"$type": "BoxCollider"}, {"$type": "TapTrigger"}]}]}]},
      {"name": "Door", "components": [{"$type": "ZScriptObject", "$id": "door", "StateList": ["Shut", "Open"],
       "script": [
        {"$type": "If", "Condition": {"$type": "StateCondition", "StatefulObject": {"$ref": "door"}}},
        {"$type": "EndIf"},
        {"$type": "If", "Condition": {"$type": "StateCondition"}}, {"$type": "EndIf"}]}]}])");

    std::vector<std::string> paths;
    // Shelf is inactive, yet the trigger on its child Box must be offered too, with the inactive
    // parent in its path.
    for (const auto& [path, trigger] : FlowControl::WaitForTrigger::GetTriggers(world.GetScene()))
        paths.push_back(path);
    EXPECT_THAT(paths, testing::ElementsAre("/Room/Drawer", "/Room/Shelf/Box"));

    std::vector<std::vector<std::string>> states;
    for (const auto& entry : world.Get<ZScript::ZScriptObject>("Door").Entries()) {
        // The pointer cast skips the EndIf entries, while the reference cast throws if a condition
        // offers no state list. The second If has no StatefulObject and must give an empty list,
        // not an error.
        if (const auto* condition = dynamic_cast<const FlowControl::If*>(entry.get()))
            states.push_back(dynamic_cast<const IStateListProvider&>(*condition->Condition).GetStateList());
    }
    EXPECT_THAT(states, testing::ElementsAre(testing::ElementsAre("Shut", "Open"), testing::IsEmpty()));
}

}
}
