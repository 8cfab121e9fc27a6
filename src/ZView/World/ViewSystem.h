#pragma once

#include "Engine/Entities/SystemList.h"
#include "ZView/World/EcsFilterExtensions.h"
#include "ZView/World/EntityBuilder.h"
#include "ZView/World/SharedData.h"

namespace ZView {

/// The base of the view's systems. Each declares its filters as members: `Filter<Level> views{world};`.
class ViewSystem : public Engine::ISystem {
public:
    ViewSystem(Engine::EntityWorld& world, SharedData& shared) : world(world), shared(shared) {}

protected:
    /// Scaled.
    float DeltaTime() const;

    /// Makes the entity that holds the camera between two views. It begins where the camera is.
    template <class Transition>
    void StartTransition(Transition transition, Placement start, Entity source, Entity target) {
        world.Remove<CurrentViewTag>(source);
        builder.NewEntity().Add(std::move(transition)).Add(start);
        builder.Add(Previous{source}).Add(Next{target}).Add<CurrentViewTag>();
    }

    /// What becomes of the view that a transition came from.
    enum class Source { Delete, Keep };
    /// Deletes a transition and makes its target current.
    Entity EndTransition(Entity transition, Source source);

    Engine::EntityWorld& world;
    SharedData& shared;
    EntityBuilder builder{world};
};

/// Ends the signals and reports whose time is up.
class DelOnFrameSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<OneFrameTag> mortal{world};
};

}
