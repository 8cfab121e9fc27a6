/*
 * Rasterises glyphs on demand and packs them into one texture, in rows as high as their tallest
 * glyph. When no room is left, everything is dropped and `generation` goes up.
 */
#include "Engine/UI/Text/GlyphAtlas.h"

namespace Engine {

namespace {

constexpr int SmallestSide = 512;
constexpr int LargestSide = 4096;
/// A clear rim keeps filtering from reaching the neighbours.
constexpr int Rim = 1;

}

GlyphAtlas::Entry GlyphAtlas::Get(const IFontFace& face, std::uint32_t glyph, int pixelsPerEm) {
    const auto key = std::tuple(&face, glyph, pixelsPerEm);
    if (const auto found = entries.find(key); found != entries.end())
        return found->second;

    const GlyphBitmap bitmap = face.Rasterise(glyph, pixelsPerEm);
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * Rim;
    // Blanks are remembered too, as empty entries. The size limit ensures that any other glyph
    // fits into a fresh atlas.
    if (bitmap.coverage.empty() || size.x > SmallestSide || size.y > SmallestSide)
        return entries[key] = {};

    // Must come before the entry is stored, since it may clear them all.
    const glm::ivec2 corner = Reserve(size);
    Image& image = texture.Edit();
    for (int y = 0; y < bitmap.height; ++y) {
        // The bitmap starts with its top row, while the box and uv count upwards, so rows are
        // written in reverse.
        std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                    image.Row(corner.y + Rim + bitmap.height - 1 - y).begin() + corner.x + Rim);
    }
    const Vector2 bottomLeft(bitmap.left - Rim, bitmap.top - bitmap.height - Rim);
    return entries[key] = {{bottomLeft, bottomLeft + Vector2(size)},
                           {Vector2(corner) / texture.Size(), Vector2(corner + size) / texture.Size()}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (cursor.x + size.x > texture.Width())
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (cursor.y + size.y > texture.Height()) {
        // Doubles from 512 up to 4096, then starts again at that size.
        const int side = std::clamp(texture.Width() * 2, SmallestSide, LargestSide);
        texture.Edit() = Image(side, side, PixelFormat::Alpha8);
        entries.clear();
        cursor = {0, 0};
        rowHeight = 0;
        ++generation;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

}
