/*
 * Holds the helpers that the view's systems share, and the system that ends the life of signals
 * and reports.
 */
#include "ZView/World/ViewSystem.h"

#include "Engine/Core/Time.h"

namespace ZView {

float ViewSystem::DeltaTime() const {
    return shared.time.DeltaTime();
}

// Makes the transition's target the current view. The links are read before the transition is
// destroyed, and the tag is added after that, so two entities do not carry it at once.
Entity ViewSystem::EndTransition(Entity transition, Source source) {
    const Entity target = world.Get<Next>(transition).link;
    // Otherwise the source stays alive, as a view must that is still the `Parent` of the target.
    if (source == Source::Delete)
        world.Destroy(world.Get<Previous>(transition).link);
    world.Destroy(transition);
    world.Add<CurrentViewTag>(target);
    return target;
}

void DelOnFrameSystem::Run() {
    for (const Entity entity : mortal) {
        // The old value is compared, then lowered: a `ttl` of 0 dies in this run, while 1 becomes
        // 0 and dies in the next.
        if (world.Get<OneFrameTag>(entity).ttl-- <= 0)
            world.Destroy(entity);
    }
}

}
