#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// The names of an `enum class`, read off the compiler, so that there is no second list to keep in step. It finds
/// the values from -1 to 128.
///
/// An enumeration whose values combine says so beside its declaration: `constexpr bool IsFlags(Sides) { return true;
/// }`.
class EnumInfo {
public:
    static constexpr int Lowest = -1;
    static constexpr int Highest = 128;

    template <class E>
    static const EnumInfo& Of() {
        static const EnumInfo info(
            Candidates<E>(std::make_integer_sequence<int, Highest - Lowest + 1>()), requires { IsFlags(E{}); });
        return info;
    }

    std::optional<int> ValueOf(std::string_view name) const;
    /// Empty for a value without a name.
    std::string_view NameOf(int value) const;
    /// Whether the value has a name or, for flags, is made of named bits.
    bool Allows(long long value) const;

    std::vector<std::pair<std::string, int>> values;
    bool isFlags;

private:
    EnumInfo(std::string_view signature, bool isFlags);

    template <auto... Values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }

    template <class E, int... Offsets>
    static const char* Candidates(std::integer_sequence<int, Offsets...>) {
        return Signature<static_cast<E>(Lowest + Offsets)...>();
    }
};

/// The enumerator's name, or its number when it has none.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    const std::string_view name = EnumInfo::Of<E>().NameOf(static_cast<int>(value));
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

/// The enumerator of a stored number; none when the enumeration has no such value.
template <class E>
std::optional<E> ToEnum(long long value) {
    return EnumInfo::Of<E>().Allows(value) ? std::optional(static_cast<E>(value)) : std::nullopt;
}

}
