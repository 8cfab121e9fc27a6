/*
 * Keeps a named value that a script can change and later put back. The live value and the one to
 * return to are separate members: `SetValue` touches only the first, and `UpdateValue` copies the
 * second over it.
 */
#pragma once

#include "Engine/Reflection/Type.h"
#include "OstrelScript/Values/IValue.h"
#include "OstrelScript/Values/Text.h"

namespace OstrelScript {

/// A value that belongs to one instruction. Data writes just the value wherever an `IValue` is wanted.
template <class T>
class Variable final : public Engine::Object, public IVariable<T> {
public:
    Variable() = default;
    Variable(std::string name, const T& value) : value(value), original(value), name(std::move(name)) {}

    T Value() const override { return value; }
    void SetValue(const T& newValue) override { value = newValue; }
    operator T() const { return value; }

    const std::string& VariableName() const override { return name; }
    /// Goes back to the value that it was made with.
    void UpdateValue() override { value = original.value_or(ZeroValue<T>()); }

    std::string DebugName() const override {
        // Types without a `ToText` overload still compile and show just the name.
        if constexpr (requires { ToText(value); })
            return name + "(" + ToText(value) + ")";
        else
            return name;
    }

    static void Describe(Engine::Type<Variable>& type) {
        type.Field("_value", &Variable::value).Field("original", &Variable::original).Field("name", &Variable::name);
        type.Shorthand("_value");
    }

    // Makes the loaded value the one to return to, unless an `original` is already there: value 5
    // alone gives original 5, but value 5 with original 3 keeps 3.
    void OnLoaded() { original = original.value_or(value); }

private:
    T value = ZeroValue<T>();
    // While this is empty, `UpdateValue` falls back to the zero value.
    std::optional<T> original;
    std::string name = "NO_NAME";
};

using VariableBool = Variable<bool>;
using VariableInt = Variable<int>;
using VariableFloat = Variable<float>;
using VariableV3 = Variable<Engine::Vector3>;

}
