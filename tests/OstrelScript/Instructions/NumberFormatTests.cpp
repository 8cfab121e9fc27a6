/*
 * Feeds numbers, patterns and separator styles to FormatNumber and compares the whole returned
 * text.
 */
#include "OstrelScript/Instructions/SetValue/NumberFormat.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace OstrelScript::Instructions::SetValue {
namespace {

TEST(NumberFormat, FollowsThePattern) {
    // Rounding goes by the decimal digits as written: -2.675f is stored as about -2.67499995 and
    // still gives -2.68. A value that rounds to zero, such as -0.001, loses its minus sign.
    const struct {
        float value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {3.14159f, "0.00", "3.14"}, {3.14159f, "0", "3"},       {0.1f, "", "0.1"},
        {2.5f, "0", "3"},           {-2.675f, "0.00", "-2.68"}, {99.996f, "0.00", "100.00"},
        {-0.001f, "0.00", "0.00"},  {0.5f, "#.##", ".5"},       {2, "0.##", "2"},
        {12.5f, ".0", "12.5"},      {7, "000", "007"},          {1.5f, "0.0# kg", "1.5 kg"},
        {905, "00:00", "09:05"},    {0.256f, "0.0%", "25.6%"},  {1234567, "#,##0", "1,234,567"},
        {1234.5f, "N", "1,234.50"}, {1.26f, "F1", "1.3"},       {4, "D2", "04"},
        {NAN, "0.0", "NaN"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(NumberFormat, KeepsEveryDigitOfAnInteger) {
    EXPECT_EQ(FormatNumber(-5, ""), "-5");
    // As a float this number would become -2147483648, so an integer must keep its own path to the
    // text.
    EXPECT_EQ(FormatNumber(INT_MIN + 1, "00"), "-2147483647");
}

TEST(NumberFormat, UsesTheSeparatorsOfTheStyle) {
    EXPECT_EQ(FormatNumber(1234.5f, "N1", {',', '.'}), "1.234,5");
    EXPECT_EQ(FormatNumber(1234.5f, "", {',', '.'}), "1234,5");
}

}
}
