/*
 * Tests the hint graph without playing a level: a small scene is written as JSON, its edges and
 * nodes vary by test, and the current hint is read back by name. Hints follow one another along
 * edges from the root, and a flag wired to a hint's "skip" port passes it over while true.
 * Conditions written as text become math nodes whose result is wired to that same port, so parsing
 * and evaluation are checked through the current hint. Further tests cover announcements, saving
 * and the numbering of new elements.
 */
#include "OstrelScript/Hints/HintContent.h"
#include "OstrelScript/Hints/HintsBehaviour.h"
#include "Porvan/Hints/HintCondition.h"
#include "support/LevelWorld.h"

using namespace Porvan::Hints;
using namespace testing;

namespace {

struct HintGraph : Test {
    /// The flags "a" and "b", the counter "n" and the hints "first" and "second".
    HintsBehaviour& Load(std::string_view edges, std::string_view nodes = "", std::string_view content = "") {
        // The edges and the content are inserted after existing members, so a caller's text for
        // them begins with a comma. The nodes fill an array of their own and need none. Doubled
        // braces are fmt's way to write one.
        world.LoadLevel(fmt::format(R"([ {{ "name": "Hints", "$id": "hints", "components": [
            {{ "$type": "HintVariablesBehaviour", "bools": ["a", "b"], "ints": [ {{ "name": "Number", "guid": "n" }} ] }},
            {{ "$type": "HintContentBehaviour" {} }},
            {{ "$type": "HintsBehaviour", "variables": {{ "$ref": "hints" }}, "content": {{ "$ref": "hints" }},
               "hints": [ {{ "guid": "rootNode" }}, {{ "hintName": "first" }}, {{ "hintName": "second" }} ],
               "edges": [ {{ "from": "rootNode", "to": "first" }}, {{ "from": "first", "to": "second" }} {} ],
               "mathNodeData": [ {} ] }} ] }} ])",
                                    content, edges, nodes));
        return Graph();
    }
    HintsBehaviour& Graph() { return world.Get<HintsBehaviour>("Hints"); }
    HintVariablesBehaviour& Variables() { return *Graph().variables; }
    // Gives an empty name once the chain has run out, when the graph returns null.
    std::string Current() {
        const Hint* hint = Graph().GetCurrentHint();
        return hint ? hint->hintName : "";
    }

    Testing::LevelWorld world;
};

// Only "b" is wired at first: "first" has no condition and is passed over, and "second" holds
// while "b" is false. With "a" wired to "first" the chain stops there until "a" is true. Clearing
// "b" brings "second" back, so the walk starts from the root each time and a hint that was passed
// can return.
TEST_F(HintGraph, TheCurrentHintIsTheFirstWhoseConditionIsFalse) {
    Load(R"(, { "from": "b", "to": "second", "toPort": "skip" })");
    EXPECT_EQ(Current(), "second") << "a hint without a condition is passed over";
    Graph().AddEdge("a", "", "first", "skip");
    Variables().SetBool("b", true);
    EXPECT_EQ(Current(), "first");
    Variables().SetBool("a", true);
    EXPECT_EQ(Current(), "");
    Variables().SetBool("b", false);
    EXPECT_EQ(Current(), "second");
}

TEST_F(HintGraph, MistakesAreReportedAtLoadAndNeverHang) {
    // Wires the output of node "x" to the first hint. Two cases share it with different nodes: an
    // "or" that lacks its inputs and a "not" that feeds on itself.
    const char* const fromNode = R"(, { "from": "x", "to": "first", "toPort": "skip" })";
    const char* const notNode = R"({ "guid": "x", "mathNodeType": "BoolNot" })";
    // Each case names a piece of the expected error and the hint that is current afterwards. The
    // faulty wiring does not stop the level from loading. A broken node counts as false and so
    // holds the chain at "first", whereas a broken edge leaves both hints without a condition and
    // the name empty.
    const struct {
        std::string edges, nodes, content, reported, current;
    } cases[] = {
        {R"(, { "from": "second", "to": "first" })", "", "", "loops back to \"first\"", ""},
        {R"(, { "from": "second", "to": "third" })", "", "", "there is no \"third\"", ""},
        {R"(, { "from": "n", "to": "first", "toPort": "skip" })", "", "", "\"skip\" of \"first\" needs a flag", ""},
        {fromNode, R"({ "guid": "x", "mathNodeType": "BoolOr" })", "", "\"B\" of \"x\" needs a flag", "first"},
        {fromNode + std::string(R"(, { "from": "x", "to": "x", "toPort": "A" })"), notNode, "", "feeds itself",
         "first"},
        {"", "", R"(, "textHints": [ { "hintGuid": "frist", "text": "Look" } ])", "\"frist\", which is no hint", ""},
        {"", "", R"(, "screenLocatorHints": [ { "hintGuid": "first" } ])", "lacks what it should show", ""},
    };
    for (const auto& one : cases) {
        Load(one.edges, one.nodes, one.content);
        EXPECT_THAT(world.TakeErrors(), Contains(HasSubstr(one.reported)));
        EXPECT_EQ(Current(), one.current) << one.reported;
        // Holds for the last case too, where a locator is listed for "first" but has nothing to
        // point at: the entry is dropped.
        EXPECT_THAT(Graph().content->GetHintContent("first").locators, IsEmpty());
    }
}

