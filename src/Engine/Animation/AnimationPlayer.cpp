/*
 * Plays clips on an object by way of a state that is replaced with each new clip. The state binds
 * the clip's tracks when it is made, and SetTime poses the object at once. Wake lists the player
 * with the system while it has work, and the system then calls Advance each frame, which moves the
 * time on and applies the pose. Posing and the end callback may both run code that replaces the
 * state, so the order of steps around them matters.
 */
#include "Engine/Animation/AnimationPlayer.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/BoundTrack.h"
#include "Engine/Container/Container.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

AnimationState::AnimationState(AnimationPlayer& player, const ClipTransition& transition, std::function<void()> onEnd)
    : player(player),
      transition(transition),
      onEnd(std::move(onEnd)),
      tracks(player.Bind(*transition.clip)),
      length(transition.clip->Length()) {}

// Defined here because the vector of tracks needs the complete BoundTrack, which the header only
// declares.
AnimationState::~AnimationState() = default;

void AnimationState::SetTime(float seconds) {
    time = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    if (!transition.clip->IsLooping())
        time = std::min<double>(time, length);
    // Marks the time as set in this frame, so that PauseGraph does not move it on. ApplyPose comes
    // last because its callbacks may destroy this state.
    player.timeSetFrame = player.GetTime().FrameCount();
    player.Wake();
    ApplyPose();
}

void AnimationState::SetPlaying(bool playing) {
    isPlaying = playing;
    player.Wake();
}

bool AnimationState::HasWork() const {
    // A clip at its end still has work while it fades in, as when it is shorter than its fade, or
    // while its end callback is due.
    return isPlaying && transition.clip &&
           (transition.clip->IsLooping() || time < length || fadeElapsed < transition.fadeDuration || onEnd);
}

void AnimationState::Advance(float seconds) {
    // The fade ignores the speed: 0.1 seconds at speed 2 add 0.2 to the time but 0.1 to the fade.
    fadeElapsed += seconds;
    time += seconds * transition.speed;
    if (!transition.clip->IsLooping())
        time = std::min<double>(time, length);

    const Handle<AnimationState> self(this);
    ApplyPose();
    // The callback is moved out before the call, so it runs once and outlives this state if it
    // plays another clip. For a looping clip this is the end of the first round.
    if (self && Time() >= length && onEnd)
        std::exchange(onEnd, nullptr)();
}

void AnimationState::ApplyPose() {
    // Exactly at its length a loop still shows the last pose; with a length of 2, time 2.5 shows
    // 0.5.
    const bool wraps = transition.clip->IsLooping() && length > 0 && time > length;
    const auto clipTime = static_cast<float>(wraps ? std::fmod(time, length) : time);
    const float weight = transition.fadeDuration > 0 ? fadeElapsed / transition.fadeDuration : 1;
    // A track that switches an object runs callbacks, which may replace this state; the player keeps it meanwhile.
    const std::shared_ptr<AnimationState> kept = player.state;
    for (const BoundTrack& track : tracks) {
        if (player.state != kept)
            return;
        track.Apply(clipTime, weight);
    }
}

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
    type.Field("autoPlay", &AnimationPlayer::autoPlay).Field("useUnscaledTime", &AnimationPlayer::useUnscaledTime);
}

Handle<AnimationState> AnimationPlayer::Play(const Handle<AnimationClip>& clip) {
    if (!state || state->Clip() != clip)
        return PlayFromStart(clip);
    state->SetPlaying(true);
    return CurrentState();
}

Handle<AnimationState> AnimationPlayer::PlayFromStart(const Handle<AnimationClip>& clip) {
    if (!clip)
        throw Error("{}: there is no clip to play", DebugName());
    return Play(ClipTransition{clip});
}

Handle<AnimationState> AnimationPlayer::Play(const ClipTransition& transition, std::function<void()> onEnd) {
    // A transition made in code has not been through loading. If this check or the binding below
    // throws, the current state stays as it was.
    transition.OnLoaded();
    state = std::make_shared<AnimationState>(*this, transition, std::move(onEnd));
    const Handle<AnimationState> started = CurrentState();
    // Only after the state is assigned, since ApplyPose works on the state that the player holds.
    started->SetTime(0);
    return started;
}

void AnimationPlayer::Stop() {
    state.reset();
}

void AnimationPlayer::PauseGraph() {
    if (timeSetFrame != GetTime().FrameCount())
        Advance();
    // Set after the advance, because a paused player has no work and would not move.
    isPaused = true;
}

void AnimationPlayer::UnpauseGraph() {
    isPaused = false;
    Wake();
}

void AnimationPlayer::OnEnable() {
    if (autoPlay)
        PlayFromStart(autoPlay);
    Wake();
}

AnimationSystem& AnimationPlayer::System() const {
    // Not injected, because other components start clips from their own injection methods.
    return GetScene().Scope().Resolve<AnimationSystem>();
}

std::vector<BoundTrack> AnimationPlayer::Bind(const AnimationClip& clip) const {
    std::vector<BoundTrack> bound;
    for (const AnimationTrack& track : clip.Tracks()) {
        try {
            bound.emplace_back(track, Owner(), System().types);
        } catch (const Error& error) {
            // The number of tracks bound so far is the index of the one that failed.
            throw Error("{}: track {} ({}): {}", clip.DebugName(), bound.size(), track.property, error.what());
        }
    }
    return bound;
}

bool AnimationPlayer::HasWork() const {
    return state && !isPaused && IsEnabled() && state->HasWork() &&
           (Owner().IsActiveInHierarchy() || !state->Clip()->IsLooping());
}

void AnimationPlayer::Wake() {
    // The flag keeps the player from being listed twice; RunFrame clears it when it drops the
    // player.
    if (HasWork() && !std::exchange(isListed, true))
        System().running.emplace_back(this);
}

void AnimationPlayer::Advance() {
    const Time& clock = GetTime();
    // Advances at most once a frame, whether PauseGraph or the system asks first. A player without
    // work does not use up its turn, as the exchange is then skipped.
    if (HasWork() && std::exchange(advancedFrame, clock.FrameCount()) != clock.FrameCount())
        state->Advance(useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

}
