/*
 * Checks text on its way from bytes to vertices: decoding, tags, wrapping, the packing of glyphs
 * and at last the widget in a scene. Wrapping and packing use a face whose glyphs are filled
 * squares, which makes the expected widths whole numbers. The widget tests load a canvas named
 * Screen with one child named Label, then look at the vertices that the canvas draws and at the
 * size of the label's rectangle.
 */
#include "Engine/Core/Utf8.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Text/GlyphAtlas.h"
#include "Engine/UI/Widgets/Text.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Every character is one em square.
class SquareFace final : public IFontFace {
    float CapHeight() const override { return 1; }
    // The character's own code serves as the glyph, and each one advances by 1, so the width of a
    // line equals its number of characters.
    void Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const override {
        for (std::size_t i = 0; i < text.size(); ++i)
            glyphs.push_back({text[i], static_cast<int>(i), 1});
    }
    GlyphBitmap Rasterise(std::uint32_t, int side) const override {
        return {side, side, 0, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side), 255)};
    }
};

TEST(Utf8, ReplacesWhatIsInvalid) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aя€😀")), "aя€😀");
    // The first three characters take one UTF-16 unit each and the emoji takes a surrogate pair: 3
    // + 2 = 5.
    EXPECT_EQ(Utf16Length("aя€😀"), 5);
    // Each bad byte is replaced by itself: one before the z, then two of an overlong form, three
    // of an encoded surrogate and two of a sequence cut short, which makes the 7.
    EXPECT_EQ(DecodeUtf8("\x80z\xC0\xAF\xED\xA0\x80\xE2\x82"), U"\uFFFDz" + std::u32string(7, U'\uFFFD'));
}

TEST(RichText, ReadsNestedTagsAndKeepsOtherBrackets) {
    const RichText rich = RichText::Parse("<color=red>a<b>b<color=#00ff00>c</color>d</b></color>e<3 <x></b><", {});

    // The second closing b has nothing to close and still vanishes, while brackets that form no
    // known tag stay as text.
    EXPECT_EQ(rich.characters, U"abcde<3 <x><");
    EXPECT_FALSE(rich.styles[0].bold);
    EXPECT_EQ(rich.styles[2].color, (Color{0, 1, 0, 1}));
    // Closing the inner colour brings back the outer red for the d, which is still bold.
    EXPECT_EQ(rich.styles[3].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(rich.styles[3].bold);
    EXPECT_FALSE(rich.styles[4].color);
}

TEST(Paragraph, Wraps) {
    // Each case holds a text, the width to wrap to and the widths of the lines. Spaces at a break
    // do not count, a hyphen stays on its line, a word that is too long is split, a final newline
    // opens an empty line, and even a negative width leaves one character per line.
    const std::tuple<const char*, float, std::vector<float>> cases[] = {
        {"", 5, {0}},         {"aa bb cc", 5, {5, 2}}, {"aa   bb", 3, {2, 2}},   {"a\n\nb\n", 9, {1, 0, 1, 0}},
        {"aa-bb", 4, {3, 2}}, {"abcde", 2, {2, 2, 1}}, {"a bcde", 3, {1, 3, 1}}, {"ab", -1, {1, 1}}};
    const SquareFace face;
    for (const auto& [text, width, expected] : cases) {
        std::vector<Paragraph::Line> lines;
        Paragraph(RichText::Plain(text, {}), face, face).Wrap(width, lines);
        std::vector<float> widths;
        for (const auto& line : lines)
            widths.push_back(line.width);
        EXPECT_EQ(widths, expected) << text;
    }
}

TEST(GlyphAtlas, GrowsWhenFullAndSaysSo) {
    const SquareFace face;
    GlyphAtlas atlas;
    const Rect first = atlas.Get(face, 0, 200).uv;
    const int generation = atlas.Generation(), side = atlas.GetTexture().Width();
    EXPECT_TRUE(first.Intersection(atlas.Get(face, 1, 200).uv).IsEmpty());
    EXPECT_EQ(atlas.Get(face, 0, 200).uv, first);

    for (std::uint32_t glyph = 2; glyph < 10; ++glyph)
        atlas.Get(face, glyph, 200);
    // Ten glyphs at 200 no longer fit the first texture. The generation must rise along with the
    // width, as it tells that the atlas has changed.
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_GT(atlas.GetTexture().Width(), side);
}

class TextWidget : public testing::Test, public Testing::TestWorld {
protected:
    // Both arguments are JSON fields without their outer braces; the doubled braces are what fmt
    // needs to print single ones.
    Text& Show(std::string_view rect, std::string_view text) {
        Load(fmt::format(R"([ {{ "name": "Screen", "components": [ {{ "$type": "Canvas" }} ], "children": [
            {{ "name": "Label", "components": [ {{ "$type": "Rect", {} }}, {{ "$type": "Text", {} }} ] }} ] }} ])",
                         rect, text));
        return Get<Text>("Label");
    }

    std::span<const DrawList::Vertex> Drawn() { return Get<Canvas>("Screen").Drawing().Vertices(); }
    Vector2 Size() { return Get<RectTransform>("Label").Size(); }
};