TEST_F(HintGraph, ConditionsBecomeMathNodes) {
    Load("");
    Variables().SetBool("a", true);
    Variables().SetInt("n", 3);
    // With a true, b false and n at 3, the pairs pin down precedence. "a or b and b" is true
    // because "and" binds tighter, and the brackets make it false. "not" covers a whole comparison
    // but not an "or". "n - 2 - 1" is (3 - 2) - 1 = 0, taken from the left. The last two wrap as
    // 32-bit integers: one past the maximum is negative, and 65536 * 65536 is 2 to the 32nd, which
    // leaves 0.
    const std::pair<const char*, bool> cases[] = {
        {"a or b and b", true},
        {"(a or b) and b", false},
        {"not a or a", true},
        {"not n == 3", false},
        {"n > 3", false},
        {"n>=3", true},
        {"n >= 4", false},
        {"n < 4", true},
        {"n < 3", false},
        {"n <= 3", true},
        {"n <= 2", false},
        {"n != 3", false},
        {"1 + n * 2 == 7", true},
        {"n - 2 - 1 == 0", true},
        {"2147483647 + 1 < 0", true},
        {"65536 * 65536 == 0", true},
    };
    for (const auto& [condition, holds] : cases) {
        // The result is the node that the condition ends in. When it holds, "first" is skipped and
        // "second", which has no condition, is passed as well, so the name is empty. The edge is
        // removed so that the next condition alone decides.
        const std::string result = AddCondition(Graph(), condition);
        Graph().AddEdge(result, "", "first", "skip");
        EXPECT_EQ(Current(), holds ? "" : "first") << condition;
        Graph().RemoveEdge(result, "", "first", "skip");
    }
    // These cover an unknown name, a counter used as a flag, a flag used as a number, unfinished
    // and surplus text, operators that the language lacks, a number too large for int, and nothing
    // at all.
    for (const char* mistake : {"c", "n", "a > 1", "a and", "(a", "a b", "n = 3", "!a", "n > 99999999999", ""})
        EXPECT_THROW(AddCondition(Graph(), mistake), Engine::Error) << mistake;
}

TEST_F(HintGraph, VariablesAnnounceOnlyChangesAndAreSavedByName) {
    Load("");
    int changes = 0;
    const auto listening = Variables().RegisterVariableChange([&] { ++changes; });
    Variables().SetBool("a", false);
    EXPECT_EQ(changes, 0);
    Variables().SetBool("a", true);
    Variables().SetBool("b", true);
    Variables().SetInt("n", std::numeric_limits<int>::max());
    // Adding 1 to the highest int wraps to the lowest, which still counts as a change. That makes
    // four with the two flags and SetInt; setting "a" to the false it already had counted for
    // nothing.
    Variables().SumInt("n", 1);
    EXPECT_EQ(changes, 4);
    // "a" is a flag and not a counter, so this reports an error and leaves the flag true, as the
    // restored value below confirms.
    Variables().SetInt("a", 1);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("\"a\"")));

    const std::string snapshot = world.Snapshot();
    Load("");
    // The new name finds nothing in the snapshot, so this flag stays false although it was saved
    // as true.
    Variables().GetBoolVariable("b")->name = "renamed";
    // The counter keeps its name, "Number", and gets its value back although its guid is
    // different.
    Variables().GetIntVariable("n")->guid = "m";
    world.Restore(snapshot);
    EXPECT_TRUE(Variables().GetBoolValue("a"));
    EXPECT_FALSE(Variables().GetBoolValue("b"));
    EXPECT_EQ(Variables().GetIntVariable("m")->Value(), std::numeric_limits<int>::min());
}

TEST_F(HintGraph, AuthoringNumbersGroupsAndPlacesNewHints) {
    HintsBehaviour& graph = Load("");
    EXPECT_EQ(graph.AddHint({}, false).hintName, "Hint3");
    // The next hint continues from this one: the name from 7 to 8, the group from 25 to 30, and
    // the position from 40 to 190, which is 150 to the right.
    graph.hints.back() = {{"second", {40, 9}}, "Hint7", 25};
    const Hint next = graph.AddHintAtZero();
    EXPECT_EQ(std::tuple(next.hintName, next.hintGroup, next.position.x), std::tuple("Hint8", 30, 190.0f));
    EXPECT_EQ(graph.GetIndex(next.guid).second, -1);

    graph.SavePosition("b", {1, 2});
    EXPECT_EQ(Variables().bools[1].position.y, 2);
    // With "a" gone, "b" moves from index 1 to 0, so an index taken before a removal does not
    // outlast it.
    graph.RemoveVariable("a");
    EXPECT_EQ(graph.GetIndex("b"), std::pair(HintsBehaviour::ElementKind::HintVariableBool, 0));
    EXPECT_EQ(Variables().AddIntVariable().name, "Variable2");
}

}
