/*
 * Keeps an undirected graph that can be edited, searched and saved. The edge list is the source of
 * truth and the only part that is saved; the adjacency lists are derived from it, so whatever
 * changes the edges must call LinkNodes before the next query. Node numbers are checked where they
 * enter, because the lookups behind them index without a check. Reachability is a depth-first
 * search over the adjacency lists, while the cheapest route also reads the costs from the edges.
 */
#include "OstrelScript/Puzzle/Graph/GraphBehaviour.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/LevelSave/LevelData.h"

#include <limits>
#include <set>

namespace OstrelScript::Puzzle::Graph {

using LevelSave::LevelData;
using SceneGuid::IGuidRepository;

void Edge::Describe(Engine::Type<Edge>& type) {
    type.Field("start", &Edge::start).Field("end", &Edge::end).Field("cost", &Edge::cost);
}

void GraphData::Describe(Engine::Type<GraphData>& type) {
    type.Field("edges", &GraphData::edges);
}

void GraphBehaviour::Describe(Engine::Type<GraphBehaviour>& type) {
    type.Field("vertexCount", &GraphBehaviour::vertexCount)
        .Field("edges", &GraphBehaviour::edges)
        .Field("positions", &GraphBehaviour::positions);
}

void GraphBehaviour::CreateGraph() {
    if (vertexCount < 0)
        throw Engine::Error("{}: vertexCount is negative", DebugName());
    // Must come before LinkNodes, which uses the ends of an edge as indices.
    CheckEdges(edges);
    LinkNodes();

    const Engine::Vector3 origin = GetTransform().Position();
    // Fills in only the missing positions, in a zigzag from the object's own: node 0 at (x, y +
    // 1), node 1 at (x + 1, y), node 2 at (x + 2, y + 1). The resize afterwards drops those beyond
    // the last node.
    for (int node = static_cast<int>(positions.size()); node < vertexCount; ++node)
        positions.emplace_back(origin.x + static_cast<float>(node), origin.y + (node % 2 == 0 ? 1.0f : 0.0f));
    positions.resize(adjacency.size());
}

bool GraphBehaviour::HasEdge(int a, int b) const {
    RequireNodes(a, b);
    return std::ranges::count(NeighboursOf(a), b) > 0;
}

void GraphBehaviour::Connect(int a, int b) {
    // An edge in either direction counts, so connecting again keeps the present edge and its cost.
    // A new one gets the default cost of 1.
    if (HasEdge(a, b))
        return;
    edges.push_back({a, b});
    LinkNodes();
}

void GraphBehaviour::Disconnect(int a, int b) {
    if (!HasEdge(a, b))
        return;
    // Removes parallel edges too, or the nodes would remain joined.
    std::erase_if(edges, [&](const Edge& edge) { return edge.Joins(a, b); });
    LinkNodes();
}

std::vector<int> GraphBehaviour::GetPath(int a, int b) const {
    RequireNodes(a, b);
    std::vector<bool> visited(adjacency.size());
    std::vector<int> path;
    Search(a, b, visited, path);
    return path;
}

bool GraphBehaviour::Search(int node, int goal, std::vector<bool>& visited, std::vector<int>& path) const {
    // Marks are not taken back when a branch fails, so a node is entered at most once and cycles
    // end.
    visited[static_cast<std::size_t>(node)] = true;
    const auto leadsThere = [&](int next) {
        return !visited[static_cast<std::size_t>(next)] && Search(next, goal, visited, path);
    };
    if (node != goal && std::ranges::none_of(NeighboursOf(node), leadsThere))
        return false;
    // Nodes are added as the recursion unwinds, hence the goal first: over the edges 0-1 and 1-2,
    // the path from 0 to 2 is 2, 1, 0. From a node to itself it is that one node.
    path.push_back(node);
    return true;
}

std::optional<Route> GraphBehaviour::TryGetShortestPath(int start, int end) const {
    if (!IsNode(start) || !IsNode(end))
        return std::nullopt;

    struct Reached {
        long long distance;
        int predecessor;
    };
    // Dijkstra's search: `reached` holds the best way known to each node, `open` those still to be
    // expanded.
    std::map<int, Reached> reached{{start, {0, start}}};
    // The nearest first, and of those the lowest node, so that equal routes are always decided alike.
    std::set<std::pair<long long, int>> open{{0, start}};
    // Once the end is the nearest open node no cheaper way to it can turn up, because CheckEdges
    // admits no negative cost.
    while (!open.empty() && open.begin()->second != end) {
        const auto [distance, node] = open.extract(open.begin()).value();
        for (const int next : NeighboursOf(node)) {
            const auto edge = std::ranges::find_if(edges, [&](const Edge& each) { return each.Joins(node, next); });
            const Reached way{distance + edge->cost, node};
            const auto [known, isNew] = reached.try_emplace(next, way);
            if (!isNew && known->second.distance <= way.distance)
                continue;
            // Takes out the old entry while its distance is still known; for a new node there is
            // none yet. With 0-1 at 5, 0-2 at 1 and 2-1 at 1, node 1 is first open at 5, then at 2
            // by way of node 2.
            open.erase({known->second.distance, next});
            open.emplace(way.distance, next);
            known->second = way;
        }
    }
    if (open.empty())
        return std::nullopt;

    Route route{{end}};
    while (route.path.back() != start)
        route.path.push_back(reached.at(route.path.back()).predecessor);
    std::ranges::reverse(route.path);
    route.cost = CostOf(route.path);
    return route;
}

int GraphBehaviour::CostOf(std::span<const int> path) const {
    long long cost = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (const Edge& edge : edges)
            cost += edge.Joins(path[i - 1], path[i]) ? edge.cost : 0;
    }
    // Summed in a wider type and capped, so that large costs don't wrap round to a negative
    // number.
    return static_cast<int>(std::min<long long>(cost, std::numeric_limits<int>::max()));
}

void GraphBehaviour::RequireNodes(int a, int b) const {
    for (const int node : {a, b}) {
        if (!IsNode(node))
            throw Engine::Error("{}: there is no node {} in a graph of {}", DebugName(), node, vertexCount);
    }
}

void GraphBehaviour::CheckEdges(std::span<const Edge> list) const {
    for (const Edge& edge : list) {
        RequireNodes(edge.start, edge.end);
        if (edge.cost < 0)
            throw Engine::Error("{}: the edge {}-{} has a negative cost", DebugName(), edge.start, edge.end);
    }
}

void GraphBehaviour::LinkNodes() {
    adjacency.assign(static_cast<std::size_t>(vertexCount), {});
    for (const Edge& edge : edges) {
        adjacency[static_cast<std::size_t>(edge.start)].push_back(edge.end);
        adjacency[static_cast<std::size_t>(edge.end)].push_back(edge.start);
    }
}

void GraphBehaviour::CheckLevelData(const LevelData& levelData, const IGuidRepository& guids) const {
    // LoadFromLevelData links the saved edges unchecked, so it relies on this having passed.
    if (const auto* saved = levelData.FindByGuid<GraphData>(guids, *this))
        CheckEdges(saved->edges);
}

void GraphBehaviour::UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) {
    levelData.SetByGuid(guids, *this, GraphData{edges});
}

void GraphBehaviour::LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) {
    if (const auto* saved = levelData.FindByGuid<GraphData>(guids, *this)) {
        edges = saved->edges;
        LinkNodes();
    }
}

}
