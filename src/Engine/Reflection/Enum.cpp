/*
 * Splits the compiler's text for a run of enum values into name and number pairs, which the
 * lookups then search in order.
 */
#include "Engine/Reflection/Enum.h"

#include <algorithm>

namespace Engine {

EnumInfo::EnumInfo(std::string_view signature, bool isFlags) : isFlags(isFlags) {
    // "... [Values = <(Side)-1, Side::Left, Side::Right, (Side)2, ...>]": a value without a name ends in ")<number>".
    signature.remove_prefix(signature.find("= <") + 3);
    // Drops the closing ">]", so that the last item ends like the others.
    signature.remove_suffix(2);
    // Items come in the order of the candidates, so the counter is the value of the item at hand:
    // "Side::Left" gives "Left", while "(Side)2" gives "2" and is skipped.
    for (int value = Lowest; value <= Highest; ++value) {
        const std::string_view item = signature.substr(0, signature.find(", "));
        // The last item has no ", " behind it, so the cut is capped at what is left.
        signature.remove_prefix(std::min(signature.size(), item.size() + 2));
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        if (name.find_first_not_of("-0123456789") != std::string_view::npos)
            values.emplace_back(name, value);
    }
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(values, name, &std::pair<std::string, int>::first);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::string_view EnumInfo::NameOf(int value) const {
    const auto found = std::ranges::find(values, value, &std::pair<std::string, int>::second);
    return found == values.end() ? std::string_view() : found->first;
}

bool EnumInfo::Allows(long long value) const {
    long long namedBits = 0;
    for (const auto& [name, named] : values) {
        if (named == value)
            return true;
        namedBits |= named;
    }
    // With flags 1, 2 and 4 named, 5 passes and 8 does not; 0 passes even without a name.
    return isFlags && (value & ~namedBits) == 0;
}

}
