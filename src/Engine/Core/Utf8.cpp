/*
 * Converts between UTF-8 and code points. Decoding and length counting share TakeCharacter, which
 * takes at least one byte per call, so their loops end on any input.
 */
#include "Engine/Core/Utf8.h"

namespace Engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading ones give the sequence length: 0xE2 has three, so two bytes follow. A stray
    // continuation byte has one, which gives 0.
    const auto trailing = static_cast<std::size_t>(std::countl_one(lead) - 1);
    // On failure only the first byte is consumed, so the next ones are tried as starts of their
    // own.
    if (trailing < 1 || trailing > 3 || trailing > text.size())
        return Replacement;
    char32_t character = lead & (0x3F >> trailing);
    for (const char byte : text.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (byte & 0x3F);
    }

    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (0xC0 0x80 would decode to 0), surrogates and values past U+10FFFF.
    if (character < smallest[trailing] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return Replacement;
    text.remove_prefix(trailing);
    return character;
}

}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        // U+20AC passes two of the three limits, so two bytes trail: 0xE2 0x82 0xAC.
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(leads[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty())
        length += TakeCharacter(text) >= 0x10000 ? 2 : 1;
    return length;
}

}
