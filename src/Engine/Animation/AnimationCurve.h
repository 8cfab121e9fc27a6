#pragma once

#include <vector>

namespace Engine {

template <class T>
class Type;

enum class Interpolation {
    /// Starts and ends at rest, and never swings beyond its keys.
    Smooth,
    Linear,
    /// Holds each value until the next key.
    Step,
};

/// A number that changes over time: `[[0, 0], [0.3, 1.1], [1, 1]]` in data.
class AnimationCurve {
public:
    /// [time, value], or [time, value, slope before, slope after] to shape a smooth curve by hand.
    using Key = std::vector<float>;

    AnimationCurve() = default;
    /// Throws unless the keys are well formed and their times rise.
    explicit AnimationCurve(std::vector<Key> keys, Interpolation interpolation = Interpolation::Smooth);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    static void Describe(Type<AnimationCurve>& type);
    void OnLoaded() const;

    /// Holds the first and the last value outside the keys; 0 without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back()[0]; }

private:
    float Slope(std::size_t index, bool after) const;

    std::vector<Key> keys;
    Interpolation interpolation = Interpolation::Smooth;
};

}
