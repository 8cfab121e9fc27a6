/*
 * Shapes a string, fits and wraps it into a rectangle and draws its glyphs, and doubles as the
 * display of a text input with its caret. Each stage caches its result: `Shaped` holds the
 * paragraph, `FitFontSize` the size and `Wrap` the lines, and `Reshape` drops them when the
 * content or font changes. The shared `lines` belong to the last wrap, so callers go through
 * `FitFontSize` or `Arrange` before they read them. Placing glyphs, drawing the caret and finding
 * it from a point all start at `LineOrigin`.
 */
#include "Engine/UI/Widgets/Text.h"

#include "Engine/Container/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Text/Fonts.h"

namespace Engine {

namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr int LargestRaster = 256;
constexpr float ItalicSlant = 0.2f;
constexpr float PlaceholderAlpha = 0.45f;

}

void Text::Construct(Fonts& allFonts, Localization& strings) {
    fonts = &allFonts;
    localization = &strings;
    localeChanged = strings.OnLocaleChanged.Subscribe([this] {
        if (!term.IsEmpty())
            SetTerm(term);
    });
    if (!term.IsEmpty())
        SetTerm(term);
}

void Text::SetText(const std::string& value) {
    // Otherwise the next change of locale would put the old term's text back.
    term = {};
    Replace(value);
}

void Text::SetTerm(const LocalizedString& value) {
    term = value;
    if (localization)
        Replace(localization->Get(term));
}

void Text::Replace(const std::string& value) {
    if (text != value) {
        text = value;
        Reshape();
        OnTextChanged.Raise();
    }
}

void Text::SetFont(Handle<Font> value) {
    font = std::move(value);
    Reshape();
}

void Text::Reshape() {
    paragraph.reset();
    // A new paragraph at the same width would otherwise keep the old one's lines.
    wrappedAt.reset();
    fitted.reset();
    Invalidate(Change::Layout);
}

const Paragraph& Text::Shaped() {
    if (paragraph)
        return *paragraph;
    // The canvas above is injected, and lays itself out, first.
    GetScene().Scope().InjectComponent(*this);

    // A failure leaves an empty paragraph in place, so shaping isn't tried again at each call but
    // only after the next `Reshape`.
    if (!fonts || !Guarded(this, [this] { paragraph = Shape(); }))
        paragraph.emplace();
    return *paragraph;
}

Paragraph Text::Shape() {
    static const Font standard;
    const Font& typeface = font ? *font : standard;
    const IFontFace& regular = fonts->Face(typeface.regular);
    capHeight = regular.CapHeight();

    const TextStyle style{.bold = bold};
    // Typed text is taken plainly even with `richText` on, so tags a player types stay visible
    // characters.
    RichText rich = input && !ShowsPlaceholder() ? RichText::Plain(input->typed, style)
                    : richText                   ? RichText::Parse(text, style)
                                                 : RichText::Plain(text, style);
    return {std::move(rich), regular, fonts->Face(typeface.bold)};
}

int Text::CharacterCount() {
    return Shaped().CharacterCount();
}

bool Text::Wrap(float ems) {
    if (input ? !input->multiline : !wrap)
        ems = Unbounded;
    const Paragraph& shaped = Shaped();
    if (std::exchange(wrappedAt, ems) != ems)
        wordsAreWhole = shaped.Wrap(ems, lines);
    return wordsAreWhole;
}

float Text::PreferredWidth() {
    return Shaped().NaturalWidth() * fontSize + padding.Total().x;
}

float Text::PreferredHeight(float width) {
    const float size = FitFontSize({width - padding.Total().x, Unbounded});
    return static_cast<float>(lines.size()) * lineHeight * size + padding.Total().y;
}

