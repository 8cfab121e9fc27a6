/*
 * Plays small scripts frame by frame and compares the letters their marks leave with the path that
 * should have been taken. Play turns JSON entries into a running script, then Step, Frames and
 * Fire drive it; the trigger tests step first, so that the script stands at its wait before
 * anything fires. Frames hands the marks back as a string, which is empty when no mark was
 * reached. The last test builds a level of its own instead, because it needs two extra types and a
 * bound service.
 */
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/IViewTransitionReporter.h"
#include "OstrelScript/Instructions/Conditions/Condition.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/ScriptRig.h"
#include "OstrelScript/Triggers/MonoTrigger.h"
#include "OstrelScript/Variables/MonoVariable.h"

namespace Testing {
namespace {

using namespace OstrelScript;
using testing::ElementsAre;
using testing::HasSubstr;
using Triggers::MonoTrigger;

class FlowControlTest : public testing::Test, public ScriptRig {
protected:
    /// Marks "X" or "Y" for the label of that name, "-" for no jump; then goes back to the top.
    const std::string targets =
        Entries({Mark("-"), Goto("end"), Label("x"), Mark("X"), Goto("top"), Label("y"), Mark("Y"), Goto("top")});
    // Has no content that matters: its address is passed to Activate to make a firing that carries
    // an item, as opposed to the plain one from Fire.
    const Inventory::InventoryItem key;
};

// A skipped branch has to end at its own Else or EndIf, not at the first one of any depth. In the
// fourth case the inner If fails and skips only A; B still runs, the outer Else then jumps over C,
// and D follows, which gives "BD".
TEST_F(FlowControlTest, IfBlocksNest) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{If(Yes), Mark("A"), Else, Mark("B"), EndIf, Mark("C")}, "AC"},
        {{If(No), Mark("A"), Else, Mark("B"), EndIf, Mark("C")}, "BC"},
        {{If(No), Mark("A"), EndIf, If(No), Mark("B"), Else, Mark("C"), EndIf}, "C"},
        {{If(Yes), If(No), Mark("A"), EndIf, Mark("B"), Else, Mark("C"), EndIf, Mark("D")}, "BD"},
        {{If(No), Mark("A"), Else, If(No), Mark("B"), Else, Mark("C"), EndIf, Mark("D"), EndIf}, "CD"},
    };
    for (const auto& [entries, expected] : cases) {
        Play(Entries(entries));
        EXPECT_EQ(Frames(1), expected);
    }
}

// The targets come straight after the jump, so a jump not taken falls through to the "-" mark.
// Label indexes count from zero, which is why labelIndex 1 picks "y".
TEST_F(FlowControlTest, ConditionalJumps) {
    const std::pair<std::string, const char*> cases[] = {
        {R"("JumpIf", "LabelName": "x", "Condition": )" + Yes, "X"},
        {R"("JumpIf", "LabelName": "x", "Condition": )" + No, "-"},
        {R"("JumpIf", "LabelName": "x", "Invert": true, "Condition": )" + Yes, "-"},
        {R"("JumpIf", "LabelName": "x", "Invert": true, "Condition": )" + No, "X"},
        {R"("JumpSwitchInt", "labelIndex": 1, "LabelNames": ["x", "y"])", "Y"},
    };
    for (const auto& [entry, expected] : cases) {
        Play(Entries({R"({ "$type": )" + entry + "}", targets}));
        EXPECT_EQ(Frames(1), expected) << entry;
    }
}

// Each mistake must be reported exactly once, although the script is given several more frames.
// For JumpSwitchInt, two labels allow the indexes 0 and 1, so 2 is the first one out of range.
TEST_F(FlowControlTest, AuthoringMistakesNameTheScriptAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "$type": "JumpSwitchInt", "labelIndex": 2, "LabelNames": ["x", "y"] })", "JumpSwitchInt.LabelNames"},
        {R"({ "$type": "If" }, { "$type": "EndIf" })", "If.Condition"},
        {R"({ "$type": "WaitForTrigger" })", "WaitForTrigger.Trigger"},
        {R"({ "$type": "WaitTriggerSwitch", "SwitchList": [ { "Trigger": { "$ref": "a" } }, {} ] })", ".Trigger"},
        {R"({ "$type": "WaitTriggerSwitchRandom", "Trigger": { "$ref": "b" } })", "labelList"},
    };
    for (const auto& [entries, field] : cases) {
        Play(entries);
        Step();
        // The random switch has a valid trigger and lacks only its labels, so this firing puts it
        // in the position of having to choose one.
        Fire("b");
        Step(3);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Script"), HasSubstr(field))));
        // The faulty switch names "a" in its first entry and has no trigger in its second. The
        // failure must not leave the first one awaited.
        EXPECT_FALSE(Get<MonoTrigger>("a").IsAwaited());
    }
}

