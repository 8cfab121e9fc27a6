#pragma once

#include "Engine/Core/TypeName.h"

#include <any>

namespace Engine {

/// A copy of any plain value or record, stored together with its registered type name.
class Boxed {
public:
    Boxed() = default;

    template <class T>
        requires(!std::is_same_v<T, Boxed>)
    explicit Boxed(T content) : value(std::move(content)) {}

    /// The content, or null when it is of another type.
    template <class T>
    const T* TryAs() const {
        return std::any_cast<T>(&value);
    }

    /// The content; throws when it is of another type.
    template <class T>
    const T& As() const {
        if (const T* content = TryAs<T>())
            return *content;
        ThrowWrongType(TypeId::Of<T>());
    }

    std::any value;

private:
    [[noreturn]] void ThrowWrongType(TypeId expected) const;
};

}
