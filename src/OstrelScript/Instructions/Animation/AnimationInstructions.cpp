/*
 * Lets scripts play, loop and stop animation clips. Each kind is a pair: a definition that holds
 * the fields and describes them to the reflection, and an instruction that reads them through
 * `data` while it runs. `PreUpdate` starts the work, and `Update` then returns true once there is
 * nothing left to wait for. Only the definitions are registered; each names its instruction as a
 * template argument.
 */
#include "OstrelScript/Instructions/Animation/Types.h"

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Endpoint/AnimationEndpoints.h"
#include "OstrelScript/Instructions/Definition.h"

namespace OstrelScript::Instructions::Animation {

namespace {

/// Plays a clip once from its start.
struct AnimationPlay final : Definition<AnimationPlay, class AnimationPlayInstruction> {
    Engine::Handle<Engine::AnimationPlayer> AnimationPlayer;
    Engine::Handle<Engine::AnimationClip> AnimationClip;
    bool isBlocking = false;

    static void Describe(Engine::Type<AnimationPlay>& type) {
        type.Field("AnimationPlayer", &AnimationPlay::AnimationPlayer)
            .Field("AnimationClip", &AnimationPlay::AnimationClip)
            .Field("isBlocking", &AnimationPlay::isBlocking);
    }
    std::string Description() const override { return fmt::format("ANIM Play \t<{}>", NameOf(AnimationClip)); }
};

class AnimationPlayInstruction final : public Running<AnimationPlay>, public IPreUpdate, public IDuration {
public:
    using Running::Running;

    void PreUpdate(IRegisters&) override {
        // A fresh clock lets the same instruction run again from zero. The length comes from what
        // the player returns for the started clip, so it can be set only after the clip is
        // started.
        clock = {};
        clock.duration = data.AnimationPlayer->PlayFromStart(data.AnimationClip)->Duration();
        // A removed instruction leaves the graph paused, so a later play on the same player has to
        // unpause it or the clip would stand still.
        data.AnimationPlayer->UnpauseGraph();
    }

    // Never reports an end of its own; the length of the clip is handed out through `TimeData`
    // instead.
    bool Update(IRegisters&) override { return false; }
    bool IsBlocking() const override { return data.isBlocking; }
    DurationData& TimeData() override { return clock; }

    void RemoveInstruction() override {
        // Freezes the pose reached so far; the clip is not rewound, unlike in the repeating kind.
        if (data.AnimationPlayer)
            data.AnimationPlayer->PauseGraph();
    }

private:
    DurationData clock;
};

/// Plays a clip through an endpoint, so that its last pose is saved with the level.
struct AnimationPlayTransition final : Definition<AnimationPlayTransition, class AnimationPlayTransitionInstruction> {
    Engine::Handle<Endpoint::EndpointAnimation> EndpointAnimation;
    Engine::ClipTransition ClipTransition;
    bool IsBlocking = false;

    static void Describe(Engine::Type<AnimationPlayTransition>& type) {
        type.Field("EndpointAnimation", &AnimationPlayTransition::EndpointAnimation)
            .Field("ClipTransition", &AnimationPlayTransition::ClipTransition)
            .Field("IsBlocking", &AnimationPlayTransition::IsBlocking);
    }
    std::string Description() const override { return fmt::format("AnimTrans Play {}", NameOf(ClipTransition.clip)); }
};

class AnimationPlayTransitionInstruction final : public Running<AnimationPlayTransition>, public IPreUpdate {
public:
    using Running::Running;

    void PreUpdate(IRegisters&) override { data.EndpointAnimation->SetValue(data.ClipTransition); }

    // Asks the endpoint afresh each time, so the instruction ends when the endpoint stops playing,
    // and no length is kept here.
    bool Update(IRegisters&) override { return !data.EndpointAnimation->IsPlaying(); }

    bool IsBlocking() const override { return data.IsBlocking; }
};

/// Starts a clip that loops by its own setting. A blocking one holds the script for one frame.
struct AnimationRepeatingPlay final : Definition<AnimationRepeatingPlay, class AnimationRepeatingPlayInstruction> {
    Engine::Handle<Engine::AnimationPlayer> AnimationPlayer;
    Engine::Handle<Engine::AnimationClip> AnimationClip;
    bool isBlocking = false;

    static void Describe(Engine::Type<AnimationRepeatingPlay>& type) {
        type.Field("AnimationPlayer", &AnimationRepeatingPlay::AnimationPlayer)
            .Field("AnimationClip", &AnimationRepeatingPlay::AnimationClip)
            .Field("isBlocking", &AnimationRepeatingPlay::isBlocking);
    }
    std::string Description() const override { return "ANIMREP Play \t" + NameOf(AnimationClip); }
};

class AnimationRepeatingPlayInstruction final : public Running<AnimationRepeatingPlay>,
                                                public IPreUpdate,
                                                public IBackground {
public:
    using Running::Running;

    void PreUpdate(IRegisters&) override {
        data.AnimationPlayer->PlayFromStart(data.AnimationClip);
        data.AnimationPlayer->UnpauseGraph();
    }

    // True ends a blocking instruction on its first update, which gives the one frame of hold. A
    // non-blocking one returns false each time and so stays alive in the background until it is
    // removed.
    bool Update(IRegisters&) override { return data.isBlocking; }
    bool IsBlocking() const override { return data.isBlocking; }

    void RemoveInstruction() override {
        if (!data.AnimationPlayer || !data.AnimationClip)
            return;
        // Starting the clip over before the pause holds it at its beginning instead of wherever
        // the loop had got to.
        data.AnimationPlayer->PlayFromStart(data.AnimationClip);
        data.AnimationPlayer->PauseGraph();
    }
};

struct AnimationRepeatingStop final : Definition<AnimationRepeatingStop, class AnimationRepeatingStopInstruction> {
    // A player and no clip: the stop acts on the player, whichever instruction started it.
    Engine::Handle<Engine::AnimationPlayer> AnimationPlayer;

    static void Describe(Engine::Type<AnimationRepeatingStop>& type) {
        type.Field("AnimationPlayer", &AnimationRepeatingStop::AnimationPlayer);
    }
    std::string Description() const override { return "ANIMREP Stop"; }
};

class AnimationRepeatingStopInstruction final : public OneShot<AnimationRepeatingStop> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override { data.AnimationPlayer->Stop(); }
};

}

void RegisterAnimationTypes(Engine::TypeRegistry& types) {
    types.Add<AnimationPlay>("AnimationPlay");
    types.Add<AnimationPlayTransition>("AnimationPlayTransition");
    types.Add<AnimationRepeatingPlay>("AnimationRepeatingPlay");
    types.Add<AnimationRepeatingStop>("AnimationRepeatingStop");
}

}