// An empty AND holds and an empty OR does not. In the lists that end in null, an earlier entry
// already settles the result. The float comparison has a tolerance: 2.0004 counts as 2, while
// 1.998 does not. String comparison heeds case.
TEST_F(FlowControlTest, Conditions) {
    const std::pair<const char*, bool> cases[] = {
        {R"("ANDCondition")", true},
        {R"("ORCondition")", false},
        {R"("NOTCondition", "Condition": { "$type": "ANDCondition" })", false},
        {R"("ANDCondition", "ANDConditions": [ { "$type": "TrueCondition" }, { "$type": "FalseCondition" }, null ])",
         false},
        {R"("ORCondition", "ORConditions": [ { "$type": "FalseCondition" }, { "$type": "TrueCondition" }, null ])",
         true},
        {R"("ConstCondition", "isTrue": true)", true},
        {R"("ValueBoolCondition", "ValueBool": true)", false},
        {R"("ValueIntCondition", "ValueInt": { "$ref": "list" }, "compareValue": 4)", true},
        {R"("ValueEqualIntCondition", "ValueInt": 3, "compareValue": 4)", false},
        {R"("ValueEqualInt2Condition", "ValueIntA": 3, "ValueIntB": { "$type": "VariableInt", "_value": 3 })", true},
        {R"("ValueEqualStrCondition", "ValueStr": "ab", "compareValue": "Ab")", false},
        {R"("ValueFloatEqualIntCondition", "ValueInt": 2.0004, "compareValue": 2)", true},
        {R"("ValueFloatEqualIntCondition", "ValueInt": 1.998, "compareValue": 2)", false},
        {R"("ValueGreaterIntCondition", "ValueInt": 3, "compareValue": 3)", false},
        {R"("ValueGreaterIntCondition", "ValueInt": 3, "compareValue": 3, "greaterEqual": true)", true},
        {R"("ValueGreaterInt2Condition", "ValueIntA": 4, "ValueIntB": 3)", true},
        {R"("ValueGreaterFloatCondition", "ValueFloat": 0.5, "compareValue": 0.25)", true},
        {R"("ValueGreaterFloat2Condition", "ValueFloatA": 1, "ValueFloatB": 2, "greaterEqual": true)", false},
        {R"("ValueLessIntCondition", "ValueInt": 3, "compareValue": 3, "lessEqual": true)", true},
        {R"("ValueLessFloatCondition", "ValueFloat": 0.5, "compareValue": 0.5)", false},
        {R"("ValueLessFloatCondition", "ValueFloat": 0.25, "compareValue": 0.5)", true},
        {R"("StateCondition", "State": "Open", "StatefulObject": { "$ref": "script" })", true},
        {R"("StateCondition", "State": "Open", "useOldState": true, "StatefulObject": { "$ref": "script" })", false},
        {R"("InTransitionCondition", "StatefulObject": { "$ref": "script" })", true},
        {R"("MonolistIsEmptyCondition", "list": { "$ref": "list" })", false},
    };
    for (const auto& [condition, holds] : cases) {
        // The script object is itself the stateful object that the state conditions ask about. Its
        // newState is "Open" and its old state is not, so it counts as in transition. The extra
        // object supplies the list, whose single 4 is what ValueIntCondition reads.
        Play(Entries({If(fmt::format(R"({{ "$type": {} }})", condition)), Mark("T"), EndIf}), R"("newState": "Open")",
             R"({ "components": [ { "$type": "MonoListVariableInt", "$id": "list", "data": [4] } ] })");
        EXPECT_EQ(Frames(1), holds ? "T" : "") << condition;
    }
}

TEST_F(FlowControlTest, APlainWaitIgnoresItemsButASwitchDoesNot) {
    Play(Entries({WaitFor("a"), Mark("A"), Label("top"), R"({ "$type": "WaitTriggerSwitch", "SwitchList": [
        { "Trigger": { "$ref": "a" }, "Label": "x" }, { "Trigger": { "$ref": "b" }, "Label": "y" },
        { "Trigger": { "$ref": "a" }, "Label": "y" } ] })",
                  targets}));
    Step();
    Get<MonoTrigger>("a").Activate(&key);
    EXPECT_EQ(Frames(3), "");
    Fire("a");
    EXPECT_EQ(Frames(3), "A");

    // The switch lists "a" twice, with "x" first and "y" last. The earlier entry wins, so this
    // gives X.
    Get<MonoTrigger>("a").Activate(&key);
    EXPECT_EQ(Frames(3), "X");
    Fire("a");
    // Both triggers fire before the script gets another frame, and the later one decides: Y, not
    // X.
    Fire("b");
    Step();
    EXPECT_FALSE(Get<MonoTrigger>("a").IsAwaited());
    EXPECT_EQ(Frames(3), "Y");
}