float Text::FitFontSize(Vector2 room) {
    const auto fits = [&](float size) {
        constexpr float Slack = 0.5f;
        // `Wrap` comes first because the other two tests read its lines. The last line counts at
        // most one em: three lines at 1.2 and size 20 need (2 * 1.2 + 1) * 20 = 68.
        return Wrap(room.x / size) &&
               (static_cast<float>(lines.size() - 1) * lineHeight + std::min(lineHeight, 1.0f)) * size <=
                   room.y + Slack &&
               std::ranges::max(lines, {}, &Paragraph::Line::width).width * size <= room.x + Slack;
    };

    // The first call may inject the component and replace its text, which clears `fitted`, so it
    // comes before that is looked at.
    Shaped();
    const Vector3 request(room, fontSize);
    if (!fitted || fitted->first != request) {
        const float smallest = std::max(1.0f, minFontSize.value_or(fontSize * 0.6f));
        float size = std::max(1.0f, fontSize);
        // From 20 it tries 20, 19, 18.05 and so on, down to 12 without a `minFontSize`. The
        // smallest size is taken untested, and an input keeps its size.
        while (!input && size > smallest && !fits(size))
            size = std::max(smallest, size * 0.95f);
        fitted = {request, size};
    }
    // The size may come from the cache or be the untested smallest, so the lines are brought to it
    // here.
    Wrap(room.x / fitted->second);
    return fitted->second;
}

Text::Block Text::Arrange(const Rect& rect) {
    Block block{padding.Inset(rect)};
    block.fontSize = FitFontSize(block.area.Size());
    if (input) {
        // What is typed scrolls to keep the caret in sight.
        const Rect caret = CaretRect(block);
        // The caret was measured with the shift still zero. With an area from 0 to 100 and a caret
        // ending at 108 the text moves by -8; a caret inside gives 0.
        block.shift = glm::max(block.area.min - caret.min, 0.0f) + glm::min(block.area.max - caret.max, 0.0f);
    }
    return block;
}

Vector2 Text::LineOrigin(const Block& block, std::size_t line) const {
    const float step = lineHeight * block.fontSize;
    const Vector2 size(lines[line].width * block.fontSize, step * static_cast<float>(lines.size()));
    // Uses this line's own width but the height of all lines, so each line is aligned by itself
    // across and the block as a whole up and down.
    const Rect placed = Align(block.area, size, ToFraction(align));
    // Capitals sit in the middle of their line.
    const float middle = placed.max.y - step * (static_cast<float>(line) + 0.5f);
    // With size 20, line height 1.2, capitals of 0.7 and the top at 100, the first line's middle
    // is 88 and its baseline 81.
    return Vector2(placed.min.x, middle - capHeight * block.fontSize / 2) + block.shift;
}

void Text::Draw(const Painter& painter) {
    const Block block = Arrange(painter.surface.rect);
    Painter own = painter;
    if (input) {
        own.surface.rect = block.area.Expanded(block.fontSize / 8);
        own.surface.ClipToRect();
        if (input->showsCaret)
            own.Add({.rect = CaretRect(block), .color = GetColor()});
    }
    // The colour's alpha goes in here, and glyphs in that colour are added with alpha 1, so it is
    // not applied twice. The caret above was added before this, with its alpha in its own colour.
    own.surface.tint.a *= GetColor().a * (ShowsPlaceholder() ? PlaceholderAlpha : 1);
    if (shadowColor.a > 0)
        DrawGlyphs(own, block, true);
    DrawGlyphs(own, block, false);
}

