#pragma once

#include "OstrelScript/Endpoint/BaseEndpoint.h"

namespace Engine {
class AnimationPlayer;
class AnimationState;
}

namespace OstrelScript::Endpoint {

/// Setting it plays a clip. At the clip's end the idle clip takes over, or the object keeps its last pose.
class EndpointAnimation final : public BaseEndpoint<Engine::ClipTransition> {
public:
    static void Describe(Engine::Type<EndpointAnimation>& type);
    void Construct(Engine::Container& container);

    /// Without a clip until one has been set.
    Engine::ClipTransition Value() const override { return currentClip; }
    void SetValue(const Engine::ClipTransition& value) override;
    std::string AccessorDescription() const override { return "AnimateClipTransition"; }

    /// Whether the clip that was set last has yet to reach its end.
    bool IsPlaying() const;
    void PlayIdleAnimation();

private:
    void LoadValue(const Engine::ClipTransition& saved) override;
    void OnClipEnd();

    Engine::Handle<Engine::AnimationPlayer> animationPlayer;
    bool playIdle = false;
    Engine::ClipTransition idleAnimation;

    Engine::ClipTransition currentClip;
    Engine::Handle<Engine::AnimationState> state;
};

/// Shows the last pose of one clip of a list. The value is that clip's index, or -1 when none of them is current.
class EndpointClipEndAnimation final : public BaseEndpoint<int> {
public:
    static void Describe(Engine::Type<EndpointClipEndAnimation>& type);
    void Construct();

    int Value() const override;
    /// Ignores -1 and indexes past the list.
    void SetValue(const int& value) override;
    std::string AccessorDescription() const override { return "AnimateClipTransition"; }

private:
    std::vector<Engine::Handle<Engine::AnimationClip>> clipList;
    Engine::Handle<Engine::AnimationPlayer> animationPlayer;
};

}
