#pragma once

#include "OstrelScript/Hints/MathNodes.h"

namespace Porvan::Hints {

class HintContentBehaviour;

struct Hint : GraphElement {
    static constexpr const char* RootGuid = "rootNode";

    std::string hintName;
    /// Hints of one group are paid for together.
    int hintGroup = 0;

    static void Describe(Engine::Type<Hint>& type);
    void OnLoaded();
};

/// From a hint with no `fromPort`: the next hint. Into a hint's "skip": the condition under which the player is past
/// it. Into a math node's "A" or "B": its input.
struct EdgeLink {
    static constexpr const char* SkipPort = "skip";

    std::string from;
    std::string fromPort;
    std::string to;
    std::string toPort;

    bool operator==(const EdgeLink&) const = default;
    static void Describe(Engine::Type<EdgeLink>& type);
};

/// The chain of a level's hints. Wherever several elements match, the first in its list counts.
class HintsBehaviour final : public Engine::Component {
public:
    enum class ElementKind { None, Hint, HintVariableBool, HintVariableInt, MathNodeData };

    static void Describe(Engine::Type<HintsBehaviour>& type);

    /// The first hint along the chain that the player is not yet past; null when there is none.
    const Hint* GetCurrentHint();
    const Hint* GetByGuid(std::string_view guid) const { return FindElement(hints, guid); }
    /// Logs the current hint.
    void Analyze();

    void InitMathNodes();
    const BaseMathNode* GetMathNode(std::string_view guid) const;
    const EdgeLink* EdgeInto(std::string_view guid, std::string_view port) const;
    /// A hint without a condition that yields a flag is skipped.
    bool IsSkipped(const Hint& hint) const;
    const Hint* Next(const Hint& hint) const;

    // For authoring. Removing an element leaves its edges.
    Hint AddHint(Engine::Vector2 localMousePosition, bool add);
    Hint AddHintAtZero() { return AddHint({}, false); }
    void AddEdge(std::string from, std::string fromPort, std::string to, std::string toPort);
    void RemoveEdge(std::string from, std::string fromPort, std::string to, std::string toPort);
    void RemoveHint(const Hint& hint);
    void RemoveMathNode(std::string_view guid);
    void RemoveVariable(std::string guid);
    MathNodeData& MakeMathNode(MathNodeType mathNodeType, Engine::Vector2 position);
    void SavePosition(std::string_view guid, Engine::Vector2 position);
    GraphElement* GetPositionElement(std::string_view guid);
    /// Which list holds the element, and where; -1 when none does.
    std::pair<ElementKind, int> GetIndex(std::string_view guid) const;

    Engine::Handle<HintVariablesBehaviour> variables;
    Engine::Handle<HintContentBehaviour> content;
    std::vector<Hint> hints{{{Hint::RootGuid}, "Root"}};
    std::vector<EdgeLink> edges;
    std::vector<MathNodeData> mathNodeData;

private:
    void OnCreate() override;

    std::vector<std::unique_ptr<BaseMathNode>> mathNodes;
    bool isInitialized = false;
};

}