void Text::DrawGlyphs(const Painter& painter, const Block& block, bool asShadow) {
    const float wanted = block.fontSize * painter.pixelScale;
    const int raster = std::clamp(RoundToInt(wanted), 4, LargestRaster);
    const glm::mat3x2& transform = painter.surface.transform;
    // Upright and unscaled, the glyphs' pixels lie exactly on the screen's rows.
    const bool isCrisp = painter.pixelOrigin && raster == RoundToInt(wanted) && transform[0] == Vector2(1, 0) &&
                         transform[1] == Vector2(0, 1);
    // At size 20 and scale 1.52 the wanted 30.4 becomes a raster of 30; a crisp texel is then 1 /
    // 1.52, exactly one screen pixel, and not 20 / 30.
    const float texel = isCrisp ? 1 / painter.pixelScale : block.fontSize / static_cast<float>(raster);

    for (std::size_t line = 0; line < lines.size(); ++line) {
        Vector2 pen = LineOrigin(block, line);
        if (asShadow)
            pen.y -= block.fontSize / 16;
        if (isCrisp) {
            const float row = (pen.y + transform[2].y) * painter.pixelScale + painter.pixelOrigin->y;
            pen.y += (std::round(row) - row) * texel;
        }
        for (const Paragraph::Glyph& glyph : paragraph->Glyphs(lines[line])) {
            if (glyph.character >= visibleCharacters)
                return;
            const TextStyle& style = paragraph->StyleOf(glyph);
            const GlyphAtlas::Entry entry = fonts->Atlas().Get(*glyph.face, glyph.id, raster);
            const Vector2 origin = pen + glyph.offset * block.fontSize;
            painter.Add({.rect = entry.box,
                         .transform = {{texel, 0}, {style.italic ? texel * ItalicSlant : 0, texel}, origin},
                         .color = asShadow ? shadowColor : style.color.value_or(GetColor().WithAlpha(1)),
                         .texture = &fonts->Atlas().GetTexture(),
                         .uv = entry.uv});
            pen.x += glyph.advance * block.fontSize;
        }
    }
}

void Text::ShowInput(Input value) {
    if (!input || input->typed != value.typed)
        Reshape();
    else if (input->caret != value.caret || input->showsCaret != value.showsCaret)
        Invalidate(Change::Look);
    input = std::move(value);
}

Rect Text::CaretRect(const Block& block) const {
    const auto isBefore = [&](const Paragraph::Glyph& glyph) { return std::cmp_less(glyph.character, input->caret); };
    // Line ends count glyphs, not characters, so the caret's place is turned into a number of
    // glyphs. With ends at 5 and 9, five passed glyphs put it at the start of the second line.
    const auto passed = static_cast<std::size_t>(std::ranges::count_if(paragraph->Glyphs(), isBefore));
    std::size_t line = 0;
    while (line + 1 < lines.size() && passed >= lines[line].end)
        ++line;

    Vector2 pen = LineOrigin(block, line);
    for (const Paragraph::Glyph& glyph : paragraph->Glyphs(lines[line])) {
        if (isBefore(glyph))
            pen.x += glyph.advance * block.fontSize;
    }
    return {pen + Vector2(0, -0.2f) * block.fontSize, pen + Vector2(0.08f, capHeight + 0.2f) * block.fontSize};
}

std::optional<std::size_t> Text::CaretAt(Vector2 screenPoint) {
    const auto point = FromScreen(screenPoint);
    if (!point || ShowsPlaceholder())
        return std::nullopt;
    const Block block = Arrange(Owner().RequireComponent<RectTransform>().LocalRect());
    std::size_t line = 0;
    while (line + 1 < lines.size() && point->y < LineOrigin(block, line).y - 0.3f * block.fontSize)
        ++line;

    float x = LineOrigin(block, line).x;
    const auto glyphs = paragraph->Glyphs(lines[line]);
    for (const Paragraph::Glyph& glyph : glyphs) {
        // The place after the last glyph of a line is already the next line's start, so a point
        // beyond it gives the place before that glyph.
        const bool endsLine = &glyph == &glyphs.back() && line + 1 < lines.size();
        if (endsLine || point->x < x + glyph.advance * block.fontSize / 2)
            return glyph.character;
        x += glyph.advance * block.fontSize;
    }
    return paragraph->CharacterCount();
}

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("term", &Text::term)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("minFontSize", &Text::minFontSize)
        .Field("lineHeight", &Text::lineHeight)
        .Field("bold", &Text::bold)
        .Field("wrap", &Text::wrap)
        .Field("richText", &Text::richText)
        .Field("align", &Text::align)
        .Field("padding", &Text::padding)
        .Field("shadowColor", &Text::shadowColor)
        .Method("SetText", &Text::SetText);
}

}
