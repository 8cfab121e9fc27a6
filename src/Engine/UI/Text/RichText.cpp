/*
 * Turns UTF-8 text into characters with a style each, either as it stands or with its tags read.
 * The parser cuts the text at angle brackets: a piece that proves to be a tag changes the set of
 * open tags, and any other piece is appended in the style that those tags give over the base
 * style. Both ways in add through the same helper, which keeps the two arrays equally long.
 */
#include "Engine/UI/Text/RichText.h"

#include "Engine/Core/Utf8.h"

namespace Engine {

namespace {

std::optional<Color> ReadColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"white", "#ffffff"}, {"black", "#000000"}, {"grey", "#808080"},   {"red", "#ff0000"},
        {"green", "#00a000"}, {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"}};
    for (const auto& [name, hex] : names) {
        if (name == text)
            return Color::FromHex(hex);
    }
    return Color::FromHex(text);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// False when it is no tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view colorPrefix = "color=";
        if (tag == "b" || tag == "/b") {
            // Counted, so nested tags need as many closings; the floor of zero keeps a stray
            // closing tag from cancelling a later opening one.
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
        } else if (tag == "i" || tag == "/i") {
            italic = std::max(0, italic + (tag == "i" ? 1 : -1));
        } else if (tag == "/color") {
            if (!colors.empty())
                colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(colorPrefix) ? ReadColor(tag.substr(colorPrefix.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            // A colour that can't be read also ends here, so its tag shows as text.
            return false;
        }
        return true;
    }

    TextStyle Over(const TextStyle& base) const {
        return {colors.empty() ? base.color : colors.back(), base.bold || bold > 0, base.italic || italic > 0};
    }

private:
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
};

void Append(RichText& rich, std::string_view text, const TextStyle& style) {
    rich.characters += DecodeUtf8(text);
    rich.styles.resize(rich.characters.size(), style);
}

}

RichText RichText::Plain(std::string_view text, const TextStyle& style) {
    RichText rich;
    Append(rich, text, style);
    return rich;
}

RichText RichText::Parse(std::string_view text, const TextStyle& style) {
    RichText rich;
    OpenTags tags;
    while (!text.empty()) {
        // The search skips the first character, so each round takes at least one away. An opening
        // bracket followed by a second one becomes text, and the second may still start a tag.
        const std::size_t next = text.find_first_of("<>", 1);
        if (text.front() == '<' && next != text.npos && text[next] == '>' && tags.Apply(text.substr(1, next - 1))) {
            text.remove_prefix(next + 1);
        } else {
            const std::string_view run = text.substr(0, next);
            Append(rich, run, tags.Over(style));
            text.remove_prefix(run.size());
        }
    }
    return rich;
}

}
