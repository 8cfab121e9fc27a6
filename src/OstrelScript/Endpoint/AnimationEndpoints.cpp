/*
 * Lets endpoints drive an animation player, one by playing clips and one by holding the last pose
 * of a clip from a list. EndpointAnimation goes from SetValue to a callback at the clip's end,
 * which starts the idle clip or pauses the graph. Its value stays the clip that was set last, even
 * while the idle one plays.
 */
#include "OstrelScript/Endpoint/AnimationEndpoints.h"

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Container/Container.h"
#include "OstrelScript/Endpoint/Require.h"

namespace OstrelScript::Endpoint {

void EndpointAnimation::Describe(Engine::Type<EndpointAnimation>& type) {
    type.Base<BaseEndpoint>()
        .Field("animationPlayer", &EndpointAnimation::animationPlayer)
        .Field("playIdle", &EndpointAnimation::playIdle)
        .Field("idleAnimation", &EndpointAnimation::idleAnimation);
}

void EndpointAnimation::Construct(Engine::Container& container) {
    DefaultToOwn(animationPlayer);
    if (!playIdle)
        return;
    // The player may come later in the file.
    container.InjectComponent(Require(animationPlayer, *this));
    PlayIdleAnimation();
}

void EndpointAnimation::SetValue(const Engine::ClipTransition& value) {
    Engine::AnimationPlayer& player = Require(animationPlayer, *this);
    // OnClipEnd may have paused the graph to hold a pose, and a new clip would not advance until
    // it runs again.
    if (player.IsGraphPaused())
        player.UnpauseGraph();
    // The callback holds a handle, not a bare pointer, as the endpoint may be gone before the clip
    // ends.
    state = player.Play(value, [self = Engine::Handle<EndpointAnimation>(this)] {
        if (self)
            self->OnClipEnd();
    });
    currentClip = value;
}

bool EndpointAnimation::IsPlaying() const {
    return state && state->NormalizedTime() < 1;
}

void EndpointAnimation::PlayIdleAnimation() {
    Engine::Log::Info("PlayingIdle");
    Require(animationPlayer, *this).Play(idleAnimation);
}

void EndpointAnimation::LoadValue(const Engine::ClipTransition& saved) {
    // An endpoint that was never set is saved without a clip; loading that leaves the object as it
    // is.
    if (saved.clip)
        SetValue(saved);
}

void EndpointAnimation::OnClipEnd() {
    // When the idle clip itself was set as the value, it is not restarted: the graph pauses at its
    // end.
    if (playIdle && currentClip.clip != idleAnimation.clip)
        PlayIdleAnimation();
    else
        animationPlayer->PauseGraph();
}

void EndpointClipEndAnimation::Describe(Engine::Type<EndpointClipEndAnimation>& type) {
    // Describes doNotSave itself instead of naming the base, so StateList is not among its fields.
    type.Field("doNotSave", &EndpointClipEndAnimation::doNotSave)
        .Field("clipList", &EndpointClipEndAnimation::clipList)
        .Field("animationPlayer", &EndpointClipEndAnimation::animationPlayer);
}

void EndpointClipEndAnimation::Construct() {
    DefaultToOwn(animationPlayer);
}

int EndpointClipEndAnimation::Value() const {
    const auto current = Require(animationPlayer, *this).CurrentState();
    // A clip listed twice is reported by its first index.
    const auto found = current ? std::ranges::find(clipList, current->Clip()) : clipList.end();
    return found == clipList.end() ? -1 : static_cast<int>(found - clipList.begin());
}

void EndpointClipEndAnimation::SetValue(const int& value) {
    if (value == -1 || value >= std::ssize(clipList))
        return;
    const auto shown =
        Require(animationPlayer, *this).PlayFromStart(Engine::At(clipList, value, DebugName() + ".clipList"));
    // Stopping first and then moving to the full length leaves the clip standing on its final
    // pose.
    shown->SetPlaying(false);
    shown->SetTime(shown->Length());
}

}
