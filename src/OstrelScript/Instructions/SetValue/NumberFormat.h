#pragma once

#include <string>
#include <string_view>

namespace OstrelScript::Instructions::SetValue {

struct NumberStyle {
    /// As the device's language settings have it.
    static NumberStyle OfDevice();

    char decimalSeparator = '.';
    char groupSeparator = ',';
};

/// Writes a number by a pattern such as "0.00", "#,##0" or "0.# kg".
///
/// `0` is a digit that is always written and `#` one that is written when it matters. A `,` between whole digits
/// groups them in threes, a `%` multiplies by a hundred, and other text stays where it is. Halves round away from
/// zero. "D3", "F2" and "N2" are short for "000", "0.00" and "#,##0.00". No pattern gives the shortest exact form.
std::string FormatNumber(int value, std::string_view pattern, NumberStyle style = {});
std::string FormatNumber(float value, std::string_view pattern, NumberStyle style = {});

}
