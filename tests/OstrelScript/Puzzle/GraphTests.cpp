/*
 * Tests a graph component on its own, through save and load, and from a script. Random small
 * graphs are searched by the component and by a plain exhaustive search, and the two must agree.
 * The other tests change edges and check that the changes survive a reload and that bad nodes and
 * costs are refused. The last one lets script entries do the searching and editing, with results
 * stored in variables.
 */
#include "../PuzzleRig.h"

#include "OstrelScript/Puzzle/Graph/GraphBehaviour.h"
#include "OstrelScript/Variables/MonoListVariable.h"
#include "OstrelScript/Variables/MonoVariable.h"

#include <fmt/ranges.h>

#include <random>

namespace {

using namespace OstrelScript;
using Puzzle::Graph::GraphBehaviour;
using testing::ElementsAre;

class GraphTest : public testing::Test {
protected:
    // The text in "more" is placed right after the graph component, so it has to begin with a
    // comma. An edge that leaves out "start" begins at node 0.
    GraphBehaviour& Start(int nodes, std::string_view edges, std::string_view more = "") {
        rig.Start(fmt::format(R"({{ "name": "Graph", "components": [ {{ "$type": "GraphBehaviour", "$id": "graph",
            "$guid": "graph", "vertexCount": {}, "edges": [ {} ] }} {} ] }})",
                              nodes, edges, more));
        return Graph();
    }
    // Fetched again on each call, because a reload builds the scene anew and a reference kept from
    // before would no longer be valid.
    GraphBehaviour& Graph() { return rig.Get<GraphBehaviour>("Graph"); }

    Testing::PuzzleRig rig;
};

using Costs = std::map<std::pair<int, int>, int>;

/// Tries every route that visits no node twice.
std::optional<int> Cheapest(const Costs& costs, int from, int to, unsigned visited = 0) {
    if (from == to)
        return 0;
    // Stays empty if no edge leads on to the target, which tells "no route" apart from a route of
    // cost 0.
    std::optional<int> best;
    for (const auto& [ends, cost] : costs) {
        // One bit per node marks the route so far; the shift binds before the &. Without this
        // check a cycle would recurse for ever.
        if (ends.first != from || (visited >> ends.second & 1))
            continue;
        // The first route found is compared with itself by value_or, so no artificial starting
        // maximum is needed.
        if (const auto rest = Cheapest(costs, ends.second, to, visited | 1u << from))
            best = std::min(best.value_or(*rest + cost), *rest + cost);
    }
    return best;
}

/// Throws at a step that is no edge.
int CostOf(const Costs& costs, const std::vector<int>& path) {
    int cost = 0;
    // Starts at 1 because each step looks back at the node before it. A path of a single node
    // costs 0.
    for (std::size_t i = 1; i < path.size(); ++i)
        cost += costs.at({path[i - 1], path[i]});
    return cost;
}

TEST_F(GraphTest, SearchesAgreeWithBruteForceOnRandomGraphs) {
    // A fixed seed gives the same graphs on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        // Sizes run from 1 to 6, ten rounds each. That keeps the exhaustive search quick and
        // includes the graph without edges.
        const int nodes = 1 + round % 6;
        Costs costs;
        std::vector<std::string> edges;
        for (int a = 0; a < nodes; ++a) {
            // With b below a, each pair comes up once and no node is joined to itself.
            for (int b = 0; b < a; ++b) {
                if (random() % 2 == 0)
                    continue;
                // The cost goes in under both directions, as edges work both ways. Costs run from
                // 0 to 7, so free edges are covered too.
                const int cost = costs[{a, b}] = costs[{b, a}] = static_cast<int>(random() % 8);
                edges.push_back(fmt::format(R"({{ "start": {}, "end": {}, "cost": {} }})", a, b, cost));
            }
        }
        const std::string written = fmt::format("{}", fmt::join(edges, ", "));
        const GraphBehaviour& graph = Start(nodes, written);

        // One counter covers all ordered pairs: with 3 nodes, 5 stands for the pair 1 and 2. Pairs
        // of a node with itself are included.
        for (int pair = 0; pair < nodes * nodes; ++pair) {
            const int a = pair / nodes;
            const int b = pair % nodes;
            SCOPED_TRACE(fmt::format("{} to {} in {}", a, b, written));
            const auto cheapest = Cheapest(costs, a, b);
            const auto route = graph.TryGetShortestPath(a, b);
            ASSERT_EQ(route.has_value(), cheapest.has_value());
            ASSERT_EQ(graph.HasPath(a, b), cheapest.has_value());
            if (!route)
                continue;
            ASSERT_EQ(route->cost, cheapest);
            // The reported cost could be right while the path is not, so the path is walked and
            // added up separately.
            ASSERT_EQ(CostOf(costs, route->path), cheapest);
            ASSERT_EQ(std::pair(route->path.front(), route->path.back()), std::pair(a, b));
            const std::vector<int> any = graph.GetPath(a, b);
            // GetPath promises some route, not the cheapest, and lists it from the end back to the
            // start. Costs are the same both ways, so the reversed list can be added up as it is.
            ASSERT_GE(CostOf(costs, any), cheapest);
            ASSERT_EQ(std::pair(any.front(), any.back()), std::pair(b, a));
        }
    }
}