TEST_F(TextWidget, TypesOutWithoutMoving) {
    Text& text = Show(R"("anchor": "Center")", R"("text": "<b>fi</b> ж")");
    EXPECT_EQ(text.CharacterCount(), 4);
    EXPECT_FLOAT_EQ(Size().x, text.PreferredWidth());
    const std::size_t whole = Drawn().size();
    const Vector2 start = Drawn().front().position;

    text.SetVisibleCharacters(1);
    // Four characters are counted, but the space draws nothing, so one visible letter is a third
    // of the vertices. It stays where the whole text put it, although the label is centred.
    EXPECT_EQ(Drawn().size(), whole / 3);
    EXPECT_EQ(Drawn().front().position, start);
    text.SetVisibleCharacters(-1);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(TextWidget, GrowsDownwardsOrElseShrinksToFit) {
    Show(R"("size": [400, 0])", R"("text": "The drawer is locked from within")");
    // With a height of 0 the label takes its height from the text: 2 * 44 * 1.3 = 114.4.
    EXPECT_FLOAT_EQ(Size().y, 2 * 44 * 1.3f);

    Get<RectTransform>("Label").SetSize({500, 50});
    // The rectangle reaches 250 to each side and 25 up and down; the bounds allow 4 more at the
    // sides and nothing in height.
    for (const auto& vertex : Drawn())
        ASSERT_TRUE((Rect{{-254, -25}, {254, 25}}).Contains(vertex.position));
}

TEST_F(TextWidget, FollowsTheLocaleUntilItIsGivenAText) {
    AddContent("strings/en/test.json", R"({ "key": "Key" })");
    AddContent("strings/ru-RU/test.json", R"({ "key": "Ключ" })");
    Text& text = Show(R"("anchor": "Center")", R"("term": "test/key")");
    const float englishWidth = Size().x;

    Resolve<Localization>().SelectLocale("ru-RU");
    EXPECT_EQ(text.GetText(), "Ключ");
    EXPECT_GT(Size().x, englishWidth);
    // A text set by hand cuts the tie to the term, so the next change of locale must leave it
    // alone.
    text.SetText("7");
    Resolve<Localization>().SelectLocale("en");
    EXPECT_EQ(text.GetText(), "7");
}

TEST_F(TextWidget, NamesABadFontOnce) {
    AddContent("fonts/torn.ttf", "not a font");
    for (const std::string file : {"fonts/torn.ttf", "fonts/absent.ttf"}) {
        Show(R"("size": 300)", fmt::format(R"("text": "a", "font": {{ "regular": "{}" }})", file));
        EXPECT_TRUE(Drawn().empty());
        // Further frames would show an error that is logged again on each of them.
        Step(2);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
    }
}

}
}
