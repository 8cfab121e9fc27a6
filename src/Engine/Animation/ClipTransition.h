#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Handle.h"

namespace Engine {

/// A clip and how to play it. A plain value, fit for a save record; its end event is given to `AnimationPlayer::Play`.
struct ClipTransition {
    static void Describe(Type<ClipTransition>& type);
    void OnLoaded() const;

    bool operator==(const ClipTransition&) const = default;

    Handle<AnimationClip> clip;
    /// Seconds over which the object goes from the pose it has into the clip.
    float fadeDuration = 0;
    /// More than 0.
    float speed = 1;
};

}
