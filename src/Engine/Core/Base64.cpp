/*
 * Converts bytes to Base64 and back through a bit buffer: new bits are shifted in at the low end,
 * and `count` tells how many of the lowest are still to be written out.
 */
#include "Engine/Core/Base64.h"

#include "Engine/Core/Error.h"

namespace Engine {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6)
            text += Alphabet[bits >> (count - 6) & 63];
    }
    // Leftover bits are filled up with zeros on the right: "M" (0x4D) gives T, its last two bits
    // give Q, and padding makes "TQ==".
    if (count > 0)
        text += Alphabet[bits << (6 - count) & 63];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::string DecodeBase64(std::string_view text) {
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // At most two `=` in a multiple of four leave the last group at least two digits, enough for
    // one byte.
    if (text.size() % 4 != 0 || text.size() - digits.size() > 2 ||
        digits.find_first_not_of(Alphabet) != std::string_view::npos)
        throw Error("The text is not valid Base64");

    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : digits) {
        bits = bits << 6 | static_cast<unsigned>(Alphabet.find(digit));
        for (count += 6; count >= 8; count -= 8)
            bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

}
