/*
 * Makes 128-bit identities, at random or from a name, and converts them to and from text. Both
 * halves are handled as plain integers, with `high` holding the first 16 hexadecimal digits and
 * `low` the last 16.
 */
#include "Engine/Core/Guid.h"

#include "Engine/Core/Error.h"

#include <random>

namespace Engine {

Guid Guid::New() {
    std::random_device device;
    std::uniform_int_distribution<std::uint64_t> bits;
    // Version 4, variant 1.
    return {(bits(device) & ~0xf000ull) | 0x4000, (bits(device) >> 2) | (1ull << 63)};
}

Guid Guid::FromName(std::string_view name) {
    // 128-bit FNV-1a. Saves are filed under these values: never change it.
    using Wide = __uint128_t;
    // The product wraps at 128 bits, which the hash relies on.
    constexpr Wide prime = (Wide{1} << 88) | 0x13b;
    Wide hash = (Wide{0x6c62272e07bb0142} << 64) | 0x62b821756295c58d;
    // Without the cast, bytes above 127 would hash differently where `char` is signed.
    for (const char character : name)
        hash = (hash ^ static_cast<unsigned char>(character)) * prime;
    return {static_cast<std::uint64_t>(hash >> 64), static_cast<std::uint64_t>(hash)};
}

Guid Guid::Parse(std::string_view text) {
    if (const auto guid = TryParse(text))
        return *guid;
    throw Error("\"{}\" is not a GUID", text);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() != 36)
        return std::nullopt;
    Guid guid;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-')
                return std::nullopt;
            continue;
        }
        unsigned digit = 0;
        // One character at a time, so a sign or a misplaced dash fails. Upper and lower case both
        // pass, while `ToString` writes lower case.
        if (std::from_chars(&text[i], &text[i] + 1, digit, 16).ec != std::errc{})
            return std::nullopt;
        // The groups before index 18 have 8 + 4 + 4 digits, which fill `high` exactly; the other 4
        // + 12 fill `low`.
        std::uint64_t& half = i < 18 ? guid.high : guid.low;
        half = half << 4 | digit;
    }
    return guid;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xffff, low >> 48,
                       low & 0xffff'ffff'ffff);
}

}
