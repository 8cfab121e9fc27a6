/*
 * Carries the script instructions that write a value somewhere: constants, formatted or localized
 * text, random numbers, object states and list positions. Each comes as a pair: a definition
 * holding the fields, their reflection names and a one-line text, and an instruction that reads
 * those fields through `data` and does its work in PreUpdate. Targets are reached through handles
 * to interfaces, so one template can serve several value types. Localization and Random are handed
 * to the instructions that need them through their constructors. RegisterSetValueTypes makes the
 * definitions, which are hidden in an unnamed namespace, known to the registry.
 */
#include "Engine/Core/Random.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Endpoint/AccessorEndpoints.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Instructions/Operand.h"
#include "OstrelScript/Instructions/SetValue/NumberFormat.h"
#include "OstrelScript/Instructions/SetValue/Types.h"
#include "OstrelScript/Values/IStatefulObject.h"
#include "OstrelScript/Variables/MonoListVariable.h"

namespace OstrelScript::Instructions::SetValue {

namespace {

using Engine::Handle;
using Engine::Type;
using Variables::IMonoListIndex;

// For a kind `K`, a target whose text is `door` and the value `3`, this gives `SET K`, a space, a
// tab and `<door = 3>`.
std::string Assignment(std::string_view kind, const Engine::HandleBase& target, std::string_view value) {
    return fmt::format("SET {} \t<{} = {}>", kind, OperandText(target), value);
}

// Constants

template <class Self>
class SetConstantInstruction final : public OneShot<Self> {
public:
    using OneShot<Self>::OneShot;

    // `data` comes from a base that depends on Self, so it is found only through `this->`.
    void PreUpdate(IRegisters&) override { this->data.target->SetValue(this->data.Value); }
};

// Self is the concrete struct, passed to its own base so that the reflection and the instruction
// work with the final type and not with this template.
template <class Self, class T>
struct SetConstant : Definition<Self, SetConstantInstruction<Self>> {
    static void Describe(Type<Self>& type) {
        // The target is listed under "Value" plus the type's name and the constant under plain
        // "Value", so the reflection name of `target` is not its member name.
        type.Field(("Value" + ValueTypeName<T>()).c_str(), &Self::target).Field("Value", &Self::Value);
    }

    std::string Description() const override { return Assignment(ValueTypeName<T>(), target, ToText(Value)); }

    // Has to be set before the instruction runs, because PreUpdate goes straight through it.
    Handle<IValue<T>> target;
    // The braces give numbers and bool a zero or false start instead of an undefined one.
    T Value{};
};

// These structs add no members, but each has to be a type of its own to be registered under its
// own name.
struct SetInt final : SetConstant<SetInt, int> {};
struct SetFloat final : SetConstant<SetFloat, float> {};
struct SetV3 final : SetConstant<SetV3, Engine::Vector3> {};
struct SetQt final : SetConstant<SetQt, Engine::Quaternion> {};
struct SetColor final : SetConstant<SetColor, Engine::Color> {};
struct SetString final : SetConstant<SetString, std::string> {};

// Behaves like its siblings and differs only in its text, which tells the effect in words for
// three kinds of endpoint.
struct SetBool final : SetConstant<SetBool, bool> {
    std::string Description() const override {
        // A target that is not an EndpointBool skips the switch and gets the general text at the
        // end.
        if (const auto endpoint = target.As<Endpoint::EndpointBool>()) {
            const char* state = Value ? "ENABLED" : "DISABLED";
            switch (endpoint->endpointAccessor) {
            case Endpoint::EndpointAccessorBool::SceneObjectActive:
                return fmt::format("SET object  {} <{}>", state, endpoint->EndpointName());
            case Endpoint::EndpointAccessorBool::ColliderEnable:
                return fmt::format("SET collider  {}  <{}>", state, endpoint->EndpointName());
            case Endpoint::EndpointAccessorBool::BoolList:
                return fmt::format("SET boolList  {} <{}>", state, endpoint->EndpointName());
            // Other accessors leave the switch without an answer and fall through to the general
            // text too.
            default:
                break;
            }
        }
        // The qualified name reaches the base version; a bare Description() would call this one
        // again without end.
        return SetConstant::Description();
    }
};

// Texts

template <class Self>
class SetStringNumberInstruction final : public OneShot<Self> {
public:
    using OneShot<Self>::OneShot;

