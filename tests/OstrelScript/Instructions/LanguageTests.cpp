/*
 * Checks that the names levels use for instructions and conditions match what the type registry
 * offers, and that each one can be loaded and readied in a level. The two name lists serve both as
 * the expected result and as the source of the level: the fixture writes one JSON object per name
 * into a scene, and the Kinds component receives them in the same order. The tests then walk lists
 * and component side by side by index. Instructions go through the factory and conditions get
 * their services injected, but none is run or evaluated.
 */
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Conditions/Condition.h"
#include "OstrelScript/Instructions/Instruction.h"
#include "OstrelScript/Instructions/InstructionFactory.h"
#include "support/Game.h"

#include <fmt/ranges.h>

namespace {

using namespace OstrelScript;
using Instructions::IInstructionDefinition;

// Levels name these, so none may be renamed or lost.
// clang-format off
const std::vector<std::string> InstructionKinds = {
    "AnimationPlay", "AnimationPlayTransition", "AnimationRepeatingPlay", "AnimationRepeatingStop",
    "SoundPlay", "SoundPlayRandom", "SoundTrackPlay", "SoundTrackStop",
    "CheckCardCollected", "DissolveCard", "MarkCardCollected",
    "ChangeBool", "ChangeFloat", "ChangeInt", "ChangeV3",
    "ForceAdd", "ParticleEmit", "SetAmbientPreset", "SetDefaultAmbientColor",
    "Else", "EndIf", "GotoLabel", "If", "JumpIf", "JumpSwitchInt", "Label", "SubScript", "WaitForChoice",
    "WaitForFloatingChoice", "WaitForItem", "WaitForItemTrigger", "WaitForSeconds", "WaitForTrigger",
    "WaitForVarSeconds", "WaitForViewChange", "WaitTriggerSwitch", "WaitTriggerSwitchRandom",
    "GraphCreateEdge", "GraphCreateEdgeVar", "GraphRemoveEdge", "GraphRemoveEdgeVar", "GraphTryPath",
    "AddHintInt", "SetHintBool", "SetHintInt",
    "InventoryAdd", "InventoryClose3dItem", "InventoryOpen3dItem", "InventoryRemove", "InventoryReturnItem",
    "LerpBool", "LerpColor", "LerpCurve", "LerpDecFloat", "LerpFloat", "LerpIncFloat", "LerpIncV3", "LerpPlacement",
    "LerpQt", "LerpV3", "MultiLerp",
    "MonolistBoolLength", "MonolistBoolPop", "MonolistBoolPush", "MonolistBoolRemoveAt", "MonolistBoolRemoveValue",
    "MonolistFloatLength", "MonolistFloatPop", "MonolistFloatPush", "MonolistFloatRemoveAt",
    "MonolistFloatRemoveValue", "MonolistIntLength", "MonolistIntPop", "MonolistIntPush", "MonolistIntRemoveAt",
    "MonolistIntRemoveValue", "MonolistV3Length", "MonolistV3Pop", "MonolistV3Push", "MonolistV3RemoveAt",
    "MonolistV3RemoveValue",
    "AchievementInc", "AchievementMark", "CinematicStart", "CinematicStop", "CollectableAchievementMark",
    "CustomBackButtonShow", "LevelFinish", "LevelLoad", "LevelMarkFinish", "LevelSave",
    "PopBackInteractableOverride", "PopOverrides", "PushBackInteractableOverride", "PushOverrides", "SoftRestart",
    "SetBool", "SetColor", "SetFloat", "SetInt", "SetListIndex", "SetListIndexVar", "SetNextListIndex", "SetQt",
    "SetRandomFloat", "SetRandomInt", "SetState", "SetString", "SetStringFloat", "SetStringInt", "SetTermString",
    "SetV3",
    "ShakeObjectHit", "ShakeObjectStart", "ShakeObjectStop",
    "TaskComplete", "TaskHide", "TaskIncCounter", "TaskShow",
    "DialogShow", "LogString", "MonologShow", "MonologShowRandom", "TextFloatingChoice", "TextFloatingShow",
    "TextFloatingShowRandom",
    "TriggerActivate",
    "CameraShakeHit", "CameraShakeStart", "CameraShakeStop", "Closeup", "CloseupExit", "CloseupTopExit",
    "CloseupZoom", "InspectItem", "InspectItemExit", "InspectItemZoom", "InspectItemZoomExit", "Item3dZoom",
    "Item3dZoomExit", "RoomMove", "RotateToView", "RotateToViewInstant", "RotateView",
};
// A new condition needs its name here and a higher count in the test. The order is free, since the
// level is written from this same list, but a name given twice fails the comparison with the
// registry.
const std::vector<std::string> ConditionKinds = {
    "ANDCondition", "CloseupLevelCondition", "ConstCondition", "FalseCondition", "GraphHasEdgeCondition",
    "InTransitionCondition", "IsInCloseupCondition", "IsInViewCondition", "IsSwapperCustomWinCondition",
    "IsSwapperObjectInPlaceCondition", "IsSwapperWinCondition", "MonolistIsEmptyCondition", "NOTCondition",
    "ORCondition", "StateCondition", "TaskCompleteCondition", "TaskVisibilityCondition", "TrueCondition",
    "ValueBoolCondition", "ValueEqualInt2Condition", "ValueEqualIntCondition", "ValueEqualStrCondition",
    "ValueFloatEqualIntCondition", "ValueGreaterFloat2Condition", "ValueGreaterFloatCondition",
    "ValueGreaterInt2Condition", "ValueGreaterIntCondition", "ValueIntCondition", "ValueLessFloatCondition",
    "ValueLessIntCondition",
};
// clang-format on

/// Holds entries as a script does, but builds and runs none.
struct Kinds final : Engine::Component {
    // These field names are the keys the scene text in Language uses, so a change to one has to be
    // made in both places.
    static void Describe(Engine::Type<Kinds>& type) {
        type.Field("entries", &Kinds::entries).Field("conditions", &Kinds::conditions);
    }

