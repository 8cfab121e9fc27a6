/*
 * Splits the keys of a loaded track into one curve for each number and evaluates those curves
 * together as a vector. The clip's length comes from the same curves, so it is known only once the
 * tracks are loaded.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Animation/ClipTransition.h"
#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("path", &AnimationTrack::path)
        .Field("property", &AnimationTrack::property)
        .Field("keys", &AnimationTrack::keys)
        .Field("interpolation", &AnimationTrack::interpolation);
}

void AnimationTrack::OnLoaded() {
    // Without keys the size is 0, which the check below refuses, so a loaded track has at least
    // one curve.
    const std::size_t size = keys.empty() ? 0 : keys.front().size();
    if (size < 2 || size > 5 || std::ranges::any_of(keys, [&](const auto& key) { return key.size() != size; }))
        throw Error("expected keys of one length, each a time and one to four numbers");
    curves.clear();
    // The keys [0, 1, 2, 3] and [0.5, 4, 5, 6] give three curves, the first with the keys [0, 1]
    // and [0.5, 4].
    for (std::size_t number = 1; number < size; ++number) {
        std::vector<AnimationCurve::Key> curve;
        for (const auto& key : keys)
            curve.push_back({key[0], key[number]});
        curves.emplace_back(std::move(curve), interpolation);
    }
}

Vector4 AnimationTrack::Evaluate(float time) const {
    Vector4 value;
    for (int number = 0; number < std::ssize(curves); ++number)
        value[number] = curves[number].Evaluate(time);
    return value;
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("loop", &AnimationClip::loop).Field("tracks", &AnimationClip::tracks);
}

// Tracks may end at different times, so the latest end counts; it is 0 without tracks.
float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks) {
        for (const AnimationCurve& curve : track.curves)
            length = std::max(length, curve.EndTime());
    }
    return length;
}

void ClipTransition::Describe(Type<ClipTransition>& type) {
    type.Field("clip", &ClipTransition::clip)
        .Field("fadeDuration", &ClipTransition::fadeDuration)
        .Field("speed", &ClipTransition::speed)
        .Shorthand("clip");
}

void ClipTransition::OnLoaded() const {
    // Written as a negation so that NaN is refused too. AnimationState::Duration divides by the
    // speed.
    if (!(speed > 0))
        throw Error("the speed of a clip must be more than 0");
}

}
