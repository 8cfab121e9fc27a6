#pragma once

#include "OstrelScript/Hints/HintVariables.h"

#include <map>

namespace Porvan::Hints {

class HintsBehaviour;

enum class MathNodeType {
    BoolAnd,
    BoolOr,
    BoolNot,
    IntAdd,
    IntSub,
    IntMul,
    IntGreater,
    IntEqual,
    IntEqualZero,
    IntNotEqual,
};

struct MathNodeData : GraphElement {
    MathNodeType mathNodeType = MathNodeType::BoolAnd;

    static void Describe(Engine::Type<MathNodeData>& type);
};

enum class PortType { Bool, Int };

/// The label and the ports of a kind of node.
struct MathNodeInfo {
    static constexpr std::array<const char*, 2> PortNames{"A", "B"};

    std::string NodeName;
    std::vector<PortType> PortTypes;
    PortType OutPortType;

    static const std::map<MathNodeType, MathNodeInfo>& Data();
};

class BaseMathNode {
public:
    virtual ~BaseMathNode() = default;

    /// Throws for a number that names no kind.
    static std::unique_ptr<BaseMathNode> MathNodeFactory(MathNodeType mathNodeType);
    void Init(const HintsBehaviour& owner, const MathNodeData& mathNodeData);

    const std::string& Guid() const { return data.guid; }
    virtual std::string NodeName() const { return MathNodeInfo::Data().at(data.mathNodeType).NodeName; }

protected:
    // A port that is not wired, or wrongly, or in a circle, reads as false or 0. The graph reports it when it loads.
    bool GetInputBool(std::string_view portName) const;
    /// Wide, so that sums and products wrap when they are narrowed and never overflow.
    std::int64_t GetInputInt(std::string_view portName) const;

private:
    template <class T>
    T GetInput(std::string_view portName, const std::vector<HintVariable<T>>& variables) const;

    MathNodeData data;
    const HintsBehaviour* hintsBehaviour = nullptr;
    mutable bool isReading = false;
};

/// A node that yields a `bool` or an `int`, afresh each time.
template <class T>
class MathNode : public BaseMathNode {
public:
    virtual T Evaluate() const = 0;
};

struct MathNodeAndBool final : MathNode<bool> {
    bool Evaluate() const override { return GetInputBool("A") && GetInputBool("B"); }
};

struct MathNodeOrBool final : MathNode<bool> {
    bool Evaluate() const override { return GetInputBool("A") || GetInputBool("B"); }
};

struct MathNodeNotBool final : MathNode<bool> {
    bool Evaluate() const override { return !GetInputBool("A"); }
};

struct MathNodeEqZeroBool final : MathNode<bool> {
    std::string NodeName() const override { return "Eq Zero (bool)"; }
    bool Evaluate() const override { return GetInputInt("A") == 0; }
};

template <class T, class Operation>
struct MathNodeOfInts : MathNode<T> {
    T Evaluate() const override {
        const std::int64_t a = this->GetInputInt("A");
        return static_cast<T>(Operation()(a, this->GetInputInt("B")));
    }
};

using MathNodeAddInt = MathNodeOfInts<int, std::plus<>>;
using MathNodeSubInt = MathNodeOfInts<int, std::minus<>>;
using MathNodeMulInt = MathNodeOfInts<int, std::multiplies<>>;
using MathNodeIntGtBool = MathNodeOfInts<bool, std::greater<>>;
using MathNodeIntEqBool = MathNodeOfInts<bool, std::equal_to<>>;
using MathNodeIntNotEqBool = MathNodeOfInts<bool, std::not_equal_to<>>;

/// No `MathNodeType` names it.
struct MathNodeIntGtEqBool final : MathNodeOfInts<bool, std::greater_equal<>> {
    std::string NodeName() const override { return "GREATER OR EQUAL (bool)"; }
};

}
