/*
 * Evaluates a number over time from keys that each start with a time and a value. Evaluate relies
 * on the rules that OnLoaded checks, the size of each key and the rising times, so the constructor
 * runs the same check on keys from code. Smooth curves are cubics whose slopes come from the key
 * itself or, failing that, from its neighbours through Slope.
 */
#include "Engine/Animation/AnimationCurve.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

namespace {

// Positions in a key that also serve as sizes: SlopeBefore is 2, the size of a key without slopes,
// and FullKeySize is 4.
enum KeyPart { KeyTime, KeyValue, SlopeBefore, SlopeAfter, FullKeySize };

float SlopeBetween(const AnimationCurve::Key& from, const AnimationCurve::Key& to) {
    return (to[KeyValue] - from[KeyValue]) / (to[KeyTime] - from[KeyTime]);
}

}

AnimationCurve::AnimationCurve(std::vector<Key> keys, Interpolation interpolation)
    : keys(std::move(keys)), interpolation(interpolation) {
    OnLoaded();
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // By slopes, so that keys from data which replace these are still smooth by default.
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    // With both slopes equal to that of the line, the cubic in Evaluate comes down to the line
    // itself.
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

void AnimationCurve::Describe(Type<AnimationCurve>& type) {
    type.Field("keys", &AnimationCurve::keys).Field("interpolation", &AnimationCurve::interpolation).Shorthand("keys");
}

void AnimationCurve::OnLoaded() const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].size() != SlopeBefore && keys[i].size() != FullKeySize)
            throw Error("key {}: expected [time, value] or [time, value, slope before, slope after]", i);
        if (i > 0 && !(keys[i][KeyTime] > keys[i - 1][KeyTime]))
            throw Error("key {}: its time must be later than that of the key before", i);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The first key strictly later, so a time right on a key belongs to the span after it: with
    // keys at 0, 0.3 and 1, time 0.3 starts the last span.
    const auto next = std::ranges::upper_bound(keys, time, {}, [](const Key& key) { return key[KeyTime]; });
    if (next == keys.begin())
        return keys.front()[KeyValue];
    const Key& from = next[-1];
    if (next == keys.end() || interpolation == Interpolation::Step)
        return from[KeyValue];

    const float span = (*next)[KeyTime] - from[KeyTime];
    const float rise = (*next)[KeyValue] - from[KeyValue];
    const float t = (time - from[KeyTime]) / span;
    if (interpolation == Interpolation::Linear)
        return from[KeyValue] + rise * t;

    // The cubic through both keys with their slopes.
    const std::size_t index = next - keys.begin();
    // Slopes are per unit of time, while t runs from 0 to 1 over the span, hence the factor. With
    // both slopes 0, a quarter of the way gives 0.0625 * 2.5, about 0.16 of the rise.
    const float leaving = Slope(index - 1, true) * span;
    const float arriving = Slope(index, false) * span;
    return from[KeyValue] + rise * t * t * (3 - 2 * t) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

float AnimationCurve::Slope(std::size_t index, bool after) const {
    if (keys[index].size() == FullKeySize)
        return keys[index][after ? SlopeAfter : SlopeBefore];
    if (index == 0 || index + 1 == keys.size())
        return 0;
    // The harmonic mean is never steep enough to overshoot.
    const float before = SlopeBetween(keys[index - 1], keys[index]);
    const float beyond = SlopeBetween(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. If the signs differ or one side is flat, the curve is level at
    // the key; the test also keeps the sum from being zero.
    return before * beyond > 0 ? 2 * before * beyond / (before + beyond) : 0;
}

}
