#pragma once

#include "Engine/Core/TypeName.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// Names an entity, and is also the link that components store: one that outlives its entity never names another.
/// The default names none.
struct Entity {
    int id = -1;
    /// Counts the world's creations from 1, so it also gives their order.
    std::int64_t generation = 0;

    explicit operator bool() const { return id >= 0; }
    bool operator==(const Entity&) const = default;
};

namespace Detail {

struct EntityQuery;

/// The components of one type, by entity id.
struct ComponentPool {
    explicit ComponentPool(TypeId type) : type(type) {}
    virtual ~ComponentPool() = default;
    virtual bool Has(int id) const = 0;
    virtual void Erase(int id) = 0;

    TypeId type;
    /// The queries that include or exclude this type.
    std::vector<EntityQuery*> queries;
};

template <class T>
struct ComponentPoolOf final : ComponentPool {
    ComponentPoolOf() : ComponentPool(TypeId::Of<T>()) {}
    bool Has(int id) const override { return id < std::ssize(slots) && slots[id]; }
    void Erase(int id) override { slots[id].reset(); }

    /// A deque, so that growing moves no component.
    std::deque<std::optional<T>> slots;
};

struct EntityQuery {
    std::vector<ComponentPool*> included;
    std::vector<ComponentPool*> excluded;
    /// In creation order.
    std::vector<Entity> matches;
};

std::size_t NewComponentIndex();

}

/// Entities and their components, which are plain values. A reference to a component holds until it is removed.
/// Misuse (a dead entity, a missing or doubled component) throws an error that names the component.
class EntityWorld {
public:
    EntityWorld() = default;
    EntityWorld(const EntityWorld&) = delete;

    Entity Create();
    /// Does nothing when the entity is gone already.
    void Destroy(Entity entity);
    /// Destroys every entity; filters stay usable.
    void Clear();

    bool IsAlive(Entity entity) const {
        return entity.id >= 0 && entity.id < std::ssize(entities) && entities[entity.id] == entity;
    }
    std::size_t Count() const { return entities.size() - freeIds.size(); }

    template <class T>
    T& Add(Entity entity, T value = {}) {
        auto& pool = Pool<T>();
        if (!IsAlive(entity) || pool.Has(entity.id))
            Refuse(entity, pool, "already has");
        if (entity.id >= std::ssize(pool.slots))
            pool.slots.resize(entities.size());
        T& added = pool.slots[entity.id].emplace(std::move(value));
        Refresh(entity, pool);
        return added;
    }

    /// Null when the entity is gone or has none.
    template <class T>
    T* TryGet(Entity entity) {
        auto& pool = Pool<T>();
        return IsAlive(entity) && pool.Has(entity.id) ? &*pool.slots[entity.id] : nullptr;
    }

    template <class T>
    T& Get(Entity entity) {
        if (T* component = TryGet<T>(entity))
            return *component;
        Refuse(entity, Pool<T>(), "has no");
    }

    template <class T>
    bool Has(Entity entity) {
        return TryGet<T>(entity) != nullptr;
    }

    /// Returns whether there was one. The entity lives on without its last component.
    template <class T>
    bool Remove(Entity entity) {
        return Remove(entity, Pool<T>());
    }

private:
    template <class...>
    friend class Filter;

    template <class T>
    Detail::ComponentPoolOf<T>& Pool() {
        static const std::size_t index = Detail::NewComponentIndex();
        if (index >= pools.size())
            pools.resize(index + 1);
        if (!pools[index])
            pools[index].reset(new Detail::ComponentPoolOf<T>());
        return static_cast<Detail::ComponentPoolOf<T>&>(*pools[index]);
    }

    const Detail::EntityQuery& Query(std::initializer_list<Detail::ComponentPool*> included,
                                     std::initializer_list<Detail::ComponentPool*> excluded);
    bool Remove(Entity entity, Detail::ComponentPool& pool);
    static void Refresh(Entity entity, const Detail::ComponentPool& pool);
    [[noreturn]] void Refuse(Entity entity, const Detail::ComponentPool& pool, const char* complaint) const;

    /// By id; a free id holds the default entity.
    std::vector<Entity> entities;
    std::vector<int> freeIds;
    std::int64_t lastGeneration = 0;
    std::vector<std::unique_ptr<Detail::ComponentPool>> pools;
    std::vector<std::unique_ptr<Detail::EntityQuery>> queries;
};

}
