#pragma once

#include "Engine/Reflection/Type.h"

/// One-line JSON in field order, without type names: enumerations are numbers and vectors `{"x":..,"y":..}`.
/// It holds no links and no boxed values.
namespace Engine::PlainJson {

std::string Write(const Shape& shape, const void* value);
void Read(const Shape& shape, void* value, std::string_view text);

template <class T>
std::string Write(const T& value) {
    return Write(ShapeOf<T>(), &value);
}

/// Unknown members are skipped and missing ones keep their defaults. Anything else that does not fit throws.
template <class T>
T Read(std::string_view text) {
    T value{};
    Read(ShapeOf<T>(), &value, text);
    return value;
}

}