TEST_F(GraphTest, ANodeOutsideTheGraphIsNeverAdded) {
    GraphBehaviour& graph = Start(2, R"({ "end": 1 })");
    // The nodes are 0 and 1, so each pair has at least one end outside, above or below the range.
    // The shortest path search answers such a pair with an empty result, while the other calls
    // throw.
    for (const auto& [a, b] : {std::pair(0, 2), {2, 0}, {-1, 1}, {5, 5}}) {
        EXPECT_THROW(graph.Connect(a, b), Engine::Error);
        EXPECT_THROW(graph.Disconnect(a, b), Engine::Error);
        EXPECT_THROW(graph.HasEdge(a, b), Engine::Error);
        EXPECT_THROW(graph.HasPath(a, b), Engine::Error);
        EXPECT_FALSE(graph.TryGetShortestPath(a, b));
    }
    EXPECT_THROW(Start(2, R"({ "end": 2 })"), Engine::Error);
}

TEST_F(GraphTest, ChangedEdgesAreSavedAndBadOnesRefused) {
    // The edge was written from 0 to 1 and is removed as 1 to 0, since direction plays no part.
    Start(3, R"({ "end": 1, "cost": 5 })").Disconnect(1, 0);
    Graph().Connect(1, 2);
    // Joining the same nodes again in reverse must do no harm: the cost below is still 1.
    Graph().Connect(2, 1);
    rig.Reload(rig.Snapshot());
    EXPECT_FALSE(Graph().HasEdge(0, 1));
    EXPECT_EQ(Graph().TryGetShortestPath(2, 1).value().cost, 1);

    EXPECT_THROW(rig.Restore(rig.SnapshotWith(R"("end": 2)", R"("end": 3)")), Engine::Error);
    EXPECT_THROW(rig.Restore(rig.SnapshotWith(R"("cost": 1)", R"("cost": -1)")), Engine::Error);
    // Both refused snapshots leave the graph as it was, so the edges are checked before any is
    // replaced.
    EXPECT_TRUE(Graph().HasEdge(1, 2));

    // A save without an entry for the graph leaves the edges of the scene, including the one of
    // cost 5 that was removed earlier.
    rig.Reload("{}");
    EXPECT_EQ(Graph().TryGetShortestPath(0, 1).value().cost, 5);
}

TEST_F(GraphTest, AScriptChangesEdgesAndStoresARouteOrItsAbsence) {
    const std::string ends =
        R"("graphBehaviour": { "$ref": "graph" }, "nodeA": { "$ref": "a" }, "nodeB": { "$ref": "b" })";
    // Both labels are given, but only jumpOnSuccess is set, so a failed search goes on with the
    // next entry.
    const std::string search = ends + R"(, "savePath": true, "path": { "$ref": "path" }, "saveCost": true,
        "cost": { "$ref": "cost" }, "jumpOnSuccess": true, "success": "found", "fail": "found")";
    // Node a is left at 0 and b defaults to 2. The placeholders {0} and {1} repeat the node fields
    // and the search fields wherever an entry needs them.
    Start(3, R"({ "end": 1, "cost": 2 }, { "start": 1, "end": 2, "cost": 3 })",
          fmt::format(R"(,
        {{ "$type": "MonoVariableInt", "$id": "cost" }}, {{ "$type": "MonoListVariableInt", "$id": "path" }},
        {{ "$type": "MonoVariableInt", "$id": "a" }},
        {{ "$type": "MonoVariableInt", "$id": "b", "setDefaultValue": true, "defaultValue": 2 }},
        {{ "$type": "ManualTrigger", "$id": "next" }},
        {{ "$type": "ZScriptObject", "script": [
            {{ "$type": "GraphTryPath", {1} }},
            {{ "$type": "GraphCreateEdgeVar", {0} }},
            {{ "$type": "GraphTryPath", {1} }},
            {{ "$type": "Label", "LabelName": "found" }},
            {{ "$type": "WaitForTrigger", "Trigger": {{ "$ref": "next" }} }},
            {{ "$type": "GraphRemoveEdge", "graphBehaviour": {{ "$ref": "graph" }}, "nodeA": 2, "nodeB": 1 }},
            {{ "$type": "GraphTryPath", {1} }},
            {{ "$type": "GraphCreateEdgeVar", {0} }},
            {{ "$type": "WaitForTrigger", "Trigger": {{ "$ref": "next" }} }},
            {{ "$type": "If", "Condition": {{ "$type": "GraphHasEdgeCondition", "graphBehaviour": {{ "$ref": "graph" }},
                                             "nodeA": 2 }} }},
            {{ "$type": "GraphRemoveEdgeVar", {0} }},
            {{ "$type": "EndIf" }} ] }})",
                      ends, search));
    const auto& path = rig.Get<Variables::MonoListVariableInt>("Graph").data;
    const auto& cost = rig.Get<Variables::MonoVariableInt>("Graph");
    rig.Step();
    // The route 0, 1, 2 costs 2 + 3 = 5 and also proves the jump: without it, the new edge from 0
    // to 2 would give a direct route in the second search.
    EXPECT_THAT(path, ElementsAre(0, 1, 2));
    EXPECT_EQ(cost.Value(), 5);

    rig.Fire("Graph");
    rig.Step(3);
    // With the edge between 1 and 2 gone there is no route, so the old path and cost must be
    // cleared, not kept.
    EXPECT_THAT(path, ElementsAre());
    EXPECT_EQ(cost.Value(), 0);
    // This edge is created only after the failed search, so it shows that the script did not jump
    // back to the label.
    EXPECT_TRUE(Graph().HasEdge(0, 2));

    rig.Fire("Graph");
    rig.Step(3);
    // The condition leaves out nodeB, which is then 0. It asks for the edge from 2 to 0 and finds
    // the one made from 0 to 2, so the removal runs.
    EXPECT_FALSE(Graph().HasEdge(0, 2));
}

}
