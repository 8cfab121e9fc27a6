/*
 * Lets scripts add and remove edges of a puzzle graph and look for a route between two nodes. The
 * four edge instructions come from one pair of templates, whose parameters are the kind of edit
 * and the way a node is given; NumberOf hides the second difference from the code that runs. The
 * route instruction asks the graph once and takes the saved path, the saved cost and the jump from
 * that one answer. The work is done in PreUpdate, in a single step.
 */
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Instructions/Graph/Types.h"
#include "OstrelScript/Instructions/Operand.h"
#include "OstrelScript/Puzzle/Graph/GraphBehaviour.h"
#include "OstrelScript/Variables/MonoListVariable.h"
#include "OstrelScript/Variables/MonoVariable.h"

namespace OstrelScript::Instructions::Graph {

using Engine::Handle;
using Engine::Type;
using Puzzle::Graph::GraphBehaviour;

namespace {

using NodeVariable = Handle<IVariable<int>>;

int NumberOf(int node) {
    return node;
}

// Reads the variable at the moment of the edit, so a script can point the same instruction at
// other nodes between two runs. The handle must be set, as it is not tested.
int NumberOf(const NodeVariable& node) {
    return node->Value();
}

// Used as a template argument, so each instruction type is tied to one kind of edit at compile
// time.
enum class Edit { Create, Remove };

// Declared ahead because GraphEdge names it as its instruction. A plain class can be introduced
// right in the argument list, as GraphTryPathInstruction is below, but a template cannot.
template <Edit Kind, class Node>
class GraphEdgeInstruction;

/// `Node` is a number or a variable that holds one.
template <Edit Kind, class Node>
struct GraphEdge final : Definition<GraphEdge<Kind, Node>, GraphEdgeInstruction<Kind, Node>> {
    Handle<GraphBehaviour> graphBehaviour;
    // The braces matter for plain numbers, which would otherwise start with an indeterminate value
    // instead of 0.
    Node nodeA{};
    Node nodeB{};

    static void Describe(Type<GraphEdge>& type) {
        type.Field("graphBehaviour", &GraphEdge::graphBehaviour)
            .Field("nodeA", &GraphEdge::nodeA)
            .Field("nodeB", &GraphEdge::nodeB);
    }

    std::string Description() const override {
        constexpr bool creates = Kind == Edit::Create;
        if constexpr (std::is_same_v<Node, int>) {
            return creates ? fmt::format("GRAPH Create Edge \t <{}> -> <{}>", nodeA, nodeB)
                           : fmt::format("GRAPH Remove edge <{}> x <{}>", nodeA, nodeB);
        } else {
            const std::string a = OperandText(nodeA);
            const std::string b = OperandText(nodeB);
            return creates ? fmt::format("GRAPH Create Edge <{}> -> <{}>", a, b)
                           : fmt::format("GRAPH Remove edge \t <{}> x <{}>", a, b);
        }
    }
};

template <Edit Kind, class Node>
class GraphEdgeInstruction final : public OneShot<GraphEdge<Kind, Node>> {
public:
    explicit GraphEdgeInstruction(const GraphEdge<Kind, Node>& definition)
        : OneShot<GraphEdge<Kind, Node>>(definition) {}

    void PreUpdate(IRegisters&) override {
        // The base class depends on the template parameters, so its `data` is found only through
        // `this`.
        const auto& edge = this->data;
        if constexpr (Kind == Edit::Create)
            edge.graphBehaviour->Connect(NumberOf(edge.nodeA), NumberOf(edge.nodeB));
        else
            edge.graphBehaviour->Disconnect(NumberOf(edge.nodeA), NumberOf(edge.nodeB));
    }
};

/// Looks for the cheapest route. Without one the path is emptied and the cost is 0.
struct GraphTryPath final : Definition<GraphTryPath, class GraphTryPathInstruction> {
    Handle<GraphBehaviour> graphBehaviour;
    NodeVariable nodeA;
    NodeVariable nodeB;
    // When off, `path` is neither written nor dereferenced and may stay unset. The same holds for
    // `saveCost` and `cost`.
    bool savePath = false;
    Handle<Variables::MonoListVariableInt> path;
    bool saveCost = false;
    Handle<Variables::MonoVariableInt> cost;
    // Each outcome has its own switch. When the one for the outcome is off, no label is named and
    // its text is not looked at.
    bool jumpOnSuccess = false;
    std::string success;
    bool jumpOnFail = false;
    std::string fail;

    static void Describe(Type<GraphTryPath>& type) {
        type.Field("graphBehaviour", &GraphTryPath::graphBehaviour)
            .Field("nodeA", &GraphTryPath::nodeA)
            .Field("nodeB", &GraphTryPath::nodeB)
            .Field("savePath", &GraphTryPath::savePath)
            .Field("path", &GraphTryPath::path)
            .Field("saveCost", &GraphTryPath::saveCost)
            .Field("cost", &GraphTryPath::cost)
            .Field("jumpOnSuccess", &GraphTryPath::jumpOnSuccess)
            .Field("success", &GraphTryPath::success)
            .Field("jumpOnFail", &GraphTryPath::jumpOnFail)
            .Field("fail", &GraphTryPath::fail);
    }

    std::string Description() const override {
        return fmt::format("GRAPH TryPath <{}> -> <{}>", OperandText(nodeA), OperandText(nodeB));
    }

    LinkedObjects GetLinkedObjects() const override {
        GraphTryPath shown;
        shown.graphBehaviour = graphBehaviour;
        shown.path = savePath ? path : nullptr;
        shown.cost = saveCost ? cost : nullptr;
        // The qualified name calls the base version directly. A plain call would come back to this
        // override and never end.
        return shown.Definition::GetLinkedObjects();
    }
};

class GraphTryPathInstruction final : public OneShot<GraphTryPath> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters& registers) override {
        // Both nodes are read before any result is written, so the cost may go into a variable
        // that also serves as a node.
        const auto route = data.graphBehaviour->TryGetShortestPath(data.nodeA->Value(), data.nodeB->Value());
        // The results are written before the jump, so they are in place for the code at either
        // label. A failed search writes as well, which clears what an earlier one left.
        if (data.savePath)
            data.path->SetList(route ? route->path : std::vector<int>());
        if (data.saveCost)
            data.cost->SetValue(route ? route->cost : 0);

        // Only the switch for the actual outcome is tested. If a route is found and just
        // `jumpOnFail` is set, the test yields false and no jump is made.
        if (route ? data.jumpOnSuccess : data.jumpOnFail)
            registers.GotoLabel(route ? data.success : data.fail);
    }
};

}

// The four edge types share one template, so their names here tell them apart: those with Var take
// the nodes from variables, the others from fixed numbers.
void RegisterGraphTypes(Engine::TypeRegistry& types) {
    types.Add<GraphEdge<Edit::Create, int>>("GraphCreateEdge");
    types.Add<GraphEdge<Edit::Create, NodeVariable>>("GraphCreateEdgeVar");
    types.Add<GraphEdge<Edit::Remove, int>>("GraphRemoveEdge");
    types.Add<GraphEdge<Edit::Remove, NodeVariable>>("GraphRemoveEdgeVar");
    types.Add<GraphTryPath>("GraphTryPath");
}

}
