/*
 * Builds the text forms of the basic value types; vectors, quaternions and colours become their
 * components in round brackets, separated by commas.
 */
#include "OstrelScript/Values/Text.h"

#include <fmt/format.h>

namespace OstrelScript {

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToText(int value) {
    return std::to_string(value);
}

std::string ToText(float value) {
    // Gives the shortest text that reads back as the same float: 0.5 becomes "0.5", where
    // `std::to_string` would give "0.500000".
    return fmt::to_string(value);
}

std::string ToText(const std::string& value) {
    return value;
}

std::string ToText(const Engine::Vector2& value) {
    return fmt::format("({}, {})", value.x, value.y);
}

std::string ToText(const Engine::Vector3& value) {
    return fmt::format("({}, {}, {})", value.x, value.y, value.z);
}

std::string ToText(const Engine::Quaternion& value) {
    return fmt::format("({}, {}, {}, {})", value.x, value.y, value.z, value.w);
}

std::string ToText(const Engine::Color& value) {
    return fmt::format("({}, {}, {}, {})", value.r, value.g, value.b, value.a);
}

std::string ToText(const Engine::HandleBase& link) {
    // An unset link and a target whose debug name is empty both end up as "NOT_SET".
    return OrNotSet(link ? link.AsObject()->DebugName() : "");
}

std::string OrNotSet(const std::string& text) {
    return text.empty() ? "NOT_SET" : text;
}

}
