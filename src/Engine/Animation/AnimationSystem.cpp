/*
 * Each frame, advances the listed players and then drops those that are gone or have nothing left
 * to do. Players add themselves through AnimationPlayer::Wake, even while the list is being run.
 */
#include "Engine/Animation/AnimationSystem.h"

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/App/FrameLoop.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

AnimationSystem::AnimationSystem(FrameLoop& loop, const TypeRegistry& types)
    : types(types), onFrame(loop.Subscribe(FramePhase::Animation, [this] { RunFrame(); })) {}

void AnimationSystem::RunFrame() {
    // By index: an end event may start another player.
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (AnimationPlayer* player = running[i].Get())
            Guarded(player, [&] { player->Advance(); });
    }
    // Swept after the loop, so that its indexes stay valid. The flag must be cleared for dropped
    // players, or Wake would not list them again.
    std::erase_if(running, [](const Handle<AnimationPlayer>& player) {
        if (player)
            player->isListed = player->HasWork();
        return !player || !player->isListed;
    });
}

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip>("AnimationClip");
    types.Add<AnimationPlayer>("AnimationPlayer");
    types.Add<ClipTransition>("ClipTransition");
    types.SetDefault<AnimationClip, AnimationClip>();
}

}
