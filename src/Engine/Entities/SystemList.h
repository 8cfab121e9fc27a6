#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Entities/Filter.h"

namespace Engine {

/// One step of a world run. Its constructor is its initialisation and its destructor its destroy step.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Run() = 0;
};

/// Removes a component from every entity that has it.
template <class T>
class DeleteHereSystem final : public ISystem {
public:
    explicit DeleteHereSystem(EntityWorld& world) : marked(world) {}

    void Run() override {
        for (const Entity entity : marked)
            marked.World().template Remove<T>(entity);
    }

private:
    Filter<T> marked;
};

/// Systems that run in the order in which they were added, and reach their services through one shared object.
template <class Shared>
class SystemList {
public:
    SystemList(EntityWorld& world, Shared& shared) : world(world), shared(shared) {}

    /// Makes each system from (world, shared), or from the world alone.
    template <class... Systems>
    SystemList& Add() {
        (systems.emplace_back(Make<Systems>()), ...);
        return *this;
    }

    /// A system that throws is logged and the others still run: later ones may have to clean up after earlier ones.
    void Run() {
        for (const auto& system : systems)
            Guarded(nullptr, [&] { system->Run(); });
    }

private:
    template <class System>
    std::unique_ptr<ISystem> Make() {
        if constexpr (std::is_constructible_v<System, EntityWorld&, Shared&>)
            return std::unique_ptr<ISystem>(new System(world, shared));
        else
            return std::unique_ptr<ISystem>(new System(world));
    }

    EntityWorld& world;
    Shared& shared;
    std::vector<std::unique_ptr<ISystem>> systems;
};

}
