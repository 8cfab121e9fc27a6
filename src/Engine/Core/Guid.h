#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identity; all zero is the empty one.
struct Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static Guid New();
    /// The GUID that a name stands for, the same in every run and every version of the game.
    static Guid FromName(std::string_view name);
    /// Reads the 8-4-4-4-12 hexadecimal form; `Parse` throws where `TryParse` gives nothing.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    std::string ToString() const;
    bool IsEmpty() const { return high == 0 && low == 0; }

    auto operator<=>(const Guid&) const = default;
};

}

template <>
struct std::hash<Engine::Guid> {
    std::size_t operator()(const Engine::Guid& guid) const noexcept {
        return guid.high ^ (guid.low * 0x9e3779b97f4a7c15);
    }
};