// Were both labels equally likely, 60 firings would miss one of them with a chance of about 2 to
// the power of -59. The set is compared whole, so a firing that led nowhere would fail the test
// too, by adding an empty string.
TEST_F(FlowControlTest, ARandomSwitchReachesEveryLabel) {
    Play(Entries({Label("top"),
                  R"({ "$type": "WaitTriggerSwitchRandom", "Trigger": { "$ref": "a" }, "labelList": ["x", "y"] })",
                  targets}));
    std::set<std::string> seen;
    Step();
    for (int i = 0; i < 60; ++i) {
        Fire("a");
        // Two frames are enough to mark the label and return to the wait, ready for the next
        // firing.
        seen.insert(Frames(2));
    }
    EXPECT_THAT(seen, ElementsAre("X", "Y"));
}

TEST_F(FlowControlTest, TimedWaitsLastASecondOrWhatTheirVariableHoldsWhenReached) {
    Play(Entries({R"({ "$type": "WaitForSeconds" })", Label("top"), Mark("A"),
                  R"({ "$type": "WaitForVarSeconds", "duration": { "$ref": "time" } })", Goto("top")}),
         "", R"({ "name": "Time", "components": [
            { "$type": "MonoVariableFloat", "$id": "time", "setDefaultValue": true, "defaultValue": 0.5 } ] })");
    std::string rhythm;
    for (int frame = 0; frame < 11; ++frame) {
        rhythm += Frames(1, 0.25f).empty() ? '.' : 'A';
        // The script has just marked A and begun a wait of 0.5, so the new value must not stretch
        // that wait. The next A still comes two frames later, in frame 6, and only the wait after
        // it lasts four frames, up to frame 10.
        if (frame == 4)
            Get<Variables::MonoVariableFloat>("Time").SetValue(1);
    }
    EXPECT_EQ(rhythm, "....A.A...A");
}

struct View final : ZView::IViewTransitionReporter {
    bool IsTransitioning() const override { return isMoving; }
    bool isMoving = true;
};

// Without an injected reporter this is false, not an error. Under the NOT in the script below,
// that would turn into a jump to "nowhere", so the test notices if injection stops short of nested
// conditions.
struct ViewRests final : Instructions::Conditions::BaseCondition<ViewRests> {
    void Construct(ZView::IViewTransitionReporter& reporter) { view = &reporter; }
    bool IsTrue() const override { return view && !view->IsTransitioning(); }
    ZView::IViewTransitionReporter* view = nullptr;
};

// A trigger and a source of labels in one component, so that a single "$ref" can serve
// WaitForChoice. The test changes the choice field around a firing.
struct Choice final : MonoTrigger, Triggers::ILabelChoice {
    std::vector<std::string> GetChoices() const override { return {}; }
    std::string GetChoice() const override { return choice; }
    bool UseCancelLabel() const override { return false; }
    std::string GetCancelLabel() const override { return ""; }
    std::string choice;
};

TEST(FlowControlServicesTest, WaitsAndDeepConditionsReachTheLevel) {
    // Declared before the world and so destroyed after it, because the conditions in the level
    // keep its address.
    View view;
    LevelWorld world({.registerTypes = [](Engine::TypeRegistry& types) {
        types.Add<ViewRests>("ViewRests");
        types.Add<Choice>("Choice");
    }});
    world.LoadLevel(
        R"([ { "name": "Pad", "components": [ { "$type": "Choice", "$id": "pad" },
      { "$type": "ZScriptObject", "script": [
        { "$type": "WaitForViewChange" },
        { "$type": "JumpIf", "LabelName": "nowhere", "Condition": { "$type": "NOTCondition",
          "Condition": { "$type": "ANDCondition", "ANDConditions": [ { "$type": "ViewRests" } ] } } },
        { "$type": "WaitForChoice", "LabelChoice": { "$ref": "pad" } },
        { "$type": "Label", "LabelName": "wrong" },
        { "$type": "WaitForSeconds" },
        { "$type": "Label", "LabelName": "right" },
        { "$type": "WaitForSeconds" } ] } ] } ])",
        [&](Engine::Container& container) { container.BindInstance<ZView::IViewTransitionReporter>(view); });
    const auto& machine = *world.Get<ZScript::ZScriptObject>("Pad").Machine();
    world.Step(5);
    EXPECT_EQ(machine.GetBlockingIndex(), 0);
    view.isMoving = false;
    world.Step(2);
    EXPECT_EQ(machine.GetBlockingIndex(), 2);

    // What counts is the choice at the moment of the firing.
    world.Get<Choice>("Pad").choice = "right";
    world.Fire("Pad");
    world.Get<Choice>("Pad").choice = "wrong";
    world.Step(2);
    // Entry 6 is the wait behind "right". Had the label been read when the script resumed, it
    // would stand at entry 4, behind "wrong".
    EXPECT_EQ(machine.GetBlockingIndex(), 6);
}

}
}
