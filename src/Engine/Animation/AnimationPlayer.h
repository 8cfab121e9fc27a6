#pragma once

#include "Engine/Animation/ClipTransition.h"
#include "Engine/Scene/Component.h"

#include <functional>

namespace Engine {

class AnimationPlayer;
class AnimationSystem;
class BoundTrack;

/// One playing of a clip. It lasts, also past the clip's end, until the player stops or plays something else.
class AnimationState final : public Object {
public:
    AnimationState(AnimationPlayer& player, const ClipTransition& transition, std::function<void()> onEnd);
    ~AnimationState() override;

    const Handle<AnimationClip>& Clip() const { return transition.clip; }
    /// The clip's length.
    float Length() const { return length; }
    /// The seconds that the clip takes at this state's speed.
    float Duration() const { return length / transition.speed; }

    /// Seconds into the clip. It stops at the end of a clip that does not loop, and counts on in one that does.
    float Time() const { return static_cast<float>(time); }
    /// Poses the object at once, paused or not.
    void SetTime(float seconds);
    /// The time in lengths of the clip; 1 for a clip without length.
    float NormalizedTime() const { return length > 0 ? Time() / length : 1; }

    /// Whether its time may advance; the clip's end does not clear it.
    bool IsPlaying() const { return isPlaying; }
    void SetPlaying(bool playing);

private:
    friend class AnimationPlayer;

    bool HasWork() const;
    void Advance(float seconds);
    void ApplyPose();

    AnimationPlayer& player;
    ClipTransition transition;
    std::function<void()> onEnd;
    std::vector<BoundTrack> tracks;
    float length;
    double time = 0;
    float fadeElapsed = 0;
    bool isPlaying = true;
};

/// Plays clips, one at a time, on its object and those below it.
///
/// A disabled player stands still. On an inactive object a looping clip waits, but any other runs on to its end,
/// because a script may be waiting for that.
class AnimationPlayer final : public Component {
public:
    static void Describe(Type<AnimationPlayer>& type);

    // Each poses the object at once and leaves a paused graph paused. An empty clip, or a track that finds no
    // target, is an error.

    /// If this is the current clip already, it goes on from where it is, be that its end.
    Handle<AnimationState> Play(const Handle<AnimationClip>& clip);
    Handle<AnimationState> PlayFromStart(const Handle<AnimationClip>& clip);
    /// Always from the start. `onEnd` is called once, when the clip first reaches its end; it may use the player.
    Handle<AnimationState> Play(const ClipTransition& transition, std::function<void()> onEnd = {});

    /// Ends the current state and leaves the object as it is.
    void Stop();
    /// Empty before the first clip and after `Stop`.
    Handle<AnimationState> CurrentState() const { return state.get(); }

    bool IsGraphPaused() const { return isPaused; }
    /// A clip that was running first takes this frame's time, so one paused after its duration is at its last pose.
    void PauseGraph();
    void UnpauseGraph();

private:
    friend class AnimationState;
    friend class AnimationSystem;

    void OnEnable() override;

    AnimationSystem& System() const;
    std::vector<BoundTrack> Bind(const AnimationClip& clip) const;
    bool HasWork() const;
    void Wake();
    void Advance();

    /// Played from its start whenever the player is enabled.
    Handle<AnimationClip> autoPlay;
    bool useUnscaledTime = false;

    std::shared_ptr<AnimationState> state;
    std::int64_t advancedFrame = -1;
    std::int64_t timeSetFrame = -1;
    bool isPaused = false;
    bool isListed = false;
};

}
