#pragma once

#include "Engine/Core/Error.h"
#include "OstrelScript/Values/StateReference.h"
#include "OstrelScript/Values/Variable.h"

namespace OstrelScript {

/// An authored input of a definition, read when the instruction is built. A definition holds one by value, or as
/// `Engine::Handle<IParameter<T>>` where the author picks the class. Data may write just the value for either.
template <class T>
class IParameter : public Engine::Object {
public:
    virtual T GetValue() const = 0;
    /// For an instruction that drives an endpoint, and so lets data name that endpoint's states.
    virtual T GetValueOn(const IStateValue<T>& /*endpoint*/) const { return GetValue(); }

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
    explicit Parameter(StateReference<T> state)
        : ParameterSource(ParameterType::Endpoint), StateRef(std::move(state)) {}

    /// A text names a state of the endpoint that the instruction drives, unless it is a colour's code.
    static Parameter FromText(std::string_view text) {
        if constexpr (std::is_same_v<T, Engine::Color>) {
            if (const auto color = Engine::Color::FromHex(text))
                return Parameter(*color);
        }
        Parameter parameter;
        parameter.ownState = text;
        return parameter;
    }

    T GetValue() const override {
        if (ownState)
            throw Engine::Error("\"{}\" is not a value, and no endpoint's state can be named here", *ownState);
        return ParameterSource == ParameterType::Inline ? inlineValue : StateRef.GetValue();
    }

    T GetValueOn(const IStateValue<T>& endpoint) const override {
        if (ownState && !endpoint.HasState(*ownState))
            throw Engine::Error("the endpoint has no state \"{}\"", *ownState);
        return ownState ? endpoint.GetStateValue(*ownState) : GetValue();
    }

    bool NamesOwnState() const { return ownState.has_value(); }
    std::string DebugName() const override { return ownState ? *ownState : IParameter<T>::DebugName(); }

    static void Describe(Engine::Type<Parameter>& type) {
        type.Field("ParameterSource", &Parameter::ParameterSource)
            .Field("inlineValue", &Parameter::inlineValue)
            .Field("StateRef", &Parameter::StateRef)
            .Shorthand("inlineValue");
    }

    ParameterType ParameterSource = ParameterType::Inline;
    T inlineValue = ZeroValue<T>();
    StateReference<T> StateRef;

private:
    std::optional<std::string> ownState;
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
