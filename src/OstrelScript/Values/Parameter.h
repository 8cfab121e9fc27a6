#pragma once

#include "OstrelScript/Values/StateReference.h"
#include "OstrelScript/Values/Variable.h"

namespace OstrelScript {

/// An authored input of a definition, read when the instruction is built. A definition holds one by value, or as
/// `Engine::Handle<IParameter<T>>` where the author picks the class. Data may write just the value for either.
template <class T>
class IParameter : public Engine::Object {
public:
    virtual T GetValue() const = 0;

    Variable<T> MakeVariable(std::string name) const { return {std::move(name), GetValue()}; }

    std::string DebugName() const override {
        if constexpr (requires { ToText(GetValue()); })
            return ToText(GetValue());
        else
            return Object::DebugName();
    }
};

enum class ParameterType { Inline, Endpoint };

/// A value typed in, or the one that an endpoint keeps under a state name.
template <class T>
class Parameter final : public IParameter<T> {
public:
    Parameter() = default;
    explicit Parameter(const T& value) : inlineValue(value) {}
    explicit Parameter(StateReference<T> state) : ParameterSource(ParameterType::Endpoint), StateRef(std::move(state)) {}

    T GetValue() const override { return ParameterSource == ParameterType::Inline ? inlineValue : StateRef.GetValue(); }

    static void Describe(Engine::Type<Parameter>& type) {
        type.Field("ParameterSource", &Parameter::ParameterSource)
            .Field("inlineValue", &Parameter::inlineValue)
            .Field("StateRef", &Parameter::StateRef)
            .Shorthand("inlineValue");
    }

    ParameterType ParameterSource = ParameterType::Inline;
    T inlineValue = ZeroValue<T>();
    StateReference<T> StateRef;
};

/// A value typed in, each part of which is `Default` unless given.
template <class T, int Default>
class InlineParameter final : public IParameter<T> {
public:
    InlineParameter() = default;
    explicit InlineParameter(const T& value) : Value(value) {}

    T GetValue() const override { return Value; }

    static void Describe(Engine::Type<InlineParameter>& type) {
        type.Field("Value", &InlineParameter::Value).Shorthand("Value");
    }

    T Value = T(Default);
};

using ParameterFloat = InlineParameter<float, 0>;
/// Seconds.
using ParameterDuration = InlineParameter<float, 1>;
using ParameterV3 = InlineParameter<Engine::Vector3, 0>;

class ParameterTiming final : public IParameter<Engine::Vector2> {
public:
    Engine::Vector2 GetValue() const override { return Timing; }

    static void Describe(Engine::Type<ParameterTiming>& type) {
        type.Field("Timing", &ParameterTiming::Timing).Shorthand("Timing");
    }

    /// The fractions of the duration between which a timed instruction acts.
    Engine::Vector2 Timing{0, 1};
};

}
