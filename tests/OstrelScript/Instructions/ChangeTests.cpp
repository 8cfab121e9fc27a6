/*
 * Pins down what Changed returns for ints, floats, vectors and bools, calling it directly with no
 * script or level around it. The integer results are fixed even where plain C++ arithmetic would
 * be undefined, so overflow wraps and a zero divisor still yields a value.
 */
#include "OstrelScript/Instructions/ChangeValue/Change.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Enum.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace OstrelScript::Instructions::ChangeValue {
namespace {

using enum ChangeType;
using Engine::Vector3;

// IncMod adds one before it takes the remainder, and a zero modulus leaves the remainder out, so 7
// becomes 8. The remainder keeps its sign: INT_MAX wraps to INT_MIN, which leaves -2 for a modulus
// of 3.
TEST(Change, IntegersWrapAndSurviveEveryDivisor) {
    const struct {
        ChangeType change;
        int v, a, result;
    } cases[] = {
        {IncMod, 3, 4, 0},
        {DecMod, 0, 4, 3},
        {DecMod, 3, 4, 2},
        {Div, 7, -2, -3},
        {Mod, -7, 3, -1},
        {Div, 7, 0, 0},
        {Mod, 7, 0, 7},
        {IncMod, 7, 0, 8},
        {DecMod, 7, 0, 6},
        {Div, INT_MIN, -1, INT_MIN},
        {Mod, INT_MIN, -1, 0},
        {Inc, INT_MAX, 0, INT_MIN},
        {Dec, INT_MIN, 0, INT_MAX},
        {Add, INT_MAX, 2, INT_MIN + 1},
        {Sub, INT_MIN, 1, INT_MAX},
        {Mul, INT_MAX, 2, -2},
        {IncMod, INT_MAX, 3, -2},
    };
    for (const auto& [change, v, a, result] : cases)
        EXPECT_EQ(Changed(change, v, a), result) << Engine::EnumName(change) << ' ' << v << ' ' << a;
    EXPECT_THROW(Changed(static_cast<ChangeType>(10), 1, 1), Engine::Error);
}

TEST(Change, FloatsWrapDownwardsButVectorsDoNot) {
    EXPECT_EQ(Changed(IncMod, 3.5f, 4.0f), 0.5f);
    EXPECT_EQ(Changed(DecMod, 0.0f, 4.0f), 3);
    EXPECT_EQ(Changed(Div, 1.0f, 0.0f), INFINITY);
    EXPECT_EQ(Changed(DecMod, Vector3(0, 1, 2), Vector3(4)), Vector3(-1, 0, 1));
    EXPECT_EQ(Changed(Mul, Vector3(1, 2, 3), Vector3(2, 0, -1)), Vector3(2, 0, -3));
}

TEST(Change, BoolsHaveTheirOwnArithmetic) {
    // The results for (false, false), (false, true), (true, false) and (true, true).
    const std::pair<ChangeType, std::string> cases[] = {{Add, "0111"}, {Sub, "1011"}, {Mul, "0001"}, {DecMod, "1100"}};
    for (const auto& [change, expected] : cases) {
        std::string results;
        // Counts through the operand pairs in the table's order: 2 stands for (true, false), which
        // is the third digit, so Sub gives '1' there.
        for (int bits = 0; bits < 4; ++bits)
            results += Changed(change, bits >= 2, bits % 2 == 1) ? '1' : '0';
        EXPECT_EQ(results, expected) << Engine::EnumName(change);
    }
    EXPECT_THROW(Changed(Div, true, true), Engine::Error);
}

}
}