    // The argument is read when the instruction runs, so the string is a snapshot and does not
    // follow later changes of the number.
    void PreUpdate(IRegisters&) override {
        this->data.ValueString->SetValue(FormatNumber(this->data.argument->Value(), this->data.format, style));
    }

private:
    // Asked for once, when the instruction is built, and then used for each of its runs.
    const NumberStyle style = NumberStyle::OfDevice();
};

// Turns a number of type T into text; the argument's reflection name carries the type, while
// `ValueString` and `format` are named alike for both versions.
template <class Self, class T>
struct SetStringNumber : Definition<Self, SetStringNumberInstruction<Self>> {
    static void Describe(Type<Self>& type) {
        type.Field("ValueString", &Self::ValueString)
            .Field(("Argument" + ValueTypeName<T>()).c_str(), &Self::argument)
            .Field("format", &Self::format);
    }

    std::string Description() const override {
        return Assignment("String" + ValueTypeName<T>(), ValueString, OperandText(argument));
    }

    Handle<IValue<std::string>> ValueString;
    Handle<IValue<T>> argument;
    // The default depends on T: the float version starts with two decimals in its pattern.
    std::string format = std::is_same_v<T, float> ? "0.00" : "";
};

struct SetStringInt final : SetStringNumber<SetStringInt, int> {};
struct SetStringFloat final : SetStringNumber<SetStringFloat, float> {};

// Naming the instruction with `class` inside the base list declares it on the spot. The definition
// can thus refer to a class that is written after it, while that class needs the finished
// definition to read its fields.
struct SetTermString final : Definition<SetTermString, class SetTermStringInstruction> {
    static void Describe(Type<SetTermString>& type) {
        type.Field("ValueString", &SetTermString::ValueString).Field("Value", &SetTermString::Value);
    }

    std::string Description() const override { return Assignment("TermString", ValueString, ToText(Value)); }

    Handle<IValue<std::string>> ValueString;
    Engine::LocalizedString Value;
};

class SetTermStringInstruction final : public OneShot<SetTermString> {
public:
    SetTermStringInstruction(const SetTermString& definition, Engine::Localization& localization)
        : OneShot(definition), localization(localization) {}

    // The term is looked up when this runs and stored as plain text, so a later change of language
    // does not alter what was written.
    void PreUpdate(IRegisters&) override { data.ValueString->SetValue(localization.Get(data.Value)); }

private:
    // Held by reference, so the service has to outlive the instruction.
    Engine::Localization& localization;
};

// Random numbers

template <class Self>
class SetRandomInstruction final : public OneShot<Self> {
public:
    SetRandomInstruction(const Self& definition, Engine::Random& random) : OneShot<Self>(definition), random(random) {}

    void PreUpdate(IRegisters&) override {
        // Both bounds have the type T, which selects the integer or the float version of Range. A
        // new number is drawn on each run.
        this->data.target->SetValue(random.Range(this->data.minValue, this->data.maxValue));
    }

private:
    Engine::Random& random;
};

template <class Self, class T>
struct SetRandom : Definition<Self, SetRandomInstruction<Self>> {
    static void Describe(Type<Self>& type) {
        type.Field(("Value" + ValueTypeName<T>()).c_str(), &Self::target)
            .Field("minValue", &Self::minValue)
            .Field("maxValue", &Self::maxValue);
    }

    // Prints the bounds as they are entered: an integer range that yields 1 to 6 reads `[1-7]`.
    std::string Description() const override {
        return Assignment("Random" + ValueTypeName<T>(), target,
                          fmt::format("[{}-{}]", ToText(minValue), ToText(maxValue)));
    }

    Handle<IValue<T>> target;
    T minValue = 0;
    /// An integer stays below it.
    T maxValue = 0;
};

// To roll a die, set minValue to 1 and maxValue to 7.
struct SetRandomInt final : SetRandom<SetRandomInt, int> {};
struct SetRandomFloat final : SetRandom<SetRandomFloat, float> {};

// States

struct SetState final : Definition<SetState, class SetStateInstruction>, IOwnerBound {
    static void Describe(Type<SetState>& type) {
        type.Field("State", &SetState::State)
            .Field("oldState", &SetState::oldState)
            .Field("stateful", &SetState::stateful);
    }

