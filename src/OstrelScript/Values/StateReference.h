/*
 * Lets a script point at one named value inside a provider. The provider hands out references, and
 * each reference keeps a handle to its provider plus the state's name, so every read asks the
 * provider again by name instead of using a stored copy.
 */
#pragma once

#include "Engine/Reflection/Type.h"
#include "OstrelScript/Values/IValue.h"

namespace OstrelScript {

// Declared ahead because the provider interface returns references by value, while the reference
// itself holds a handle to that interface.
template <class T>
struct StateReference;

/// Holds named values, as endpoints do.
template <class T>
class IStateValue {
public:
    virtual ~IStateValue() = default;

    virtual T GetStateValue(std::string_view state) const = 0;
    virtual bool HasState(std::string_view state) const = 0;
    /// Empty when there is no such state.
    virtual StateReference<T> GetStateReference(std::string_view state) = 0;
};

template <class T>
class IStateRefList {
public:
    virtual ~IStateRefList() = default;
    virtual std::vector<StateReference<T>> GetStateReferenceList() = 0;
};

/// One named value of a provider.
template <class T>
struct StateReference {
    // Without a provider this gives the zero value. With one, `HasState` is not consulted, so a
    // missing name is left to the provider's `GetStateValue`.
    T GetValue() const { return Value ? Value->GetStateValue(State) : ZeroValue<T>(); }
    Engine::TypeId ValueType() const { return Engine::TypeId::Of<T>(); }
    std::string ToString() const { return State; }

    static void Describe(Engine::Type<StateReference>& type) {
        type.Field("State", &StateReference::State).Field("Value", &StateReference::Value);
    }

    std::string State;
    Engine::Handle<IStateValue<T>> Value;
};

}
