#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"
#include "Engine/Physics/IPhysicsWorld.h"

#include <limits>

namespace Engine {

class FrameLoop;
class Rigidbody;
class Time;
class TypeRegistry;

/// Casts rays and, each frame, moves the rigid bodies by the scaled time.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = ~0u;

    Physics(IPhysicsWorld& world, FrameLoop& loop, const Time& time);
    Physics(const Physics&) = delete;

    /// The nearest hit, with every object where it is now. Bit n of the mask admits the objects of layer n. A ray
    /// does not hit a collider that it starts in.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layerMask = AllLayers);

private:
    friend class Collider;
    friend class Rigidbody;

    struct Entry {
        Handle<Collider> first;
        Handle<Collider> second;
        bool isTrigger;
    };

    void RunFrame(float seconds);
    /// Brings the world up to date with the scene.
    void Sync();
    void Simulate(float seconds);
    void FindOverlaps(Collider& collider);
    void Forget(Collider& collider);
    void ReportEntries();

    IPhysicsWorld& world;
    std::vector<Rigidbody*> bodies;
    /// Those whose shape is behind the scene.
    std::vector<Collider*> changed;
    /// Those placed since overlaps were last looked for.
    std::vector<Collider*> moved;
    std::vector<ColliderPair> touching;
    std::vector<ColliderPair> overlapping;
    std::vector<Entry> entries;
    // Kept for their memory.
    std::vector<ColliderPair> touchingNow;
    std::vector<Collider*> overlapsNow;
    Subscription onFrame;
};

void RegisterPhysicsTypes(TypeRegistry& types);

}
