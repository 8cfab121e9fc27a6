#pragma once

#include <span>
#include <string_view>

namespace Platform {

/// GLSL whose variants are picked by `#if`. A software rasteriser runs both sides of a branch, so nothing that a
/// draw does not need may be left to one.
struct ShaderSource {
    /// Each is defined as 0 or 1.
    std::span<const std::string_view> features;
    /// Goes before both stages; `VARYING` is `out` in the one and `in` in the other.
    std::string_view shared;
    std::string_view vertex;
    std::string_view fragment;
};

/// The bits of `SurfaceShader`'s features.
namespace Surface {
constexpr unsigned Lit = 1 << 0;
constexpr unsigned Textured = 1 << 1;
constexpr unsigned Colored = 1 << 2;
constexpr unsigned Blended = 1 << 3;
constexpr unsigned Cut = 1 << 4;
constexpr unsigned Fog = 1 << 5;
constexpr unsigned Highlights = 1 << 6;
constexpr unsigned Shadows = 1 << 7;
constexpr unsigned SoftShadows = 1 << 8;
constexpr unsigned Sprites = 1 << 9;
constexpr unsigned Ribbon = 1 << 10;
constexpr unsigned TwoSided = 1 << 11;
/// Each adds to the one before.
constexpr unsigned OneLamp = 1 << 12;
constexpr unsigned TwoLamps = 1 << 13;
constexpr unsigned FourLamps = 1 << 14;
}

/// The bits of `SheetShader`'s features.
namespace Flat {
constexpr unsigned Textured = 1 << 0;
constexpr unsigned Shaped = 1 << 1;
}

extern const ShaderSource SurfaceShader;
extern const ShaderSource ShadowShader;
extern const ShaderSource SkyShader;
extern const ShaderSource SheetShader;

}
