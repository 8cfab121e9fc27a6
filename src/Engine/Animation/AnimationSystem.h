/*
 * Declares the list of running players and the frame subscription that drives them.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"

namespace Engine {

class AnimationPlayer;
class FrameLoop;
class TypeRegistry;

/// Advances, each frame, the players that have something to do.
class AnimationSystem {
public:
    AnimationSystem(FrameLoop& loop, const TypeRegistry& types);
    AnimationSystem(const AnimationSystem&) = delete;

private:
    friend class AnimationPlayer;

    void RunFrame();

    const TypeRegistry& types;
    // Filled by AnimationPlayer::Wake, where isListed keeps out duplicates; a handle here may
    // outlive its player.
    std::vector<Handle<AnimationPlayer>> running;
    Subscription onFrame;
};

void RegisterAnimationTypes(TypeRegistry& types);

}
