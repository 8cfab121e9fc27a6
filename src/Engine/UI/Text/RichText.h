#pragma once

#include "Engine/Math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextStyle {
    /// None means the colour of the whole text.
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
};

/// Characters, each with its style.
struct RichText {
    std::u32string characters;
    std::vector<TextStyle> styles;

    static RichText Plain(std::string_view text, const TextStyle& style);
    /// Reads <b>, <i> and <color=...> with their closing tags; anything else in angle brackets is text.
    static RichText Parse(std::string_view text, const TextStyle& style);
};

}
