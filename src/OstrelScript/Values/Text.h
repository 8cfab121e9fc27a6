#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"

#include <string>
#include <utility>

// How values read in logs and descriptions.
namespace OstrelScript {

std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(float value);
std::string ToText(const std::string& value);
std::string ToText(const Engine::Vector2& value);
std::string ToText(const Engine::Vector3& value);
std::string ToText(const Engine::Quaternion& value);
std::string ToText(const Engine::Color& value);
/// The target's `DebugName`, or "NOT_SET".
std::string ToText(const Engine::HandleBase& link);

template <class T>
    requires requires(const T& value) { value.ToString(); }
std::string ToText(const T& value) {
    return value.ToString();
}

/// The name of a linked asset, scene object or component, or "NOT_SET".
template <class T>
std::string NameOf(const Engine::Handle<T>& link) {
    return link ? link->Name() : "NOT_SET";
}

template <class Range>
std::string JoinTexts(const Range& items, const char* separator = "; ") {
    std::string joined;
    const char* before = "";
    for (const auto& item : items)
        joined += std::exchange(before, separator) + ToText(item);
    return joined;
}

/// The text, or "NOT_SET" when it is empty.
std::string OrNotSet(const std::string& text);

}
