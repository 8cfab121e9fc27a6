/*
 * Implements the easing curves and the table that turns an EasingType into a function pointer.
 * Most families define In directly and get Out by mirroring it, while InOut runs a half-size In up
 * to k = 0.5 and a half-size Out from there on. The functions keep no state, so a pointer from
 * SetEasing can be stored and shared freely.
 */
#include "OstrelScript/Easing.h"

#include "Engine/Core/Error.h"

#include <array>
#include <cmath>
#include <numbers>

namespace OstrelScript::Easing {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TruncationPoint = 0.67f;
/// Gives an overshoot of a tenth.
constexpr float Overshoot = 1.70158f;
// InOut draws the curve at half size, which would halve the overshoot too; this larger value dips
// by about 0.2 before halving, so a tenth remains.
constexpr float InOutOvershoot = 2.5949094f;

// Needs k within [-1, 1]; outside it the root is of a negative number and the result is NaN.
float Arc(float k) {
    return std::sqrt(1 - k * k);
}

// A sine with a period of 0.4, shifted by 0.1 so that it is -1 at k = 0. That lets Elastic::Out
// start from 1 - 1 = 0.
float Oscillation(float k) {
    return std::sin((k - 0.1f) * (2 * Pi) / 0.4f);
}

// Negative until k reaches overshoot / (overshoot + 1), about 0.63 for Overshoot, then climbs to 1
// at k = 1.
float PullBack(float k, float overshoot) {
    return k * k * ((overshoot + 1) * k - overshoot);
}

}

EasingFunction SetEasing(EasingType easingType) {
    // clang-format off
    static constexpr std::array curves{
        Linear,
        Quadratic::In, Quadratic::Out, Quadratic::InOut,
        Cubic::In, Cubic::Out, Cubic::InOut,
        Quartic::In, Quartic::Out, Quartic::InOut,
        Quintic::In, Quintic::Out, Quintic::InOut,
        Sinusoidal::In, Sinusoidal::Out, Sinusoidal::InOut,
        Exponential::In, Exponential::Out, Exponential::InOut,
        Circular::In, Circular::Out, Circular::InOut,
        Elastic::In, Elastic::Out, Elastic::InOut,
        Back::In, Back::Out, Back::InOut,
        Bounce::In, Bounce::Out, Bounce::InOut,
        ExpTrunc::Out, ExpTrunc::InOut,
    };
    // clang-format on
    static_assert(curves.size() == static_cast<std::size_t>(EasingType::ExpTruncInOut) + 1);
    // The enum's number is the index, so QuadOut, 2, picks Quadratic::Out. The assertion above
    // checks the length alone; the order has to be kept by hand.
    return Engine::At(curves, static_cast<int>(easingType), "easingType");
}

float Linear(float k) {
    return k;
}

float Quadratic::In(float k) {
    return k * k;
}

float Quadratic::Out(float k) {
    return k * (2 - k);
}

float Quadratic::InOut(float k) {
    const float m = 2 * k - 1;
    return 2 * k < 1 ? 0.5f * In(2 * k) : -0.5f * (m * (m - 2) - 1);
}

float Quadratic::Bezier(float k, float c) {
    // With c = 0 this equals In, with c = 0.5 it is linear and with c = 1 it equals Out.
    return k * k + 2 * c * k * (1 - k);
}

float Cubic::In(float k) {
    return k * k * k;
}

float Cubic::Out(float k) {
    return In(k - 1) + 1;
}

float Cubic::InOut(float k) {
    return 2 * k < 1 ? 0.5f * In(2 * k) : 0.5f * (In(2 * k - 2) + 2);
}

float Quartic::In(float k) {
    return k * k * k * k;
}

float Quartic::Out(float k) {
    // An even power of the negative k - 1 is positive, so it is subtracted here, where the cubic
    // and quintic curves add theirs.
    return 1 - In(k - 1);
}

float Quartic::InOut(float k) {
    return 2 * k < 1 ? 0.5f * In(2 * k) : -0.5f * (In(2 * k - 2) - 2);
}

