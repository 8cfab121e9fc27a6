/*
 * Converts colours between sRGB and linear values with the piecewise sRGB curve, channel by
 * channel.
 */
#include "Engine/Graphics/Gamma.h"

#include <cmath>

namespace Engine {

Vector4 ToLinear(const Color& color) {
    const auto decode = [](float value) {
        // The power branch is not clamped, so values above 1 survive, while negative ones become
        // 0.
        return value > 0.04045f ? std::pow((value + 0.055f) / 1.055f, 2.4f) : Clamp01(value) / 12.92f;
    };
    return {decode(color.r), decode(color.g), decode(color.b), color.a};
}

Color FromLinear(const Vector4& linear) {
    const auto encode = [](float value) {
        return value > 0.0031308f ? 1.055f * std::pow(value, 1 / 2.4f) - 0.055f : Clamp01(value) * 12.92f;
    };
    return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

}
