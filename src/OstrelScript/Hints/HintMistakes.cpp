/*
 * Walks a hint graph and describes in plain text what is broken in it. FindMistakes runs one
 * Checker over the edges, the chain of hints from the root, the math nodes and, if there are any,
 * the contents. The checks add to one shared list, so mistakes come out in that order, and one
 * check failing does not stop the next.
 */
#include "OstrelScript/Hints/HintMistakes.h"

#include "OstrelScript/Hints/HintContent.h"
#include "OstrelScript/Hints/HintsBehaviour.h"

#include <set>

#include <fmt/format.h>

namespace Porvan::Hints {

namespace {

struct Checker {
    template <class... Args>
    void Report(fmt::format_string<Args...> format, Args&&... args) {
        mistakes.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void CheckEdges() {
        for (const EdgeLink& edge : graph.edges) {
            // Both ends are tested, so an edge with two unknown ends is reported twice, once for
            // each.
            for (const std::string& end : {edge.from, edge.to}) {
                if (graph.GetIndex(end).first == HintsBehaviour::ElementKind::None)
                    Report("the edge from \"{}\" to \"{}\": there is no \"{}\"", edge.from, edge.to, end);
            }
        }
    }

    void CheckChain() {
        const Hint* hint = graph.GetByGuid(Hint::RootGuid);
        if (!hint)
            Report("there is no hint \"{}\" to start from", Hint::RootGuid);
        // Follows the chain until it ends or meets a hint again. Without the visited set a loop
        // would never finish. With root, A, B and back to A, the second A cannot be inserted, so
        // it is reported and the walk stops.
        for (std::set<const Hint*> visited; hint; hint = graph.Next(*hint)) {
            if (!visited.insert(hint).second)
                return Report("the chain loops back to \"{}\"", hint->guid);
            // The skip port is optional, so it is checked just when something is connected to it.
            // The ports of a math node have no such exception.
            if (graph.EdgeInto(hint->guid, EdgeLink::SkipPort))
                CheckInput(hint->guid, EdgeLink::SkipPort, PortType::Bool);
        }
    }

    // A port with no edge and a port fed by the wrong kind of value give the same message.
    void CheckInput(const std::string& guid, const char* port, PortType wanted) {
        const EdgeLink* edge = graph.EdgeInto(guid, port);
        if (!edge || !Yields(edge->from, wanted))
            Report("the port \"{}\" of \"{}\" needs a {}", port, guid, wanted == PortType::Bool ? "flag" : "number");
    }

    // Math nodes are looked up first, and their output type decides. Any other GUID has to be a
    // variable of the wanted kind, so an edge coming from a hint yields nothing.
    bool Yields(const std::string& guid, PortType type) const {
        if (const MathNodeData* node = FindElement(graph.mathNodeData, guid))
            return MathNodeInfo::Data().at(node->mathNodeType).OutPortType == type;
        return type == PortType::Bool ? graph.variables->GetBoolVariable(guid) != nullptr
                                      : graph.variables->GetIntVariable(guid) != nullptr;
    }

    /// Depth first, so that a node met again before it is finished closes a loop.
    void CheckMathNode(const MathNodeData& node) {
        // The map is shared by all starting nodes, so each node's ports are checked once. If A
        // feeds B and B feeds A, A is met again while still marked false, which is a loop. A node
        // that feeds two others is already true the second time and passes quietly. The iterator
        // stays valid through the recursion because inserting into a std::map does not move its
        // entries.
        const auto [state, isNew] = isFinished.emplace(&node, false);
        if (!isNew) {
            if (!state->second)
                Report("the math node \"{}\" feeds itself", node.guid);
            return;
        }
        const std::vector<PortType>& ports = MathNodeInfo::Data().at(node.mathNodeType).PortTypes;
        for (std::size_t i = 0; i < ports.size(); ++i) {
            CheckInput(node.guid, MathNodeInfo::PortNames[i], ports[i]);
            const EdgeLink* edge = graph.EdgeInto(node.guid, MathNodeInfo::PortNames[i]);
            if (const MathNodeData* source = edge ? FindElement(graph.mathNodeData, edge->from) : nullptr)
                CheckMathNode(*source);
        }
        state->second = true;
    }

    void CheckContents(const HintContentBehaviour& content) {
        content.ForEachList([&](HintContentKind, const auto& list) {
            for (const HintContent& entry : list) {
                if (!graph.GetByGuid(entry.hintGuid))
                    Report("there is content for \"{}\", which is no hint", entry.hintGuid);
                // This is stricter than GetHintContent: a multi locator with one missing object is
                // reported here, although its other markers still show.
                if (!entry.IsComplete())
                    Report("a content of \"{}\" lacks what it should show", entry.hintGuid);
            }
        });
        for (const MultiLocatorHint& locator : content.multiLocatorHints) {
            for (const MultiLocatorData& target : locator.locatorDatas) {
                if (!graph.variables->GetBoolVariable(target.isLocatedVariable))
                    Report("a marker of \"{}\": there is no flag \"{}\"", locator.hintGuid, target.isLocatedVariable);
            }
        }
    }

    // Has to stay the first field, because Checker{graph} fills the fields in order.
    const HintsBehaviour& graph;
    std::vector<std::string> mistakes;
    std::map<const MathNodeData*, bool> isFinished;
};

}

std::vector<std::string> FindMistakes(const HintsBehaviour& graph) {
    Checker checker{graph};
    checker.CheckEdges();
    checker.CheckChain();
    for (const MathNodeData& node : graph.mathNodeData)
        checker.CheckMathNode(node);
    if (graph.content)
        checker.CheckContents(*graph.content);
    // The explicit move is needed because returning a member of a local would otherwise copy it.
    return std::move(checker.mistakes);
}

}
