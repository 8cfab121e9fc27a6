/*
 * Holds every easing curve to fixed values, so a changed formula or a swapped enum entry shows up.
 * SetEasing turns an EasingType into a callable curve, and the tests sample that curve at its
 * ends, at one point in each half, and around the cut of the truncated ones.
 */
#include "OstrelScript/Easing.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Enum.h"

#include <gtest/gtest.h>

namespace OstrelScript {
namespace {

using enum EasingType;

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    // The loop depends on the enum running from 0 without gaps and on ExpTruncInOut staying last;
    // a curve added behind it would go unchecked.
    for (int number = 0; number <= static_cast<int>(ExpTruncInOut); ++number) {
        const auto type = static_cast<EasingType>(number);
        // ElasticInOut does not quite meet its ends: it starts about half of 2^-10 below 0 and
        // finishes as far above 1.
        const float miss = type == ElasticInOut ? 0.000488f : 0;
        EXPECT_NEAR(Easing::SetEasing(type)(0), -miss, 1e-6) << Engine::EnumName(type);
        EXPECT_NEAR(Easing::SetEasing(type)(1), 1 + miss, 1e-6) << Engine::EnumName(type);
    }
}

TEST(Easing, EachTypeSelectsItsCurve) {
    const struct {
        EasingType type;
        float early;
        float late;
    } cases[] = {
        {Linear, 0.28000f, 0.77000f},           {QuadIn, 0.07840f, 0.59290f},
        {QuadOut, 0.48160f, 0.94710f},          {QuadInOut, 0.15680f, 0.89420f},
        {CubicIn, 0.02195f, 0.45653f},          {CubicOut, 0.62675f, 0.98783f},
        {CubicInOut, 0.08781f, 0.95133f},       {QuarticIn, 0.00615f, 0.35153f},
        {QuarticOut, 0.73126f, 0.99720f},       {QuarticInOut, 0.04917f, 0.97761f},
        {QuinticIn, 0.00172f, 0.27068f},        {QuinticOut, 0.80651f, 0.99936f},
        {QuinticInOut, 0.02754f, 0.98970f},     {SinusoidalIn, 0.09517f, 0.64653f},
        {SinusoidalOut, 0.42578f, 0.93544f},    {SinusoidalInOut, 0.18129f, 0.87506f},
        {ExponentialIn, 0.00680f, 0.20306f},    {ExponentialOut, 0.85641f, 0.99519f},
        {ExponentialInOut, 0.02368f, 0.98816f}, {CircularIn, 0.04000f, 0.36196f},
        {CircularOut, 0.69397f, 0.97319f},      {CircularInOut, 0.08575f, 0.94396f},
        {ElasticIn, 0.00210f, -0.18093f},       {ElasticOut, 1.04437f, 0.99572f},
        {ElasticInOut, 0.01916f, 1.00696f},     {BackIn, -0.07410f, 0.22449f},
        {BackOut, 0.87374f, 1.05714f},          {BackInOut, -0.09122f, 1.09958f},
        {BounceIn, 0.01960f, 0.59994f},         {BounceOut, 0.59290f, 0.95506f},
        {BounceInOut, 0.08295f, 0.87511f},      {ExpTruncOut, 0.85641f, 1.00000f},
        {ExpTruncInOut, 0.02368f, 1.00000f},
    };
    // The samples lie on either side of 0.5, so both branches of the InOut curves are reached. For
    // the quadratic ones, 0.28 gives 0.28^2 = 0.0784 in, 1 - 0.72^2 = 0.4816 out and 2 * 0.0784 =
    // 0.1568 in-out. Elastic and Back curves leave the range 0 to 1 on the way.
    for (const auto& [type, early, late] : cases) {
        EXPECT_NEAR(Easing::SetEasing(type)(0.28f), early, 1e-5) << Engine::EnumName(type);
        EXPECT_NEAR(Easing::SetEasing(type)(0.77f), late, 1e-5) << Engine::EnumName(type);
    }
}

TEST(Easing, TruncatedCurvesJumpOnlyPastTheCut) {
    // At 0.67 the curve is still exponential: 1 - 2^-6.7 = 0.9904. Just past it the result is
    // exactly 1, a jump of about 0.01.
    EXPECT_NEAR(Easing::ExpTrunc::Out(0.67f), 0.9904f, 1e-4);
    EXPECT_NEAR(Easing::ExpTrunc::InOut(0.67f), 0.9526f, 1e-4);
    EXPECT_EQ(Easing::ExpTrunc::Out(0.671f), 1);
}

TEST(Easing, RefusesNumbersThatNameNoCurve) {
    // 33 is one past the last curve. Both ends are tried because a check of the upper bound alone
    // would let -1 through.
    EXPECT_THROW(Easing::SetEasing(static_cast<EasingType>(33)), Engine::Error);
    EXPECT_THROW(Easing::SetEasing(static_cast<EasingType>(-1)), Engine::Error);
}

}
}
