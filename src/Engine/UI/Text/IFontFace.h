#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The index of the first character that the glyph stands for.
    int character = 0;
    float advance = 0;
    Vector2 offset;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen to the bitmap's top left corner, y up.
    int left = 0;
    int top = 0;
    /// One byte a pixel, from the top row down.
    std::vector<std::uint8_t> coverage;
};

/// One weight of one typeface.
class IFontFace {
public:
    virtual ~IFontFace() = default;

    /// The height of capital letters, in ems.
    virtual float CapHeight() const = 0;
    /// Appends the glyphs of a left-to-right run.
    virtual void Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const = 0;
    virtual GlyphBitmap Rasterise(std::uint32_t glyph, int pixelsPerEm) const = 0;
};

class IFontReader {
public:
    virtual ~IFontReader() = default;

    /// Throws an error naming `path` when the bytes are no font.
    virtual std::unique_ptr<IFontFace> Read(std::string bytes, std::string_view path) const = 0;
    /// A font file of the system, by its name without a folder.
    virtual std::unique_ptr<IFontFace> ReadInstalled(const std::string& file) const = 0;
};

}
