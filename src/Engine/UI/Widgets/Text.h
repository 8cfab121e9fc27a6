#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/UI/Layout/Edges.h"
#include "Engine/UI/Text/Paragraph.h"
#include "Engine/UI/Widgets/Graphic.h"

#include <limits>

namespace Engine {

class Fonts;
class Localization;
struct Font;

/// A wrapped and aligned text, which shrinks when it does not fit its rectangle.
class Text final : public Graphic {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    Text() : Graphic(false) {}
    void Construct(Fonts& fonts, Localization& localization);

    /// With its tags; that of the term while it has one.
    const std::string& GetText() const { return text; }
    /// Drops the term.
    void SetText(const std::string& value);
    /// From now on it shows the term in the selected locale.
    void SetTerm(const LocalizedString& value);

    float FontSize() const { return fontSize; }
    const Edges& Padding() const { return padding; }
    void SetFontSize(float value) { Set(fontSize, value, Change::Layout); }
    void SetAlign(Alignment value) { Set(align, value, Change::Look); }
    /// Empty for the standard typeface.
    void SetFont(Handle<Font> value);

    /// Blanks count, tags do not.
    int CharacterCount();
    /// Characters past this count keep their room but are not drawn.
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int count) { Set(visibleCharacters, count, Change::Look); }

    /// Without wrapping, and with the padding.
    float PreferredWidth();
    float PreferredHeight(float width);

    static void Describe(Type<Text>& type);

    /// Raised when what it shows is replaced, as it is for a term when another locale is selected.
    Event<> OnTextChanged;

private:
    friend class TextInput;

    /// What a text input has it show; while nothing is typed, its own text is the placeholder.
    struct Input {
        std::string typed;
        bool multiline = false;
        std::size_t caret = 0;
        bool showsCaret = false;
    };

    /// Where the lines lie in a rectangle.
    struct Block {
        Rect area;
        float fontSize = 0;
        Vector2 shift;
    };

    float ContentWidth() override { return PreferredWidth(); }
    float ContentHeight(float width) override { return PreferredHeight(width); }
    void Draw(const Painter& painter) override;

    void Replace(const std::string& value);
    void Reshape();
    /// Empty when the font cannot be read.
    const Paragraph& Shaped();
    Paragraph Shape();
    /// False when a word had to be broken.
    bool Wrap(float ems);
    float FitFontSize(Vector2 room);
    Block Arrange(const Rect& rect);
    /// The start of a line's baseline.
    Vector2 LineOrigin(const Block& block, std::size_t line) const;
    void DrawGlyphs(const Painter& painter, const Block& block, bool asShadow);

    void ShowInput(Input value);
    bool ShowsPlaceholder() const { return input && input->typed.empty(); }
    Rect CaretRect(const Block& block) const;
    std::optional<std::size_t> CaretAt(Vector2 screenPoint);

    std::string text;
    LocalizedString term;
    Handle<Font> font;
    float fontSize = 44;
    /// How far it may shrink; 60% unless given.
    std::optional<float> minFontSize;
    /// From baseline to baseline, in font sizes.
    float lineHeight = 1.3f;
    bool bold = false;
    bool wrap = true;
    bool richText = true;
    Alignment align = Alignment::Center;
    Edges padding;
    Color shadowColor;
    int visibleCharacters = AllCharacters;

    Fonts* fonts = nullptr;
    Localization* localization = nullptr;
    Subscription localeChanged;
    std::optional<Input> input;
    std::optional<Paragraph> paragraph;
    float capHeight = 0;
    std::vector<Paragraph::Line> lines;
    std::optional<float> wrappedAt;
    bool wordsAreWhole = true;
    /// The room that the size was last fitted to, and the size asked for, then the size found.
    std::optional<std::pair<Vector3, float>> fitted;
};

}
