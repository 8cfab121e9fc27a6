/*
 * Tests a script object as a whole: building its entries, deciding when it runs, raising state
 * events and outliving destroyed objects. Play loads the script, with optional extra fields and
 * further objects, and Frames returns what its entries wrote. Use and SubScript build the JSON for
 * calling and defining a subscript, which is found by its label. Build errors, state changes and
 * descriptions are compared as exact text or by a telling part of it.
 */
#include "OstrelScript/ScriptRig.h"
#include "OstrelScript/Triggers/MonoTrigger.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScriptObjectTest : public testing::Test, public ScriptRig {};

std::string Use(std::string_view name) {
    return fmt::format(R"({{ "$type": "SubScript", "SubScriptName": "{}" }})", name);
}

std::string SubScript(const std::vector<std::string>& entries) {
    // An empty list stands before the real one, so the lookup has to get past a subscript without
    // entries.
    return fmt::format(R"("subScript": [ [], [{}] ])", Entries(entries));
}

TEST_F(ScriptObjectTest, ASubScriptUsedTwiceBranchesWithinEachUse) {
    // Each use must resolve its Else and EndIf within its own run of entries. A branch from the
    // second use into the first would break the pattern of XY on both sides of the bar.
    Play(Entries({Mark("("), Use("S"), Mark("|"), Use("S"), Mark(")")}),
         SubScript({Label("S"), If(No), Mark("-"), Else, Mark("X"), EndIf, Mark("Y")}));
    EXPECT_EQ(Frames(1), "(XY|XY)");
}

TEST_F(ScriptObjectTest, AScriptThatCannotBeBuiltIsReportedOnceAndTheLevelGoesOn) {
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {Use("T"), SubScript({Label("S")}), "Error: Subscript 'T' not found"},
        {Use("S"), SubScript({Label("S"), Use("S")}), "cannot be nested"},
        {Entries({If(Yes), EndIf, Else}), "", "Else at entry 3 has no open If"},
        {R"({ "$type": "WaitForViewChange" })", "", "IViewTransitionReporter"},
    };
    const std::string other = fmt::format(
        R"({{ "name": "Other", "components": [ {{ "$type": "ZScriptObject", "script": [{}] }} ] }})", Mark("O"));
    for (const auto& [entries, fields, error] : cases) {
        Play(Entries({Mark("-"), entries}), fields, other);
        // No dash appears, because a script that fails to build runs none of its entries, not even
        // the valid first one. The other object still writes O.
        EXPECT_EQ(Frames(5), "O");
        // Restoring must not report the failure again; a second message would break the
        // single-element match below.
        Restore(Snapshot());
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Script"), HasSubstr(error))));
    }
}

TEST_F(ScriptObjectTest, EnableFlagsDecideWhenItRuns) {
    // Whether it runs before its object was ever active, while it is, and afterwards.
    const std::pair<const char*, const char*> cases[] = {
        {"AlwaysAfterFirstActive", "-++"}, {"Always", "+++"}, {"ActiveInHierarchy", "-+-"}};
    const std::string loop =
        Entries({Label("l"), Mark("x"), R"({ "$type": "WaitForSeconds", "duration": 0 })", Goto("l")});
    for (const auto& [flags, expected] : cases) {
        Play("", "",
             fmt::format(R"({{ "name": "Room", "active": false, "children": [ {{ "components": [
            {{ "$type": "ZScriptObject", "enableFlags": "{}", "script": [{}] }} ] }} ] }})",
                         flags, loop));
        std::string ran;
        for (const bool active : {false, true, false}) {
            Object("Room").SetActive(active);
            // One frame more than SkippedTicks leaves a script that sits out that many ticks a
            // frame in which to write.
            ran += Frames(SkippedTicks + 1).empty() ? '-' : '+';
        }
        EXPECT_EQ(ran, expected) << flags;
    }
}

TEST_F(ScriptObjectTest, StatesRaiseOnEverySetButLoadSilently) {
    Play(R"({ "$type": "SetState", "State": "Open" }, { "$type": "SetState", "State": "Open" })",
         R"("newState": "Closed", "oldState": "Closed")");
    const std::string closed = Snapshot();
    std::vector<std::string> heard;
    const auto hear = [&](std::string event) {
        // The tag is captured by copy because the callback outlives this call; heard is captured
        // by reference because all three callbacks write to the same list.
        return [&heard, event](auto&, const std::string& from, const std::string& to) {
            heard.push_back(event + " " + from + ">" + to);
        };
    };
    const Engine::Subscription subscriptions[] = {Script().OnNewStateChange.Subscribe(hear("new")),
                                                  Script().OnOldStateChange.Subscribe(hear("old")),
                                                  Script().OnStateChange.Subscribe(hear("any"))};
    Step();
    // The script counts as in transition while its new and old states differ.
    EXPECT_TRUE(Script().InTransition());
    Script().SetOldState("Open");
    EXPECT_FALSE(Script().InTransition());

    Restore(closed);
    EXPECT_EQ(Script().NewState() + Script().OldState(), "ClosedClosed");
    // The general event always pairs the old state with the new one. The second set to Open
    // therefore gives "new Open>Open" but "any Closed>Open", as the old state has not followed
    // yet. Restoring adds nothing to the list.
    EXPECT_THAT(heard, ElementsAre("new Closed>Open", "any Closed>Open", "new Open>Open", "any Closed>Open",
                                   "old Closed>Open", "any Open>Open"));
}

TEST_F(ScriptObjectTest, AWaitingScriptOrItsTriggerMayBeDestroyed) {
    Play(Entries({WaitFor("a"), Mark("A")}));
    Step();
    Object("Script").Destroy();
    Step();
    // The script is gone, so firing must write nothing, and the trigger must no longer count as
    // awaited.
    Fire("a");
    EXPECT_EQ(Frames(3), "");
    EXPECT_FALSE(Get<OstrelScript::Triggers::MonoTrigger>("a").IsAwaited());

    Play(Entries({WaitFor("a"), Mark("A")}));
    Step();
    Fire("a");
    // The trigger has fired but no frame has run since, so the wait has to complete without the
    // object that ended it.
    Object("a").DestroyImmediate();
    EXPECT_EQ(Frames(3), "A");
}

TEST_F(ScriptObjectTest, EntriesDescribeThemselvesAndWhatTheyLink) {
    Play(Entries({If(R"({ "$type": "NOTCondition", "Condition": { "$type": "ORCondition", "ORConditions": [
                    { "$type": "StateCondition", "State": "Open", "StatefulObject": { "$ref": "script" } }, null ] } })"),
                  R"({ "$type": "WaitTriggerSwitch", "SwitchList": [ { "Trigger": { "$ref": "b" } },
                    { "Trigger": { "$ref": "a" } }, { "Trigger": { "$ref": "b" } } ] })",
                  R"({ "$type": "GotoLabel" })"}));
    const auto& entries = Script().Entries();
    // The null inside the OR is described as NOT_SET instead of failing, as is the jump without a
    // label below.
    EXPECT_EQ(entries[0]->Description(), "IF1 \t<NOT (OR(NewStateIs(Open) | NOT_SET) ) >");
    EXPECT_EQ(entries[2]->Description(), "GOTO \t<NOT_SET>");
    // The link is found through both the NOT and the OR around the state condition.
    EXPECT_THAT(entries[0]->GetLinkedObjects(), ElementsAre(&Object("Script")));
    // The switch names b, a and b again; each object is listed once, in order of first mention.
    EXPECT_THAT(entries[1]->GetLinkedObjects(), ElementsAre(&Object("b"), &Object("a")));
}

}
}
