#pragma once

#include "Engine/UI/Text/IFontFace.h"
#include "Engine/UI/Text/RichText.h"

#include <span>
#include <vector>

namespace Engine {

/// A text shaped once and then broken into lines at any width. Lengths are in ems.
class Paragraph {
public:
    struct Glyph : ShapedGlyph {
        const IFontFace* face = nullptr;
    };

    struct Line {
        /// Its glyphs, with the blanks and the line break that end it.
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Without those blanks.
        float width = 0;
    };

    Paragraph() = default;
    /// The faces must outlive it.
    Paragraph(RichText text, const IFontFace& regular, const IFontFace& bold);

    int CharacterCount() const { return static_cast<int>(text.characters.size()); }
    std::span<const Glyph> Glyphs() const { return glyphs; }
    std::span<const Glyph> Glyphs(const Line& line) const {
        return Glyphs().subspan(line.begin, line.end - line.begin);
    }
    const TextStyle& StyleOf(const Glyph& glyph) const {
        return text.styles[static_cast<std::size_t>(glyph.character)];
    }
    bool IsBlank(const Glyph& glyph) const;

    /// The widest line when nothing wraps.
    float NaturalWidth() const { return naturalWidth; }

    /// Breaks after blanks and hyphens, and inside a word only when it is wider than a line; returns whether every
    /// word stayed whole. Even an empty text has one line.
    bool Wrap(float width, std::vector<Line>& lines) const;

private:
    char32_t CharacterOf(const Glyph& glyph) const {
        return text.characters[static_cast<std::size_t>(glyph.character)];
    }

    RichText text;
    std::vector<Glyph> glyphs;
    float naturalWidth = 0;
};

}
