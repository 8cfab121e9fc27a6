/*
 * Defines the conditions that test values, states and lists linked in the level. The comparisons
 * are built in layers: `Comparison` holds the relation, `WithConstant` and `WithValue` add the
 * operands, and a small struct per kind fixes the types. Each such struct passes itself as `Self`,
 * which gives it a type and a field list of its own to register. Values are fetched through their
 * links at each `IsTrue`, so the links must be set before a condition is asked.
 */
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Conditions/Condition.h"
#include "OstrelScript/Instructions/Conditions/Types.h"
#include "OstrelScript/Values/IStatefulObject.h"
#include "OstrelScript/Variables/MonoListVariable.h"

namespace OstrelScript::Instructions::Conditions {

using Engine::Handle;
using Engine::Type;

namespace {

/// The stored name of a field that links to a value of this type.
template <class T>
constexpr const char* valueField = nullptr;
// A value type needs its own specialization before a comparison can use it, since the general case
// is null and gives no name to describe the link by.
template <>
constexpr const char* valueField<bool> = "ValueBool";
template <>
constexpr const char* valueField<int> = "ValueInt";
template <>
constexpr const char* valueField<float> = "ValueFloat";
template <>
constexpr const char* valueField<std::string> = "ValueStr";

enum class Relation { Equal, Greater, Less };

/// Compares a value with a constant or with a second value.
template <class Self, class T, Relation relation>
struct Comparison : BaseCondition<Self> {
    // Matters to `Greater` and `Less`; an equality neither reads nor describes it.
    bool orEqual = false;

    // The tested value is on the left: for `Greater`, 5 against 5 holds only with `orEqual`. The
    // relation is chosen at compile time, so an equality needs nothing but `==` from its type.
    bool Holds(const T& a, const T& b) const {
        if constexpr (relation == Relation::Equal)
            return a == b;
        else if constexpr (relation == Relation::Greater)
            return orEqual ? a >= b : a > b;
        else
            return orEqual ? a <= b : a < b;
    }

    // The same flag is named "greaterEqual" or "lessEqual" depending on the relation, and an
    // equality has no such field.
    static void DescribeRelation(Type<Self>& type) {
        if constexpr (relation != Relation::Equal)
            type.Field(relation == Relation::Greater ? "greaterEqual" : "lessEqual", &Comparison::orEqual);
    }
};

template <class Self, class T, Relation relation>
struct WithConstant : Comparison<Self, T, relation> {
    Handle<IValue<T>> value;
    // The braces start a number at 0 and a bool at false; without them it would be left
    // uninitialized.
    T compareValue{};

    static void Describe(Type<Self>& type) {
        type.Field(valueField<T>, &WithConstant::value).Field("compareValue", &WithConstant::compareValue);
        // The call is qualified because the base depends on template parameters, and a plain name
        // would not be looked up there.
        WithConstant::DescribeRelation(type);
    }

    // The linked value is the left side, so a `Greater` kind asks whether it exceeds the constant,
    // not the reverse.
    bool IsTrue() const override { return this->Holds(value->Value(), compareValue); }
};

template <class Self, class T, Relation relation>
struct WithValue : Comparison<Self, T, relation> {
    Handle<IValue<T>> a;
    Handle<IValue<T>> b;

    static void Describe(Type<Self>& type) {
        // The two names are built from the single-value name: an int pair uses "ValueIntA" and
        // "ValueIntB".
        const std::string field = valueField<T>;
        type.Field((field + "A").c_str(), &WithValue::a).Field((field + "B").c_str(), &WithValue::b);
        WithValue::DescribeRelation(type);
    }

    // The order of the links matters: with 3 in `a` and 5 in `b` a `Greater` kind is false, and
    // swapping the links makes it true.
    bool IsTrue() const override { return this->Holds(a->Value(), b->Value()); }
};

}

struct ValueBoolCondition final : WithConstant<ValueBoolCondition, bool, Relation::Equal> {
    std::string ToString() const override { return "isValue=" + ToText(compareValue); }
};

struct ValueIntCondition final : WithConstant<ValueIntCondition, int, Relation::Equal> {
    std::string ToString() const override { return "isValue=" + ToText(compareValue); }
};

// Makes the same test as `ValueIntCondition`, but has no `ToString` of its own and so shows the
// default debug name.
struct ValueEqualIntCondition final : WithConstant<ValueEqualIntCondition, int, Relation::Equal> {};
struct ValueEqualStrCondition final : WithConstant<ValueEqualStrCondition, std::string, Relation::Equal> {};
struct ValueGreaterIntCondition final : WithConstant<ValueGreaterIntCondition, int, Relation::Greater> {};
struct ValueGreaterFloatCondition final : WithConstant<ValueGreaterFloatCondition, float, Relation::Greater> {};
struct ValueLessIntCondition final : WithConstant<ValueLessIntCondition, int, Relation::Less> {};
struct ValueLessFloatCondition final : WithConstant<ValueLessFloatCondition, float, Relation::Less> {};
struct ValueEqualInt2Condition final : WithValue<ValueEqualInt2Condition, int, Relation::Equal> {};
struct ValueGreaterInt2Condition final : WithValue<ValueGreaterInt2Condition, int, Relation::Greater> {};
struct ValueGreaterFloat2Condition final : WithValue<ValueGreaterFloat2Condition, float, Relation::Greater> {};

struct ValueFloatEqualIntCondition final : BaseCondition<ValueFloatEqualIntCondition> {
    // Links a float despite its name, which is also the name it is described under.
    Handle<IValue<float>> ValueInt;
    int compareValue = 0;

