/*
 * Provides the script entries that change a bool, int, float or vector variable by an argument.
 * One definition template and one instruction template serve all four; the small structs near the
 * end fix the value type and give each entry its own type to register. In `PreUpdate` the
 * instruction reads the argument if the change uses one, passes it with the current value to
 * `Changed`, and writes the result back to the same variable.
 */
#include "Engine/Core/Error.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/ChangeValue/Change.h"
#include "OstrelScript/Instructions/ChangeValue/Types.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Instructions/Operand.h"
#include "OstrelScript/Values/IValue.h"

#include <array>

namespace OstrelScript::Instructions::ChangeValue {

namespace {

using enum ChangeType;

std::string ChangeDesc(ChangeType change, const std::string& v, const std::string& a) {
    // Indexed by the number of the change, so the order must match `ChangeType`. `IncMod` on "x"
    // with "5" reads "x=v+1 % 5".
    static constexpr std::array operators{"=", "+=", "-=", "*=", "+=1", "-=1", "=v+1 % ", "=v-1 % ", "/=", "%="};
    const bool isCount = change == Inc || change == Dec;
    // Only counting may go without an argument text; where there is one, the variable's text must
    // be there too.
    if (a.empty() ? !isCount : v.empty())
        return "NOT SET";
    return v + Engine::At(operators, static_cast<int>(change), "changeType") + (isCount ? "" : a);
}

template <class T, class TData>
class ChangeValueInstruction final : public OneShot<TData> {
public:
    using OneShot<TData>::OneShot;

    void PreUpdate(IRegisters&) override {
        const ChangeType change = this->data.changeType;
        IValue<T>& variable = *this->data.variable;
        // The link is followed only when needed, so `Inc` and `Dec` work with no argument set, as
        // do `IncMod` and `DecMod` on a bool, which just toggle it.
        const T argument = ReadsArgument(change) ? this->data.argument->Value() : T{};
        // `Set` writes the argument straight away and does not read the old value.
        variable.SetValue(change == Set ? argument : Changed(change, variable.Value(), argument));
    }

private:
    static bool ReadsArgument(ChangeType change) {
        const bool isToggle = std::is_same_v<T, bool> && (change == IncMod || change == DecMod);
        return change != Inc && change != Dec && !isToggle;
    }
};

template <class Self, class T>
struct ChangeInstructionDefinition : Definition<Self, ChangeValueInstruction<T, Self>> {
    static void Describe(Engine::Type<Self>& type) {
        type.Field("variable", &Self::variable)
            .Field("argument", &Self::argument)
            .Field("changeType", &Self::changeType);
    }

    std::string Description() const override {
        // A vector entry is labelled "Float", so this text does not tell that it changes a vector.
        const std::string kind = std::is_same_v<T, Engine::Vector3> ? "Float" : ValueTypeName<T>();
        return fmt::format("CNG {} \t<{}>", kind, ChangeDesc(changeType, OperandText(variable), OperandText(argument)));
    }

    Engine::Handle<IValue<T>> variable;
    Engine::Handle<IValue<T>> argument;
    ChangeType changeType = Set;
};

struct ChangeBool final : ChangeInstructionDefinition<ChangeBool, bool> {};
struct ChangeInt final : ChangeInstructionDefinition<ChangeInt, int> {};
struct ChangeFloat final : ChangeInstructionDefinition<ChangeFloat, float> {};
struct ChangeV3 final : ChangeInstructionDefinition<ChangeV3, Engine::Vector3> {};

}

void RegisterChangeValueTypes(Engine::TypeRegistry& types) {
    types.Add<ChangeBool>("ChangeBool");
    types.Add<ChangeInt>("ChangeInt");
    types.Add<ChangeFloat>("ChangeFloat");
    types.Add<ChangeV3>("ChangeV3");
}

}
