/*
 * Combines conditions into trees with "and", "or" and "not", and supplies constant leaves.
 * Evaluation walks down from the root through `IsTrue`, and an "and" or "or" stops as soon as it
 * is decided. Injection takes another path: `LeavesOf` flattens the tree through
 * `IConditionContainer`, and `InjectCondition` injects the leaves it finds. A tree whose leaves
 * need services must therefore be injected before it is evaluated.
 */
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Conditions/Condition.h"
#include "OstrelScript/Instructions/Conditions/Types.h"

namespace OstrelScript::Instructions::Conditions {

using Engine::Handle;
using Engine::Type;

namespace {

using Children = std::span<const Handle<ICondition>>;

/// A missing child is left for the evaluation to report.
std::vector<ICondition*> LeavesOf(Children children) {
    std::vector<ICondition*> leaves;
    for (const Handle<ICondition>& child : children) {
        // A container is replaced by its own leaves and not listed itself, so AND(x, NOT(y)) gives
        // x, y. A new kind of container must implement `IConditionContainer` too, or it would
        // count as a leaf and its children would not be injected.
        if (const auto* container = dynamic_cast<const IConditionContainer*>(child.Get()))
            std::ranges::copy(container->Conditions(), std::back_inserter(leaves));
        else if (child)
            leaves.push_back(child.Get());
    }
    return leaves;
}

std::string Join(std::string_view name, Children children, std::string_view separator) {
    // With no children just the bare name remains; children x and y give "AND(x & y) ", trailing
    // space included.
    if (children.empty())
        return std::string(name);
    std::vector<std::string> texts;
    for (const Handle<ICondition>& child : children)
        texts.push_back(ToText(child));
    return fmt::format("{}({}) ", name, fmt::join(texts, separator));
}

bool Holds(const Handle<ICondition>& condition) {
    return condition->IsTrue();
}

}

struct ANDCondition final : BaseCondition<ANDCondition>, IConditionContainer {
    std::vector<Handle<ICondition>> ANDConditions;

    static void Describe(Type<ANDCondition>& type) { type.Field("ANDConditions", &ANDCondition::ANDConditions); }
    // True for an empty list. Stops at the first child that is false, so the later ones are not
    // asked.
    bool IsTrue() const override { return std::ranges::all_of(ANDConditions, Holds); }
    std::vector<ICondition*> Conditions() const override { return LeavesOf(ANDConditions); }
    std::string ToString() const override { return Join("AND", ANDConditions, " & "); }
};

struct ORCondition final : BaseCondition<ORCondition>, IConditionContainer {
    std::vector<Handle<ICondition>> ORConditions;

    static void Describe(Type<ORCondition>& type) { type.Field("ORConditions", &ORCondition::ORConditions); }
    // False for an empty list, unlike `ANDCondition`, and stops at the first child that is true.
    bool IsTrue() const override { return std::ranges::any_of(ORConditions, Holds); }
    std::vector<ICondition*> Conditions() const override { return LeavesOf(ORConditions); }
    std::string ToString() const override { return Join("OR", ORConditions, " | "); }
};

struct NOTCondition final : BaseCondition<NOTCondition>, IConditionContainer {
    Handle<ICondition> Condition;

    static void Describe(Type<NOTCondition>& type) { type.Field("Condition", &NOTCondition::Condition); }
    bool IsTrue() const override { return !Condition->IsTrue(); }
    // Passes the single child as a span of one, so a container below it is flattened like any
    // other.
    std::vector<ICondition*> Conditions() const override { return LeavesOf({&Condition, 1}); }
    std::string ToString() const override { return fmt::format("NOT ({}) ", ToText(Condition)); }
};

struct TrueCondition final : BaseCondition<TrueCondition> {
    bool IsTrue() const override { return true; }
    std::string ToString() const override { return "TRUE"; }
};

struct FalseCondition final : BaseCondition<FalseCondition> {
    bool IsTrue() const override { return false; }
    std::string ToString() const override { return "FALSE"; }
};

// Gives the same answers as `TrueCondition` and `FalseCondition`, but chosen by a field in the
// authored data.
struct ConstCondition final : BaseCondition<ConstCondition> {
    bool isTrue = false;

    static void Describe(Type<ConstCondition>& type) { type.Field("isTrue", &ConstCondition::isTrue); }
    bool IsTrue() const override { return isTrue; }
    std::string ToString() const override { return isTrue ? "TRUE" : "FALSE"; }
};

void DiConditionHelper::InjectCondition(Engine::Container& container, ICondition* condition) {
    // Treating the root as a list of one lets `LeavesOf` handle a lone leaf, a container and null
    // alike; null yields no leaves and nothing is injected.
    const Handle<ICondition> root = condition;
    for (ICondition* leaf : LeavesOf({&root, 1}))
        leaf->Inject(container);
}

void RegisterLogicConditionTypes(Engine::TypeRegistry& types) {
    types.Add<ANDCondition>("ANDCondition");
    types.Add<ORCondition>("ORCondition");
    types.Add<NOTCondition>("NOTCondition");
    types.Add<TrueCondition>("TrueCondition");
    types.Add<FalseCondition>("FalseCondition");
    types.Add<ConstCondition>("ConstCondition");
}

}