    static void Describe(Type<ValueFloatEqualIntCondition>& type) {
        type.Field("ValueInt", &ValueFloatEqualIntCondition::ValueInt)
            .Field("compareValue", &ValueFloatEqualIntCondition::compareValue);
    }

    // The tolerance is exclusive: against 3, a value of 3.0005 matches and 3.002 does not. A
    // constant beyond 16777216 may be rounded by the cast to float.
    bool IsTrue() const override { return std::abs(ValueInt->Value() - static_cast<float>(compareValue)) < 0.001f; }
    std::string ToString() const override { return fmt::format("isValue={} (eps=.001f)", compareValue); }
};

struct StateCondition final : BaseCondition<StateCondition>, IStateListProvider {
    std::string State;
    bool useOldState = false;
    Handle<IStatefulObject> StatefulObject;

    static void Describe(Type<StateCondition>& type) {
        type.Field("State", &StateCondition::State)
            .Field("useOldState", &StateCondition::useOldState)
            .Field("StatefulObject", &StateCondition::StatefulObject);
    }

    bool IsTrue() const override {
        // The names must match exactly, including case. `useOldState` decides which of the
        // object's two states is read.
        return (useOldState ? StatefulObject->OldState() : StatefulObject->NewState()) == State;
    }

    std::string ToString() const override { return (useOldState ? "OldStateIs(" : "NewStateIs(") + State + ")"; }

    // Offers the linked object's state names as choices. An unset link gives an empty list here,
    // while `IsTrue` needs the link.
    std::vector<std::string> GetStateList() const override {
        return StatefulObject ? StatefulObject->GetStateList() : std::vector<std::string>();
    }
};

struct InTransitionCondition final : BaseCondition<InTransitionCondition> {
    Handle<IStatefulObject> StatefulObject;

    static void Describe(Type<InTransitionCondition>& type) {
        type.Field("StatefulObject", &InTransitionCondition::StatefulObject);
    }

    bool IsTrue() const override { return StatefulObject->InTransition(); }
    std::string ToString() const override { return fmt::format("InTransition ({})", ToText(StatefulObject)); }
};

struct MonolistIsEmptyCondition final : BaseCondition<MonolistIsEmptyCondition> {
    // Only emptiness is asked, so the link goes to the interface and names no element type.
    Handle<Variables::IMonoListIndex> list;

    static void Describe(Type<MonolistIsEmptyCondition>& type) { type.Field("list", &MonolistIsEmptyCondition::list); }
    bool IsTrue() const override { return list->IsEmpty(); }
    std::string ToString() const override { return "is list empty"; }
};

// A new condition has to be added here as well as defined above. The string is its registered name
// and does not follow a rename of the struct.
void RegisterValueConditionTypes(Engine::TypeRegistry& types) {
    types.Add<ValueBoolCondition>("ValueBoolCondition");
    types.Add<ValueIntCondition>("ValueIntCondition");
    types.Add<ValueEqualIntCondition>("ValueEqualIntCondition");
    types.Add<ValueEqualInt2Condition>("ValueEqualInt2Condition");
    types.Add<ValueEqualStrCondition>("ValueEqualStrCondition");
    types.Add<ValueFloatEqualIntCondition>("ValueFloatEqualIntCondition");
    types.Add<ValueGreaterIntCondition>("ValueGreaterIntCondition");
    types.Add<ValueGreaterInt2Condition>("ValueGreaterInt2Condition");
    types.Add<ValueGreaterFloatCondition>("ValueGreaterFloatCondition");
    types.Add<ValueGreaterFloat2Condition>("ValueGreaterFloat2Condition");
    types.Add<ValueLessIntCondition>("ValueLessIntCondition");
    types.Add<ValueLessFloatCondition>("ValueLessFloatCondition");
    types.Add<StateCondition>("StateCondition");
    types.Add<InTransitionCondition>("InTransitionCondition");
    types.Add<MonolistIsEmptyCondition>("MonolistIsEmptyCondition");
}

}
