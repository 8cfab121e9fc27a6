#pragma once

#include "Engine/Entities/EntityWorld.h"

#include <iterator>

namespace Engine {

/// Lists the components that a filter's entities must not have.
template <class... Excluded>
struct Without {};

/// Walks a filter. It remembers a generation, not a position, so the list may change under it.
class FilterIterator {
public:
    explicit FilterIterator(const std::vector<Entity>& matches);

    Entity operator*() const { return current; }
    FilterIterator& operator++();
    bool operator==(std::default_sentinel_t) const { return !current; }

private:
    const std::vector<Entity>* matches;
    Entity current;
    std::int64_t lastGeneration = 0;
};

/// The entities that have all of `Included`, in creation order; the world keeps the list current.
///
///     Filter<Placement, CurrentViewTag> current{world, Without<Frozen>{}};
///     for (const Entity entity : current) ...
///
/// Anything may change during a walk: an entity that stops matching is skipped, and a new one waits for the next walk.
template <class... Included>
class Filter {
public:
    static_assert(sizeof...(Included) > 0);

    explicit Filter(EntityWorld& world) : Filter(world, Without<>{}) {}

    template <class... Excluded>
    Filter(EntityWorld& world, Without<Excluded...>)
        : world(&world), matches(&world.Query({&world.Pool<Included>()...}, {&world.Pool<Excluded>()...}).matches) {}

    bool IsEmpty() const { return matches->empty(); }
    std::size_t Count() const { return matches->size(); }
    /// The oldest, or none.
    Entity First() const { return IsEmpty() ? Entity{} : matches->front(); }
    /// The newest, or none.
    Entity Last() const { return IsEmpty() ? Entity{} : matches->back(); }
    EntityWorld& World() const { return *world; }

    FilterIterator begin() const { return FilterIterator(*matches); }
    std::default_sentinel_t end() const { return {}; }

private:
    EntityWorld* world;
    const std::vector<Entity>* matches;
};

}
