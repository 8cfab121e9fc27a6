/*
 * Pins down the conventions of the math helpers: handedness, Euler order and ranges, and rounding
 * at awkward floats.
 */
#include "Engine/Math/Math.h"

#include "support/Matchers.h"

namespace Engine {
namespace {

using Testing::IsAt;
using Testing::IsTurned;

TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Forward, IsAt(1, 0, 0));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Forward, IsAt(0, -1, 0));
    EXPECT_THAT(FromEuler({90, 90, 90}) * Right, IsAt(1, 0, 0));
    EXPECT_THAT(LookRotation({1, -1, 0}), IsTurned(45, 90, 0));
    EXPECT_THAT(LookRotation(Up) * Forward, IsAt(0, 1, 0));
}

TEST(Math, EulerAnglesReadBackWithinOneTurn) {
    EXPECT_THAT(ToEuler(FromEuler({-30, -90, 370})), IsAt(330, 270, 10));
    EXPECT_THAT(ToEuler(FromEuler({0, 360, 0})), IsAt(0, 0, 0));
    EXPECT_THAT(FromEuler(ToEuler(FromEuler({90, 50, 20}))), IsTurned(90, 50, 20));
    // The short way from 350 to 30 degrees is 40 degrees through 0, so halfway is 10, not 190.
    EXPECT_THAT(Slerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.5f), IsTurned(0, 10, 0));
}

TEST(Math, ConversionsAreDefinedForEveryFloat) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(TruncateToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(NAN), 0);
    // In float, -1e-9 + 360 rounds to 360 itself, which lies outside the range.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
}

}
}
