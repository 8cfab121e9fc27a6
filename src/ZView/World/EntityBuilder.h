#pragma once

#include "ZView/World/TransitionInfo.h"

namespace ZView {

/// Makes and changes entities in chained calls, each of which applies to the current entity. That is state, so every
/// holder has a builder of its own.
class EntityBuilder {
public:
    explicit EntityBuilder(Engine::EntityWorld& world) : world(&world) {}

    Entity Current() const { return entity; }

    EntityBuilder& NewEntity() { return WithEntity(world->Create()); }

    EntityBuilder& WithEntity(Entity existing) {
        entity = existing;
        return *this;
    }

    EntityBuilder& DelEntity() {
        world->Destroy(entity);
        return *this;
    }

    template <class T>
    EntityBuilder& Add(T component = {}) {
        world->Add(entity, std::move(component));
        return *this;
    }

    template <class T, class Modifier>
    EntityBuilder& AddModified(T component, Modifier modifier) {
        return Add<T>(modifier(std::move(component)));
    }

    template <class T>
    EntityBuilder& Set(T component) {
        world->Get<T>(entity) = std::move(component);
        return *this;
    }

    /// Throws when the entity has none.
    template <class T>
    EntityBuilder& Remove() {
        world->Get<T>(entity);
        return RemoveIfHas<T>();
    }

    template <class T>
    EntityBuilder& RemoveIfHas() {
        world->Remove<T>(entity);
        return *this;
    }

    template <class T>
    bool Has() const {
        return world->Has<T>(entity);
    }

    /// A copy; throws when the entity has none.
    template <class T>
    T Get() const {
        return world->Get<T>(entity);
    }

    template <class T>
    std::optional<T> GetIf(bool get) const {
        return get ? std::optional(Get<T>()) : std::nullopt;
    }

    template <class T>
    std::optional<T> GetIfHas() const {
        return GetIf<T>(Has<T>());
    }

    template <class T>
    EntityBuilder& MakeSignal(T signal = {}, int ttl = 0) {
        return NewEntity().Add(std::move(signal)).Add(OneFrameTag{ttl});
    }

    EntityBuilder& NewTransitionInfo(TransitionInfo info) {
        info.counter = counter++;
        return MakeSignal(info);
    }

    /// Reports, as a start and a finish at once, that a view was left. The finish is then the current entity.
    EntityBuilder& ReportInstantExit(const Level& from, const Level& to) {
        const ViewTransition type = GetTransitionType(from.level);
        return NewTransitionInfo(TransitionInfo::Start(type, from, to))
            .NewTransitionInfo(TransitionInfo::Finish(type, from, to));
    }

private:
    static inline std::uint32_t counter = 0;

    Engine::EntityWorld* world;
    Entity entity;
};

}
