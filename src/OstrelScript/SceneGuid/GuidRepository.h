#pragma once

#include "OstrelScript/SceneGuid/IGuidRepository.h"

#include <unordered_map>

namespace OstrelScript::SceneGuid {

class GuidRepository final : public Engine::Object, public IGuidRepository {
public:
    explicit GuidRepository(IGuidResolver* resolver);

    bool HasDuplicateGuid(const GuidDefinition& guidData) const override;
    void Register(const GuidDefinition& guidData) override;
    void Add(const Engine::Guid& guid, Engine::Object& service) override;
    void AddReferencedObjects(const std::vector<ObjectWithGuid>& refObjectList) override;
    void AddInventoryItems(const std::vector<Inventory::Scene3dItem>& scene3dItems) override;
    std::optional<Engine::Guid> TryResolve(const Engine::Object& object) const override;
    const std::vector<GuidDefinition>& Repository() const override { return repository; }

    std::optional<Engine::Guid> CanReference(const Engine::Object& object) const override { return TryResolve(object); }
    Engine::Object* TryResolveReference(const Engine::Guid& guid) const override;

    /// Registers and logs.
    void AddObject(Engine::Object& item, const Engine::Guid& guid);
    void AddSystemObject(Engine::Object& instance, const Engine::Guid& guid) { Register({instance, guid}); }
    void Remove(const GuidDefinition& guidData);
    bool Contains(const Engine::Guid& guid) const { return places.contains(guid); }

    /// An unknown GUID is an error; null when the object is gone.
    template <class T = Engine::Object>
    T* Resolve(const Engine::Guid& guid) const {
        RequireKnown(guid);
        return GetObject<T>(guid);
    }

private:
    void RequireKnown(const Engine::Guid& guid) const;
    void Enter(const GuidDefinition& guidData);

    std::vector<GuidDefinition> repository;
    std::unordered_map<Engine::Guid, std::size_t> places;
    /// Keeps the handle too, because a new object can take the address of a destroyed one.
    std::unordered_map<const Engine::Object*, GuidDefinition> objToGuid;
};

/// For a level that wants further objects and its item assets to be known by GUID.
struct GuidRepositoryReferenceResolver {
    GuidRepositoryReferenceResolver(IGuidRepository& guids, const std::vector<ObjectWithGuid>& refObjectList,
                                    const std::vector<Inventory::Scene3dItem>& scene3dItems) {
        guids.AddReferencedObjects(refObjectList);
        guids.AddInventoryItems(scene3dItems);
    }
};

}
