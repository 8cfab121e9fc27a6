#include "OstrelScript/Instructions/SetValue/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <locale>

namespace OstrelScript::Instructions::SetValue {

namespace {

constexpr std::string_view Placeholders = "0#";
constexpr std::size_t None = std::string_view::npos;

/// The decimal digits of a magnitude. Rounding these, not the binary number, makes 2.675 the half that it looks like.
struct Digits {
    explicit Digits(std::string_view text) : whole(text.substr(0, text.find('.'))) {
        if (whole.size() < text.size())
            fraction = text.substr(whole.size() + 1);
    }

    /// Moves the point `shift` places to the right, and leaves `places` digits after it and no zero in front.
    void Round(std::size_t shift, std::size_t places) {
        fraction.resize(shift + places + 1, '0');
        std::string all = '0' + whole + fraction;
        bool carry = all.back() >= '5';
        all.pop_back();
        for (auto digit = all.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        fraction = all.substr(all.size() - places);
        whole = all.substr(0, all.size() - places);
        whole.erase(0, whole.find_first_not_of('0'));
    }

    bool IsZero() const { return whole.empty() && fraction.find_first_not_of('0') == None; }

    std::string whole;
    std::string fraction;
};

std::size_t CountPlaceholders(std::string_view pattern) {
    return static_cast<std::size_t>(std::ranges::count(pattern, '0') + std::ranges::count(pattern, '#'));
}

/// Spells out a one-letter pattern; any other comes back as it is.
std::string Expand(std::string_view pattern) {
    const std::string_view number = pattern.substr(1);
    if (number.size() > 2 || number.find_first_not_of("0123456789") != None)
        return std::string(pattern);
    const auto zeros = [number](std::size_t count) {
        std::from_chars(number.data(), number.data() + number.size(), count);
        return std::string(count, '0');
    };
    switch (std::toupper(static_cast<unsigned char>(pattern.front()))) {
    case 'D':
        return zeros(1).empty() ? "0" : zeros(1);
    case 'F':
        return "0." + zeros(2);
    case 'N':
        return "#,##0." + zeros(2);
    default:
        return std::string(pattern);
    }
}

std::string WriteWhole(std::string digits, std::string_view pattern, bool hasFraction, char groupSeparator) {
    const std::size_t first = pattern.find_first_of(Placeholders);
    if (first == None)
        return std::string(pattern) + (hasFraction ? digits : "");

    const std::size_t last = pattern.find_last_of(Placeholders);
    const bool isGrouped = pattern.find(',', first) < last;
    const std::size_t required = CountPlaceholders(pattern.substr(std::min(pattern.find('0'), pattern.size())));
    digits.insert(0, required - std::min(required, digits.size()), '0');

    // From the right, so that the leftmost placeholder can take all the digits that are left.
    std::string text;
    std::size_t written = 0;
    for (std::size_t i = pattern.size(); i-- > 0;) {
        if (Placeholders.find(pattern[i]) == None) {
            if (pattern[i] != ',' || i < first || i > last)
                text += pattern[i];
            continue;
        }
        for (const std::size_t end = i == first ? digits.size() : std::min(written + 1, digits.size());
             written < end;) {
            if (isGrouped && written > 0 && written % 3 == 0)
                text += groupSeparator;
            text += digits[digits.size() - ++written];
        }
    }
    return {text.rbegin(), text.rend()};
}

std::string WriteFraction(std::string digits, std::string_view pattern, char decimalSeparator) {
    const std::size_t lastZero = pattern.rfind('0');
    const std::size_t required = lastZero == None ? 0 : CountPlaceholders(pattern.substr(0, lastZero + 1));
    while (digits.size() > required && digits.back() == '0')
        digits.pop_back();

    std::string text(digits.empty() ? 0 : 1, decimalSeparator);
    std::size_t written = 0;
    for (const char letter : pattern) {
        if (Placeholders.find(letter) == None)
            text += letter;
        else if (written < digits.size())
            text += digits[written++];
    }
    return text;
}

/// `plain` is the number without an exponent.
std::string Format(std::string plain, std::string_view shortPattern, NumberStyle style) {
    if (shortPattern.empty()) {
        std::ranges::replace(plain, '.', style.decimalSeparator);
        return plain;
    }
    const std::string pattern = Expand(shortPattern);
    const std::string wholePattern = pattern.substr(0, pattern.find('.'));
    const std::string fractionPattern = pattern.substr(std::min(wholePattern.size() + 1, pattern.size()));
    const std::size_t places = CountPlaceholders(fractionPattern);

    const bool isNegative = plain.front() == '-';
    Digits digits(std::string_view(plain).substr(isNegative));
    digits.Round(pattern.find('%') == None ? 0 : 2, places);
    return (isNegative && !digits.IsZero() ? "-" : "") +
           WriteWhole(digits.whole, wholePattern, places > 0, style.groupSeparator) +
           WriteFraction(digits.fraction, fractionPattern, style.decimalSeparator);
}

}

NumberStyle NumberStyle::OfDevice() {
    try {
        const std::locale device("");
        const auto& marks = std::use_facet<std::numpunct<char>>(device);
        return {marks.decimal_point(), marks.thousands_sep()};
    } catch (const std::runtime_error&) {
        // The settings name a language that is not installed.
        return {};
    }
}

std::string FormatNumber(int value, std::string_view pattern, NumberStyle style) {
    return Format(std::to_string(value), pattern, style);
}

std::string FormatNumber(float value, std::string_view pattern, NumberStyle style) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> plain{};
    std::to_chars(plain.data(), &plain.back(), value + 0.0f, std::chars_format::fixed);
    return Format(plain.data(), pattern, style);
}

}