float Quintic::In(float k) {
    return k * k * k * k * k;
}

float Quintic::Out(float k) {
    return In(k - 1) + 1;
}

float Quintic::InOut(float k) {
    return 2 * k < 1 ? 0.5f * In(2 * k) : 0.5f * (In(2 * k - 2) + 2);
}

float Sinusoidal::In(float k) {
    return 1 - std::cos(k * Pi * 0.5f);
}

float Sinusoidal::Out(float k) {
    return std::sin(k * Pi * 0.5f);
}

float Sinusoidal::InOut(float k) {
    return 0.5f * (1 - std::cos(k * Pi));
}

float Exponential::In(float k) {
    // Without the exact test the curve would start at 2^-10, about 0.001, instead of 0.
    return k == 0 ? 0 : std::exp2(10 * (k - 1));
}

float Exponential::Out(float k) {
    return k == 1 ? 1 : 1 - std::exp2(-10 * k);
}

float Exponential::InOut(float k) {
    if (k == 0 || k == 1)
        return k;
    const float m = 2 * k - 1;
    return 2 * k < 1 ? 0.5f * std::exp2(10 * m) : 0.5f * (2 - std::exp2(-10 * m));
}

float ExpTrunc::In(float k) {
    return Exponential::In(k);
}

float ExpTrunc::Out(float k) {
    // At k = 0.67 the exponential has reached about 0.99, so the cut is a small step up to 1.
    return k > TruncationPoint ? 1 : Exponential::Out(k);
}

float ExpTrunc::InOut(float k) {
    return k > TruncationPoint ? 1 : Exponential::InOut(k);
}

float Circular::In(float k) {
    return 1 - Arc(k);
}

float Circular::Out(float k) {
    return Arc(k - 1);
}

float Circular::InOut(float k) {
    return 2 * k < 1 ? -0.5f * (Arc(2 * k) - 1) : 0.5f * (Arc(2 * k - 2) + 1);
}

float Elastic::In(float k) {
    return k == 0 || k == 1 ? k : -std::exp2(10 * (k - 1)) * Oscillation(k - 1);
}

float Elastic::Out(float k) {
    return k == 0 || k == 1 ? k : std::exp2(-10 * k) * Oscillation(k) + 1;
}

float Elastic::InOut(float k) {
    const float m = 2 * k - 1;
    return 2 * k < 1 ? -0.5f * std::exp2(10 * m) * Oscillation(m) : 0.5f * std::exp2(-10 * m) * Oscillation(m) + 1;
}

float Back::In(float k) {
    return PullBack(k, Overshoot);
}

float Back::Out(float k) {
    return 1 - PullBack(1 - k, Overshoot);
}

float Back::InOut(float k) {
    return 2 * k < 1 ? 0.5f * PullBack(2 * k, InOutOvershoot) : 0.5f * (2 - PullBack(2 - 2 * k, InOutOvershoot));
}

float Bounce::In(float k) {
    return 1 - Out(1 - k);
}

float Bounce::Out(float k) {
    // One parabola serves all four hops, moved to its middle and lifted by its depth. As 7.5625 is
    // 2.75 squared, neighbouring hops meet at 1. For k = 0.5 the second applies: 7.5625 *
    // 0.04545^2 + 0.75, about 0.766.
    const auto hop = [k](float middle, float depth) { return 7.5625f * (k - middle) * (k - middle) + depth; };
    if (k < 1 / 2.75f)
        return hop(0, 0);
    if (k < 2 / 2.75f)
        return hop(1.5f / 2.75f, 0.75f);
    if (k < 2.5f / 2.75f)
        return hop(2.25f / 2.75f, 0.9375f);
    return hop(2.625f / 2.75f, 0.984375f);
}

float Bounce::InOut(float k) {
    return k < 0.5f ? 0.5f * In(2 * k) : 0.5f * Out(2 * k - 1) + 0.5f;
}

}
