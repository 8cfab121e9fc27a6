/*
 * Evaluates the hints' logic graph by pulling: a node asked for its value reads its input ports,
 * and a port follows its edge back to another node or to a variable. `Init` ties a node made by
 * the factory to the graph's owner and must come before any reading. No result is cached, so each
 * one reflects the variables as they stand.
 */
#include "OstrelScript/Hints/MathNodes.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Hints/HintsBehaviour.h"

namespace Porvan::Hints {

void MathNodeData::Describe(Engine::Type<MathNodeData>& type) {
    type.Field("position", &MathNodeData::position)
        .Field("guid", &MathNodeData::guid)
        .Field("mathNodeType", &MathNodeData::mathNodeType);
}

const std::map<MathNodeType, MathNodeInfo>& MathNodeInfo::Data() {
    using enum MathNodeType;
    using enum PortType;
    // An entry lists one port type for each input the node reads, so NOT and EQUAL Zero have just
    // port A. A new kind needs an entry here as well as a case in the factory, because `NodeName`
    // looks it up with `at`, which throws.
    static const std::map<MathNodeType, MathNodeInfo> data{
        {BoolAnd, {"AND (bool)", {Bool, Bool}, Bool}},
        {BoolOr, {"OR (bool)", {Bool, Bool}, Bool}},
        {BoolNot, {"NOT (bool)", {Bool}, Bool}},
        {IntAdd, {"ADD (int)", {Int, Int}, Int}},
        {IntSub, {"SUB (int)", {Int, Int}, Int}},
        {IntMul, {"MUL (int)", {Int, Int}, Int}},
        {IntGreater, {"GREATER (bool)", {Int, Int}, Bool}},
        {IntEqual, {"EQUAL (bool)", {Int, Int}, Bool}},
        {IntEqualZero, {"EQUAL Zero (bool)", {Int}, Bool}},
        {IntNotEqual, {"NOT EQUAL (bool)", {Int, Int}, Bool}},
    };
    return data;
}

std::unique_ptr<BaseMathNode> BaseMathNode::MathNodeFactory(MathNodeType mathNodeType) {
    using enum MathNodeType;
    switch (mathNodeType) {
    case BoolAnd:
        return std::make_unique<MathNodeAndBool>();
    case BoolOr:
        return std::make_unique<MathNodeOrBool>();
    case BoolNot:
        return std::make_unique<MathNodeNotBool>();
    case IntAdd:
        return std::make_unique<MathNodeAddInt>();
    case IntSub:
        return std::make_unique<MathNodeSubInt>();
    case IntMul:
        return std::make_unique<MathNodeMulInt>();
    case IntGreater:
        return std::make_unique<MathNodeIntGtBool>();
    case IntEqual:
        return std::make_unique<MathNodeIntEqBool>();
    case IntEqualZero:
        return std::make_unique<MathNodeEqZeroBool>();
    case IntNotEqual:
        return std::make_unique<MathNodeIntNotEqBool>();
    }
    throw Engine::Error("mathNodeType: {} is out of range", static_cast<int>(mathNodeType));
}

void BaseMathNode::Init(const HintsBehaviour& owner, const MathNodeData& mathNodeData) {
    hintsBehaviour = &owner;
    data = mathNodeData;
}

bool BaseMathNode::GetInputBool(std::string_view portName) const {
    return GetInput(portName, hintsBehaviour->variables->bools);
}

std::int64_t BaseMathNode::GetInputInt(std::string_view portName) const {
    return GetInput(portName, hintsBehaviour->variables->ints);
}

template <class T>
T BaseMathNode::GetInput(std::string_view portName, const std::vector<HintVariable<T>>& variables) const {
    const EdgeLink* edge = hintsBehaviour->EdgeInto(data.guid, portName);
    // A node met again while it reads another node yields the default, which ends a circle. An ADD
    // with A wired to its own output and B to a variable of 3 gives 3: the inner pass reads 0 for
    // both ports.
    if (!edge || isReading)
        return {};
    if (const auto* node = dynamic_cast<const MathNode<T>*>(hintsBehaviour->GetMathNode(edge->from))) {
        isReading = true;
        const T value = node->Evaluate();
        isReading = false;
        return value;
    }
    // Reached also when the source is a node of the other type, because the cast to `MathNode<T>`
    // then gives null.
    const auto* variable = FindElement(variables, edge->from);
    return variable ? variable->Value() : T{};
}

}
