/*
 * Shapes rich text into glyphs, one run for each stretch of equal weight, and breaks them into
 * lines that fit a width. The constructor wraps once without a limit to learn the natural width.
 */
#include "Engine/UI/Text/Paragraph.h"

namespace Engine {

Paragraph::Paragraph(RichText richText, const IFontFace& regular, const IFontFace& bold) : text(std::move(richText)) {
    // Fonts have no glyphs for control characters.
    std::u32string shown = text.characters;
    // Replaced one for one, so indices still fit `text`, where Wrap finds the line breaks.
    std::ranges::replace_if(shown, [](char32_t character) { return character < U' '; }, U' ');

    std::vector<ShapedGlyph> run;
    for (std::size_t begin = 0, end = 0; begin < shown.size(); begin = end) {
        const bool isBold = text.styles[begin].bold;
        while (end < shown.size() && text.styles[end].bold == isBold)
            ++end;

        const IFontFace& face = isBold ? bold : regular;
        run.clear();
        face.Shape(std::u32string_view(shown).substr(begin, end - begin), run);
        for (ShapedGlyph& glyph : run) {
            glyph.character += static_cast<int>(begin);
            glyphs.push_back({glyph, &face});
        }
    }

    std::vector<Line> lines;
    Wrap(std::numeric_limits<float>::infinity(), lines);
    // Wrap gives at least one line even for empty text, which the maximum needs.
    naturalWidth = std::ranges::max(lines, {}, &Line::width).width;
}

bool Paragraph::IsBlank(const Glyph& glyph) const {
    return CharacterOf(glyph) <= U' ';
}

// Returns false if a word had to be cut. Blanks may hang over the edge and do not count at a
// line's end. With glyphs 10 wide and a width of 40, "aa bb" breaks at the second b: the first
// line is "aa " with width 20, and both b's are measured again on the next.
bool Paragraph::Wrap(float width, std::vector<Line>& lines) const {
    // A box made to the text's own width must hold it despite rounding.
    constexpr float Tolerance = 0.01f;

    lines.clear();
    bool wordsAreWhole = true;
    Line line;
    Line lastBreak;
    float pen = 0;
    const auto finish = [&](Line finished) {
        lines.push_back(finished);
        line = lastBreak = {finished.end, finished.end, 0};
        pen = 0;
    };

    while (line.end < glyphs.size()) {
        const Glyph& glyph = glyphs[line.end];
        // A line takes at least one glyph, however narrow the width, or the loop would not
        // advance.
        if (!IsBlank(glyph) && pen + glyph.advance > width + Tolerance && line.end > line.begin) {
            const bool canBreak = lastBreak.end > lastBreak.begin;
            wordsAreWhole &= canBreak;
            finish(canBreak ? lastBreak : line);
            continue;
        }

        pen += glyph.advance;
        ++line.end;
        if (!IsBlank(glyph))
            line.width = pen;
        const char32_t character = CharacterOf(glyph);
        if (character == U'\n')
            finish(line);
        else if (line.width > 0 && (IsBlank(glyph) || character == U'-' || character == U'—'))
            lastBreak = line;
    }
    // After a final newline this is an empty line.
    lines.push_back(line);
    return wordsAreWhole;
}

}
