#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Math/Math.h"

namespace Engine {

/// The keys of one property of one object.
struct AnimationTrack {
    static void Describe(Type<AnimationTrack>& type);
    void OnLoaded();

    /// The first `curves.size()` numbers are meant.
    Vector4 Evaluate(float time) const;

    /// From the player's object down, such as "Chest/Lid"; empty for that object itself.
    std::string path;
    /// "position", "rotation", "scale", "active", "material._BaseColor" or "Class.field"; ".x" and the like at the
    /// end pick one number of it.
    std::string property;
    /// Each is a time followed by the one to four numbers of the value.
    std::vector<std::vector<float>> keys;
    Interpolation interpolation = Interpolation::Smooth;

    /// One for each number of the value, made from the keys.
    std::vector<AnimationCurve> curves;
};

class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    /// In seconds: the time of the last key.
    float Length() const;
    bool IsLooping() const { return loop; }
    const std::vector<AnimationTrack>& Tracks() const { return tracks; }

private:
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

}
