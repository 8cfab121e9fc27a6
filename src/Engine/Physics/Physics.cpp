/*
 * Runs the physics of a frame and answers rays against the scene as it stands. `RunFrame` brings
 * the world up to date, steps it if a body is awake, and syncs again so that the shapes follow the
 * transforms the step moved. It then looks for trigger overlaps around the colliders placed since
 * the last search, and calls the handlers last. `touching` and `overlapping` remember the known
 * pairs, so a pair is reported when it begins and not while it lasts.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/App/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

namespace {

constexpr float LongestStep = 1.0f / 100;
/// Past this a frame takes longer steps, so that a slow frame does not make the next one slower still.
constexpr int MostSteps = 20;

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

// Gives a pair one form whichever collider comes first, so that `Contains` can find it: ids 7 and
// 3 become 3, 7 either way round.
ColliderPair Ordered(Collider* a, Collider* b) {
    return a->GetInstanceId() < b->GetInstanceId() ? ColliderPair{a, b} : ColliderPair{b, a};
}

}

Physics::Physics(IPhysicsWorld& world, FrameLoop& loop, const Time& time)
    : world(world), onFrame(loop.Subscribe(FramePhase::Physics, [this, &time] { RunFrame(time.DeltaTime()); })) {}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    Sync();
    return world.Raycast(ray, maxDistance,
                         [layerMask](const Collider& collider) { return (layerMask >> collider.Owner().Layer()) & 1; });
}

void Physics::RunFrame(float seconds) {
    Sync();
    if (seconds > 0 && !std::ranges::all_of(bodies, &Rigidbody::IsSleeping)) {
        Simulate(seconds);
        Sync();
    }
    for (Collider* collider : moved)
        FindOverlaps(*collider);
    // Emptied before the handlers run, so a collider placed by a ray cast or a push inside a
    // handler waits for the next frame's search.
    moved.clear();
    ReportEntries();
}

void Physics::Sync() {
    // Colliders go before bodies: their sync joins them to bodies and sets the `needsRebuild` that
    // `Rigidbody::Sync` acts on, and a rebuild copies the parts as placed.
    for (Collider* collider : changed)
        Guarded(collider, [&] { collider->Sync(); });
    changed.clear();
    for (Rigidbody* body : bodies)
        body->Sync();
}

void Physics::Simulate(float seconds) {
    // A frame of 1/60 s gives floor(1.67) + 1 = 2 steps of 1/120 s; one of 0.5 s is capped at 20
    // steps of 0.025 s. Capping before adding 1 keeps a saturated `FloorToInt` from overflowing.
    const int steps = std::min(FloorToInt(seconds / LongestStep), MostSteps - 1) + 1;
    for (int step = 0; step < steps; ++step) {
        touchingNow.clear();
        world.Step(seconds / static_cast<float>(steps), touchingNow);
        for (ColliderPair& pair : touchingNow) {
            pair = Ordered(pair.first, pair.second);
            if (!Contains(touching, pair)) {
                // Added at once, so a pair that one step lists twice is still reported once.
                touching.push_back(pair);
                entries.push_back({pair.first, pair.second, false});
            }
        }
        // Leaves just this step's pairs, so colliders that part and meet again are reported again.
        touching.swap(touchingNow);
    }
    for (Rigidbody* body : bodies) {
        if (!body->IsSleeping())
            body->MoveTransform();
    }
}

void Physics::FindOverlaps(Collider& collider) {
    overlapsNow.clear();
    collider.shape->FindOverlaps(
        [&collider](const Collider& other) {
            // Takes one trigger and one solid collider. Two without a body both have null here and
            // are turned down too.
            return other.isTrigger != collider.isTrigger && other.body != collider.body;
        },
        overlapsNow);
    // Pairs that ended are dropped whichever place this collider holds in them, so that a later
    // overlap counts as a new one.
    std::erase_if(overlapping, [&](const ColliderPair& pair) {
        return (pair.first == &collider && !Contains(overlapsNow, pair.second)) ||
               (pair.second == &collider && !Contains(overlapsNow, pair.first));
    });
    for (Collider* other : overlapsNow) {
        const ColliderPair pair = Ordered(&collider, other);
        if (!Contains(overlapping, pair)) {
            overlapping.push_back(pair);
            entries.push_back({pair.first, pair.second, true});
        }
    }
}

// These lists hold raw pointers that must not outlive the collider's placing; `entries` holds
// handles, which `ReportEntries` tests before use.
void Physics::Forget(Collider& collider) {
    const auto involves = [&](const ColliderPair& pair) { return pair.first == &collider || pair.second == &collider; };
    std::erase_if(touching, involves);
    std::erase_if(overlapping, involves);
    std::erase(moved, &collider);
}

void Physics::ReportEntries() {
    // A handler may destroy anything, so every call looks again at what is left.
    const auto tell = [](const Handle<Collider>& collider, const Handle<Collider>& other, bool isTrigger) {
        if (!collider)
            return;
        std::vector<Handle<Component>> listeners(collider->Owner().Components().begin(),
                                                 collider->Owner().Components().end());
        // The body's object is added only when it is a different one; otherwise its handlers would
        // be called twice.
        if (const Rigidbody* body = collider->body; body && &body->Owner() != &collider->Owner())
            listeners.insert(listeners.end(), body->Owner().Components().begin(), body->Owner().Components().end());
        for (const Handle<Component>& listener : listeners) {
            auto* handler = dynamic_cast<ICollisionHandler*>(listener.Get());
            if (handler && other && listener->IsActiveAndEnabled())
                Guarded(listener.Get(),
                        [&] { isTrigger ? handler->OnTriggerEnter(*other) : handler->OnCollisionEnter(*other); });
        }
    };
    for (const Entry& entry : entries) {
        tell(entry.first, entry.second, entry.isTrigger);
        tell(entry.second, entry.first, entry.isTrigger);
    }
    entries.clear();
}

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider>("BoxCollider");
    types.Add<SphereCollider>("SphereCollider");
    types.Add<MeshCollider>("MeshCollider");
    types.Add<Rigidbody>("Rigidbody");
}

}