    // Position i belongs to name i of InstructionKinds, and the same goes for conditions and
    // ConditionKinds. That index is the tests' only link from an object back to its name.
    Instructions::Script entries;
    std::vector<std::shared_ptr<ICondition>> conditions;
};

class Language : public testing::Test {
protected:
    // Runs before each test and plays a whole level, not a bare object, because the factory and
    // the conditions look up services that a level provides. By this point the game member has
    // been constructed, so the type name "Kinds" is already known when the scene is read.
    Language() {
        // Doubled braces are literal JSON braces for fmt; the two single pairs take the written
        // instructions and conditions. The HintChain declares "flag" and "counter" because the
        // hint instructions refer to variables by those names, and the endpoint ids are the ones
        // Written refers to.
        game.AddContent("scenes/Kinds.json", fmt::format(R"({{ "objects": [
            {{ "$template": "level/level", "$overrides": {{ "installer": {{ "TaskBehaviour": {{ "$ref": "tasks" }},
               "startRoom": {{ "$ref": "room" }}, "rooms": [ {{ "$ref": "room" }} ] }} }} }},
            {{ "$id": "room", "$template": "furniture/room" }},
            {{ "$id": "tasks", "$template": "level/tasks" }},
            {{ "name": "Kinds", "components": [ {{ "$type": "HintChain", "flags": ["flag"], "counters": ["counter"] }},
               {{ "$type": "EndpointBool", "$id": "Bool" }}, {{ "$type": "EndpointAmbientColor", "$id": "AmbientColor" }},
               {{ "$type": "EndpointFloat", "$id": "Float" }}, {{ "$type": "EndpointV3", "$id": "V3" }},
               {{ "$type": "EndpointQt", "$id": "Qt" }}, {{ "$type": "EndpointPlacement", "$id": "Placement" }},
               {{ "$type": "Kinds", "entries": [ {} ], "conditions": [ {} ] }} ] }} ] }})",
                                                         Written(InstructionKinds), Written(ConditionKinds)));
        game.PlayLevel("Kinds");
    }

    /// Each with no more fields than it needs to be built.
    static std::string Written(const std::vector<std::string>& kinds) {
        // Takes the id of an endpoint in the scene above. The kind of endpoint has to suit the
        // lerp: LerpColor gets "AmbientColor", LerpQt gets "Qt".
        const auto endpoint = [](const char* id) { return fmt::format(R"(, "Endpoint": {{ "$ref": "{}" }})", id); };
        // A kind that cannot be built from its "$type" alone needs a line here. "LerpQt" becomes
        // an object with an Endpoint reference to "Qt", whereas "If" is written with nothing but
        // its type.
        const std::map<std::string, std::string> needed = {
            {"SetHintBool", R"(, "variableName": "flag")"},
            {"SetHintInt", R"(, "variableName": "counter")"},
            {"AddHintInt", R"(, "variableName": "counter")"},
            {"LerpBool", endpoint("Bool")},
            {"LerpColor", endpoint("AmbientColor")},
            {"LerpCurve", endpoint("Float")},
            {"LerpDecFloat", endpoint("Float")},
            {"LerpFloat", endpoint("Float")},
            {"LerpIncFloat", endpoint("Float")},
            {"LerpIncV3", endpoint("V3")},
            {"LerpPlacement", endpoint("Placement")},
            {"LerpQt", endpoint("Qt")},
            {"LerpV3", endpoint("V3")},
        };
        std::vector<std::string> objects;
        for (const std::string& kind : kinds)
            objects.push_back(
                fmt::format(R"({{ "$type": "{}"{} }})", kind, needed.contains(kind) ? needed.at(kind) : ""));
        return fmt::format("{}", fmt::join(objects, ", "));
    }

    // Finds the kinds by what they are, not by a list: it makes one object of every registered
    // type that can be made and keeps the names of those that cast to Base. A type registered
    // anywhere in the game therefore shows up here without any change to the tests. The trial
    // objects are dropped at once.
    template <class Base>
    std::vector<std::string> Registered() {
        std::vector<std::string> names;
        for (const Engine::RegisteredType& type : game.Resolve<Engine::TypeRegistry>().All()) {
            // Not every registered type has a makeObject, so it has to be checked before the call.
            if (type.makeObject && std::dynamic_pointer_cast<Base>(type.makeObject()))
                names.push_back(type.name);
        }
        return names;
    }

    Testing::Game game{{}, {.registerTypes = [](Engine::TypeRegistry& types) { types.Add<Kinds>("Kinds"); }}};
};

