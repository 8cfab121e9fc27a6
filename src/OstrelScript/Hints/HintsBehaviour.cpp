/*
 * Holds a level's hints as a graph whose edges name their ends by GUID, and works out which hint
 * the player is at. The search starts at the root, follows the edges without a port and passes
 * over hints whose skip condition holds, reading it from a flag variable or a math node. The
 * current hint is not cached, so each request walks the chain anew. Math nodes are built from
 * mathNodeData when needed; adding or removing a record clears isInitialized, and the next search
 * rebuilds them.
 */
#include "OstrelScript/Hints/HintsBehaviour.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Hints/HintContent.h"
#include "OstrelScript/Hints/HintMistakes.h"

#include <charconv>

namespace Porvan::Hints {

namespace {

// Removes the first element with that GUID, or nothing if there is none. FindElement points into
// the vector, so the subtraction gives the index.
template <class List>
void EraseElement(List& elements, std::string_view guid) {
    if (const auto* element = FindElement(elements, guid))
        elements.erase(elements.begin() + (element - elements.data()));
}

/// 8 after "Hint7".
std::int64_t NextHintNumber(const std::vector<Hint>& hints) {
    if (hints.empty())
        return 0;
    constexpr std::string_view prefix = "Hint";
    std::string digits = hints.back().hintName;
    // Cuts every "Hint" found on the way, so "HintHint7" leaves "7". The search resumes at the
    // cut, where the following text has moved up.
    for (std::size_t at = 0; (at = digits.find(prefix, at)) != std::string::npos;)
        digits.erase(at, prefix.size());

    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The whole rest must be a number: "Hint7b" stops early and "Root" does not parse, so both
    // fall back to the number of hints. With the root alone that gives 1. Adding in 64 bits keeps
    // 2147483647 + 1 from overflowing.
    return error == std::errc() && stop == end ? std::int64_t{number} + 1 : std::ssize(hints);
}

}

void Hint::Describe(Engine::Type<Hint>& type) {
    type.Field("hintName", &Hint::hintName)
        .Field("position", &Hint::position)
        .Field("guid", &Hint::guid)
        .Field("hintGroup", &Hint::hintGroup);
}

// Edges and lookups go by GUID, so a hint stored without one can be addressed by its name.
void Hint::OnLoaded() {
    if (guid.empty())
        guid = hintName;
}

void EdgeLink::Describe(Engine::Type<EdgeLink>& type) {
    type.Field("from", &EdgeLink::from)
        .Field("fromPort", &EdgeLink::fromPort)
        .Field("to", &EdgeLink::to)
        .Field("toPort", &EdgeLink::toPort);
}

void HintsBehaviour::Describe(Engine::Type<HintsBehaviour>& type) {
    type.Field("variables", &HintsBehaviour::variables)
        .Field("content", &HintsBehaviour::content)
        .Field("hints", &HintsBehaviour::hints)
        .Field("edges", &HintsBehaviour::edges)
        .Field("mathNodeData", &HintsBehaviour::mathNodeData);
}

void HintsBehaviour::OnCreate() {
    // The nodes are built before the graph is checked. Mistakes are logged and do not stop the
    // level.
    InitMathNodes();
    for (const std::string& mistake : FindMistakes(*this))
        Engine::Log::Error(*this, "{}", mistake);
}

const Hint* HintsBehaviour::GetCurrentHint() {
    // Repeated here because authoring calls may have changed the records since OnCreate; it
    // returns at once when nothing changed.
    InitMathNodes();
    const Hint* hint = GetByGuid(Hint::RootGuid);
    // A longer walk is going round a loop.
    for (std::size_t visited = 0; hint && visited < hints.size(); ++visited, hint = Next(*hint)) {
        if (!IsSkipped(*hint))
            return hint;
    }
    return nullptr;
}

void HintsBehaviour::Analyze() {
    if (const Hint* hint = GetCurrentHint())
        Engine::Log::Info("Hint found: {}", hint->hintName);
    else
        Engine::Log::Info("No hint found");
}

void HintsBehaviour::InitMathNodes() {
    if (isInitialized)
        return;
    // The list is rebuilt as a whole, so pointers from an earlier GetMathNode are invalid after
    // this.
    mathNodes.clear();
    for (const MathNodeData& record : mathNodeData)
        mathNodes.emplace_back(BaseMathNode::MathNodeFactory(record.mathNodeType))->Init(*this, record);
    isInitialized = true;
}

// Sees the nodes of the last InitMathNodes; a record added since then is not found until they are
// rebuilt.
const BaseMathNode* HintsBehaviour::GetMathNode(std::string_view guid) const {
    const auto node = std::ranges::find(mathNodes, guid, &BaseMathNode::Guid);
    return node == mathNodes.end() ? nullptr : node->get();
}

const EdgeLink* HintsBehaviour::EdgeInto(std::string_view guid, std::string_view port) const {
    const auto edge = std::ranges::find_if(edges, [&](auto& one) { return one.to == guid && one.toPort == port; });
    return edge == edges.end() ? nullptr : &*edge;
}

// The root is passed over even if it has a skip edge, since it only marks the start.
bool HintsBehaviour::IsSkipped(const Hint& hint) const {
    const EdgeLink* edge = EdgeInto(hint.guid, EdgeLink::SkipPort);
    if (!edge || hint.guid == Hint::RootGuid)
        return true;
    if (const HintVariableBool* flag = variables->GetBoolVariable(edge->from))
        return flag->Value();
    // The cast yields null both for an unknown GUID and for a node whose result is not a bool, and
    // the hint then counts as skipped.
    const auto* condition = dynamic_cast<const MathNode<bool>*>(GetMathNode(edge->from));
    return !condition || condition->Evaluate();
}

// Only edges with an empty fromPort continue the chain. An edge to a GUID that no hint has ends
// it, just like a missing edge.
const Hint* HintsBehaviour::Next(const Hint& hint) const {
    const auto edge =
        std::ranges::find_if(edges, [&](auto& one) { return one.from == hint.guid && one.fromPort.empty(); });
    return edge == edges.end() ? nullptr : GetByGuid(edge->to);
}

// Without add the new hint is only returned, not stored, and is placed 150 to the right of the
// last one: after x = 300 it gets 450.
Hint HintsBehaviour::AddHint(Engine::Vector2 localMousePosition, bool add) {
    const Hint last = hints.empty() ? Hint() : hints.back();
    Hint hint;
    hint.hintName = fmt::format("Hint{}", NextHintNumber(hints));
    hint.position = {add ? localMousePosition.x : last.position.x + 150, localMousePosition.y};
    hint.guid = Engine::Guid::New().ToString();
    // Integer division rounds down to tens before adding ten, so a last group of 20 or 25 gives
    // 30.
    hint.hintGroup = last.hintGroup / 10 * 10 + 10;
    if (add)
        hints.push_back(hint);
    return hint;
}

void HintsBehaviour::AddEdge(std::string from, std::string fromPort, std::string to, std::string toPort) {
    edges.push_back({std::move(from), std::move(fromPort), std::move(to), std::move(toPort)});
}

// All four strings have to match. Of equal edges only the first goes, so each duplicate takes its
// own call.
void HintsBehaviour::RemoveEdge(std::string from, std::string fromPort, std::string to, std::string toPort) {
    const EdgeLink unwanted{std::move(from), std::move(fromPort), std::move(to), std::move(toPort)};
    if (const auto edge = std::ranges::find(edges, unwanted); edge != edges.end())
        edges.erase(edge);
}

// The argument may be an element of hints itself, as its GUID is no longer needed once the erase
// begins. Afterwards such a reference no longer denotes that hint.
void HintsBehaviour::RemoveHint(const Hint& hint) {
    EraseElement(hints, hint.guid);
}

void HintsBehaviour::RemoveMathNode(std::string_view guid) {
    EraseElement(mathNodeData, guid);
    isInitialized = false;
}

// The GUID is a copy because it is needed twice: the first erase could destroy a string that
// belongs to the removed variable.
void HintsBehaviour::RemoveVariable(std::string guid) {
    EraseElement(variables->bools, guid);
    EraseElement(variables->ints, guid);
}

// The returned reference holds only until mathNodeData grows or loses an element.
MathNodeData& HintsBehaviour::MakeMathNode(MathNodeType mathNodeType, Engine::Vector2 position) {
    isInitialized = false;
    return mathNodeData.emplace_back(MathNodeData{{Engine::Guid::New().ToString(), position}, mathNodeType});
}

void HintsBehaviour::SavePosition(std::string_view guid, Engine::Vector2 position) {
    if (GraphElement* element = GetPositionElement(guid))
        element->position = position;
}

GraphElement* HintsBehaviour::GetPositionElement(std::string_view guid) {
    switch (GetIndex(guid).first) {
    case ElementKind::Hint:
        return FindElement(hints, guid);
    case ElementKind::HintVariableBool:
        return variables->GetBoolVariable(guid);
    case ElementKind::HintVariableInt:
        return variables->GetIntVariable(guid);
    case ElementKind::MathNodeData:
        return FindElement(mathNodeData, guid);
    case ElementKind::None:
        break;
    }
    return nullptr;
}

// Lists are searched in a fixed order and the first match stays, so a GUID found both in hints and
// in bools is reported as a hint. The third hint gives {Hint, 2}.
std::pair<HintsBehaviour::ElementKind, int> HintsBehaviour::GetIndex(std::string_view guid) const {
    std::pair found{ElementKind::None, -1};
    const auto search = [&](ElementKind kind, const auto& elements) {
        if (const auto* element = FindElement(elements, guid); element && found.first == ElementKind::None)
            found = {kind, static_cast<int>(element - elements.data())};
    };
    search(ElementKind::Hint, hints);
    search(ElementKind::HintVariableBool, variables->bools);
    search(ElementKind::HintVariableInt, variables->ints);
    search(ElementKind::MathNodeData, mathNodeData);
    return found;
}

}
