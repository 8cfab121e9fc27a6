#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"

namespace OstrelScript::Puzzle::Graph {

/// Undirected.
struct Edge {
    static void Describe(Engine::Type<Edge>& type);

    bool Joins(int a, int b) const { return (start == a && end == b) || (start == b && end == a); }

    int start = 0;
    int end = 0;
    int cost = 1;
};

struct GraphData {
    static void Describe(Engine::Type<GraphData>& type);

    std::vector<Edge> edges;
};

struct Route {
    /// The start first and the end last.
    std::vector<int> path;
    int cost = 0;
};

/// The model of a connection puzzle: scripts change it, ask it and show the result. With a `$guid` it is saved.
class GraphBehaviour final : public Engine::Component,
                             public SceneGuid::IGuidObject,
                             public LevelSave::ILevelSave,
                             public LevelSave::IBeforeLoad {
public:
    static void Describe(Engine::Type<GraphBehaviour>& type);
    void Construct() { CreateGraph(); }
    void CreateGraph();

    // These five throw for a node outside the graph.
    bool HasEdge(int a, int b) const;
    void Connect(int a, int b);
    void Disconnect(int a, int b);
    bool HasPath(int a, int b) const { return !GetPath(a, b).empty(); }
    /// Any route, from `b` back to `a`; empty when there is none.
    std::vector<int> GetPath(int a, int b) const;

    /// The cheapest route. There is none from or to a node outside the graph.
    std::optional<Route> TryGetShortestPath(int start, int end) const;

    void CheckLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) const override;
    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

    /// Where authoring tools draw the nodes.
    std::vector<Engine::Vector2> positions;

private:
    bool IsNode(int node) const { return node >= 0 && node < vertexCount; }
    void RequireNodes(int a, int b) const;
    void CheckEdges(std::span<const Edge> list) const;
    void LinkNodes();
    const std::vector<int>& NeighboursOf(int node) const { return adjacency[static_cast<std::size_t>(node)]; }
    bool Search(int node, int goal, std::vector<bool>& visited, std::vector<int>& path) const;
    int CostOf(std::span<const int> path) const;

    int vertexCount = 0;
    std::vector<Edge> edges;

    /// Each node's neighbours, in the order of `edges`.
    std::vector<std::vector<int>> adjacency;
};

}