    std::string Description() const override {
        return fmt::format("SET {}State \t<{}>", oldState ? "Old" : "New", State);
    }
    // Replaces the list that Definition would give, so this instruction reports no links, not even
    // `stateful`.
    LinkedObjects GetLinkedObjects() const override { return {}; }
    // Overwrites whatever handle was there, which makes the owner the object whose state is set.
    void BindOwner(IStatefulObject& owner) override { stateful = owner; }

    std::string State;
    // Chooses which of the object's two states `State` is written to: the old one if true, the new
    // one if false.
    bool oldState = false;
    // PreUpdate follows this without a test, so BindOwner or the loaded data must have filled it
    // by then.
    Handle<IStatefulObject> stateful;
};

class SetStateInstruction final : public OneShot<SetState> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override {
        if (data.oldState)
            data.stateful->SetOldState(data.State);
        else
            data.stateful->SetNewState(data.State);
    }
};

// List cursors

std::string CursorMove(const Engine::HandleBase& list, std::string_view index) {
    // Shared by the two instructions that go to a given index; the caller passes the index as
    // text, so it can be a number or the name of an operand.
    return fmt::format("SET LIST Index \t<{} [{}]>", OperandText(list), index);
}

// Moves the list's cursor to a fixed index. The value is passed on as it is, with no range check
// here.
struct SetListIndex final : Definition<SetListIndex, class SetListIndexInstruction> {
    static void Describe(Type<SetListIndex>& type) {
        type.Field("monoListVariable", &SetListIndex::monoListVariable).Field("Value", &SetListIndex::Value);
    }

    std::string Description() const override { return CursorMove(monoListVariable, ToText(Value)); }

    Handle<IMonoListIndex> monoListVariable;
    int Value = 0;
};

class SetListIndexInstruction final : public OneShot<SetListIndex> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override { data.monoListVariable->SetIndex(data.Value); }
};

// Like SetListIndex, but takes the index from a variable.
struct SetListIndexVar final : Definition<SetListIndexVar, class SetListIndexVarInstruction> {
    static void Describe(Type<SetListIndexVar>& type) {
        type.Field("monoListVariable", &SetListIndexVar::monoListVariable)
            .Field("indexValue", &SetListIndexVar::indexValue);
    }

    std::string Description() const override { return CursorMove(monoListVariable, OperandText(indexValue)); }

    Handle<IMonoListIndex> monoListVariable;
    Handle<IValue<int>> indexValue;
};

class SetListIndexVarInstruction final : public OneShot<SetListIndexVar> {
public:
    using OneShot::OneShot;

    // The variable is read once per run; changing it afterwards does not move the cursor.
    void PreUpdate(IRegisters&) override { data.monoListVariable->SetIndex(data.indexValue->Value()); }
};

struct SetNextListIndex final : Definition<SetNextListIndex, class SetNextListIndexInstruction> {
    static void Describe(Type<SetNextListIndex>& type) {
        type.Field("monoListVariable", &SetNextListIndex::monoListVariable);
    }

    std::string Description() const override {
        return fmt::format("SET LIST next Index \t<{}>", OperandText(monoListVariable));
    }

    Handle<IMonoListIndex> monoListVariable;
};

class SetNextListIndexInstruction final : public OneShot<SetNextListIndex> {
public:
    using OneShot::OneShot;

    // What comes after the last index is decided by the list, not here.
    void PreUpdate(IRegisters&) override { data.monoListVariable->NextIndex(); }
};

}

// A new definition needs a line here, since code outside this file cannot name these types. The
// string is the name the registry knows the type by, so it has to stay the same even if the struct
// is renamed.
void RegisterSetValueTypes(Engine::TypeRegistry& types) {
    types.Add<SetBool>("SetBool");
    types.Add<SetInt>("SetInt");
    types.Add<SetFloat>("SetFloat");
    types.Add<SetV3>("SetV3");
    types.Add<SetQt>("SetQt");
    types.Add<SetColor>("SetColor");
    types.Add<SetString>("SetString");
    types.Add<SetStringInt>("SetStringInt");
    types.Add<SetStringFloat>("SetStringFloat");
    types.Add<SetTermString>("SetTermString");
    types.Add<SetRandomInt>("SetRandomInt");
    types.Add<SetRandomFloat>("SetRandomFloat");
    types.Add<SetState>("SetState");
    types.Add<SetListIndex>("SetListIndex");
    types.Add<SetListIndexVar>("SetListIndexVar");
    types.Add<SetNextListIndex>("SetNextListIndex");
}

}
