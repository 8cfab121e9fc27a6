#pragma once

#include "Engine/Math/Math.h"

#include <string>

namespace OstrelScript {

/// What an instruction reads or writes: an endpoint, a per-object variable or list, or a value written in place.
/// A definition holds one as `Engine::Handle<IValue<T>>`.
template <class T>
class IValue {
public:
    virtual ~IValue() = default;

    virtual T Value() const = 0;
    virtual void SetValue(const T& value) = 0;
};

class INamedVariable {
public:
    virtual ~INamedVariable() = default;
    /// Only a label: variables are never looked up by name.
    virtual const std::string& VariableName() const = 0;
    /// Called when an instruction starts over.
    virtual void UpdateValue() = 0;
};

template <class T>
class IVariable : public IValue<T>, public INamedVariable {};

/// The value of what was never set. For a rotation that is all zeros, not the identity.
template <class T>
T ZeroValue() {
    if constexpr (std::is_same_v<T, Engine::Quaternion>)
        return {0, 0, 0, 0};
    else
        return T{};
}

}