TEST_F(Language, EveryInstructionLoadsByNameAndIsBuiltInARealLevel) {
    // Stops the test at once when the list has changed size, so that adding or dropping a name
    // takes a second, deliberate edit.
    ASSERT_EQ(InstructionKinds.size(), 144u);
    // Compares in both directions: a listed name that is not registered fails, and so does a
    // registered instruction that is not listed. Order does not matter, as the registry has its
    // own.
    EXPECT_THAT(Registered<IInstructionDefinition>(), testing::UnorderedElementsAreArray(InstructionKinds));

    const auto& factory = game.Resolve<Instructions::InstructionFactory>();
    for (std::size_t i = 0; i < InstructionKinds.size(); ++i) {
        const std::string& kind = InstructionKinds[i];
        // The loop covers 144 kinds with the same few checks, so the trace is what tells a
        // failure's kind.
        SCOPED_TRACE(kind);
        IInstructionDefinition* entry = game.Get<Kinds>("Kinds").entries.at(i).get();
        // These two are replaced before a script is built.
        if (kind == "MultiLerp" || kind == "SubScript")
            EXPECT_TRUE(dynamic_cast<Instructions::Directive*>(entry));
        else
            EXPECT_NO_THROW(EXPECT_TRUE(factory.Create(entry)));
        // Taken in every round, so that a reported error is charged to the kind that caused it and
        // not to a later one.
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(Language, EveryConditionLoadsByNameAndFindsItsServicesInARealLevel) {
    ASSERT_EQ(ConditionKinds.size(), 30u);
    EXPECT_THAT(Registered<ICondition>(), testing::UnorderedElementsAreArray(ConditionKinds));

    // The conditions are written without fields, so their operands are unset. Injecting asks only
    // whether the level's scope has the services they need; IsTrue is not called.
    for (std::size_t i = 0; i < ConditionKinds.size(); ++i)
        EXPECT_NO_THROW(game.Get<Kinds>("Kinds").conditions.at(i)->Inject(game.GetScene().Scope()))
            << ConditionKinds[i];
}

}
