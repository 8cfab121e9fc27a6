/*
 * Keeps entities, component pools and queries in step. A query holds its matching entities sorted
 * by generation, and when a component comes or goes, only the queries listed on its pool are
 * checked again. Ids are reused while generations only grow, so an old handle fails IsAlive.
 */
#include "Engine/Entities/EntityWorld.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {

bool Matches(const Detail::EntityQuery& query, Entity entity) {
    const auto has = [&](const Detail::ComponentPool* pool) { return pool->Has(entity.id); };
    return std::ranges::all_of(query.included, has) && std::ranges::none_of(query.excluded, has);
}

// Finds the place by binary search, which relies on the order by generation. Does nothing when the
// membership is right already.
void SetMember(Detail::EntityQuery& query, Entity entity, bool member) {
    const auto place = std::ranges::lower_bound(query.matches, entity.generation, {}, &Entity::generation);
    const bool present = place != query.matches.end() && *place == entity;
    if (member && !present)
        query.matches.insert(place, entity);
    else if (present && !member)
        query.matches.erase(place);
}

}

std::size_t Detail::NewComponentIndex() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

Entity EntityWorld::Create() {
    if (freeIds.empty()) {
        freeIds.push_back(static_cast<int>(entities.size()));
        entities.emplace_back();
    }
    const int id = freeIds.back();
    freeIds.pop_back();
    return entities[id] = {id, ++lastGeneration};
}

void EntityWorld::Destroy(Entity entity) {
    if (!IsAlive(entity))
        return;
    // Marked dead first, so that a component's destructor finds the entity gone and cannot destroy
    // it again.
    entities[entity.id] = {};
    // By index, as a component's destructor may use the world.
    for (std::size_t i = 0; i < pools.size(); ++i) {
        if (!pools[i] || !pools[i]->Has(entity.id))
            continue;
        for (Detail::EntityQuery* query : pools[i]->queries)
            SetMember(*query, entity, false);
        pools[i]->Erase(entity.id);
    }
    // Freed last: an entity created by one of those destructors must not get this id while its
    // pools are still being emptied.
    freeIds.push_back(entity.id);
}

void EntityWorld::Clear() {
    // Free slots hold the default entity, which Destroy ignores.
    for (std::size_t id = 0; id < entities.size(); ++id)
        Destroy(entities[id]);
}

const Detail::EntityQuery& EntityWorld::Query(std::initializer_list<Detail::ComponentPool*> included,
                                              std::initializer_list<Detail::ComponentPool*> excluded) {
    // A query is listed on the pool of each type it names, so searching the first included pool is
    // enough. The order of types counts: another order makes another query.
    for (const Detail::EntityQuery* query : (*included.begin())->queries) {
        if (std::ranges::equal(query->included, included) && std::ranges::equal(query->excluded, excluded))
            return *query;
    }
    Detail::EntityQuery& query = *queries.emplace_back(new Detail::EntityQuery{included, excluded});
    for (const auto& list : {included, excluded}) {
        for (Detail::ComponentPool* pool : list)
            pool->queries.push_back(&query);
    }
    for (const Entity entity : entities) {
        if (entity)
            SetMember(query, entity, Matches(query, entity));
    }
    return query;
}

bool EntityWorld::Remove(Entity entity, Detail::ComponentPool& pool) {
    if (!IsAlive(entity) || !pool.Has(entity.id))
        return false;
    pool.Erase(entity.id);
    // Comes after the erase, as queries that exclude this type may now gain the entity.
    Refresh(entity, pool);
    return true;
}

void EntityWorld::Refresh(Entity entity, const Detail::ComponentPool& pool) {
    for (Detail::EntityQuery* query : pool.queries)
        SetMember(*query, entity, Matches(*query, entity));
}

void EntityWorld::Refuse(Entity entity, const Detail::ComponentPool& pool, const char* complaint) const {
    throw Error("Entity {} {} {}", entity.id, IsAlive(entity) ? complaint : "is gone and has no", pool.type.Name());
}

}
