#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/Text/IFontFace.h"

#include <map>

namespace Engine {

/// The glyphs drawn so far, in one texture. When it is full it starts again, larger if it may.
class GlyphAtlas {
public:
    struct Entry {
        /// In pixels from the pen; empty for a blank.
        Rect box;
        Rect uv;
    };

    Entry Get(const IFontFace& face, std::uint32_t glyph, int pixelsPerEm);
    const Texture& GetTexture() const { return texture; }
    /// Entries handed out under an earlier generation are void.
    int Generation() const { return generation; }

private:
    glm::ivec2 Reserve(glm::ivec2 size);

    Texture texture;
    std::map<std::tuple<const IFontFace*, std::uint32_t, int>, Entry> entries;
    glm::ivec2 cursor{0, 0};
    int rowHeight = 0;
    int generation = 0;
};

}
