/*
 * Holds a colour as four floats with arithmetic channel by channel. The operators treat alpha like
 * the other channels and clamp nothing, so sums and differences can leave the normal range.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// An sRGB colour with straight alpha, each channel normally in [0, 1].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // The defaults make this black with zero alpha.
    static constexpr Color Clear() { return {}; }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // White plus White is 2 in every channel, alpha included.
    constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Fades alpha as well: White times 0.5 has an alpha of 0.5. Follow with `WithAlpha` to keep
    // the opacity.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares floats exactly, so colours that differ by rounding are unequal.
    bool operator==(const Color&) const = default;
};

}
