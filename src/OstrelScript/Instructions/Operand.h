#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"

#include <string>

namespace OstrelScript::Instructions {

/// How a description shows a linked value, list or parameter: a per-object variable by its name, and an empty link
/// as nothing.
std::string OperandText(const Engine::HandleBase& operand);

/// What the names of instructions and of their fields call a value type.
template <class T>
std::string ValueTypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "Bool";
    else if constexpr (std::is_same_v<T, int>)
        return "Int";
    else if constexpr (std::is_same_v<T, float>)
        return "Float";
    else if constexpr (std::is_same_v<T, Engine::Vector3>)
        return "V3";
    else if constexpr (std::is_same_v<T, Engine::Quaternion>)
        return "Qt";
    else if constexpr (std::is_same_v<T, Engine::Color>)
        return "Color";
    else if constexpr (std::is_same_v<T, std::string>)
        return "String";
    else
        static_assert(false, "no instruction is named after this type");
}

}
