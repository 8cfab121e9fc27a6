#pragma once

#include "Engine/Core/Guid.h"
#include "Engine/Core/Handle.h"
#include "Engine/Serialization/GraphSerializer.h"

namespace OstrelScript::Inventory {
struct Scene3dItem;
}

namespace OstrelScript::SceneGuid {

struct GuidDefinition {
    GuidDefinition() = default;
    /// With a new random GUID.
    explicit GuidDefinition(Engine::Object& object) : GuidDefinition(object, Engine::Guid::New()) {}
    GuidDefinition(Engine::Object& object, const Engine::Guid& guid) : guid(guid), sceneObject(object) {}

    static void Describe(Engine::Type<GuidDefinition>& type);

    void ClearGuid() { guid = {}; }
    void GenerateNewGuid() { guid = Engine::Guid::New(); }
    bool IsEmpty() const { return guid.IsEmpty(); }

    Engine::Guid guid;
    Engine::Handle<Engine::Object> sceneObject;
};

struct ObjectWithGuid {
    static void Describe(Engine::Type<ObjectWithGuid>& type);

    Engine::Handle<Engine::Object> sceneObject;
    std::string guid;
};

/// The two-way map between the live objects of a level and the GUIDs that its saves know them by.
class IGuidRepository : public Engine::IReferenceResolver {
public:
    /// Whether the GUID already belongs to another object.
    virtual bool HasDuplicateGuid(const GuidDefinition& guidData) const = 0;
    /// Overwrites what either the GUID or the object was mapped to.
    virtual void Register(const GuidDefinition& guidData) = 0;
    /// Enters a service under its fixed GUID, so that it is saved and loaded; `TryResolve` does not know it.
    /// A GUID that is taken is an error.
    virtual void Add(const Engine::Guid& guid, Engine::Object& service) = 0;
    virtual void AddReferencedObjects(const std::vector<ObjectWithGuid>& refObjectList) = 0;
    virtual void AddInventoryItems(const std::vector<Inventory::Scene3dItem>& scene3dItems) = 0;

    virtual std::optional<Engine::Guid> TryResolve(const Engine::Object& object) const = 0;
    /// In the order of registration. The handle of a destroyed object is empty.
    virtual const std::vector<GuidDefinition>& Repository() const = 0;

    /// Null for an unknown GUID; an object of another type is an error.
    template <class T>
    T* GetObject(const Engine::Guid& guid) const {
        Engine::Object* object = TryResolveReference(guid);
        T* wanted = dynamic_cast<T*>(object);
        if (object && !wanted)
            ThrowWrongType(*object, Engine::TypeId::Of<T>());
        return wanted;
    }

private:
    [[noreturn]] static void ThrowWrongType(const Engine::Object& object, Engine::TypeId expected);
};

/// Lets the project scope reach the registry of the level that is loaded.
class IGuidResolver {
public:
    virtual ~IGuidResolver() = default;

    /// The one registered last; null when there is none or its level is gone.
    virtual IGuidRepository* GuidRepository() const = 0;
    /// The registry is an `Engine::Object`, so a `Handle` can hold it.
    virtual void Register(IGuidRepository& guids) = 0;
};

}
