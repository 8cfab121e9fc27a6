/*
 * Looks up objects by GUID and GUIDs by object. `repository` holds the definitions, `places` gives
 * each GUID's index in it, and `objToGuid` leads back from an object. Register fills both
 * directions, while Add fills only the first, so TryResolve does not find an object that was
 * merely added. Changes to `repository` must keep `places` in step.
 */
#include "OstrelScript/SceneGuid/GuidRepository.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "OstrelScript/Inventory/InventoryItem.h"

namespace OstrelScript::SceneGuid {

using namespace Engine;

void GuidDefinition::Describe(Type<GuidDefinition>& type) {
    type.Field("guid", &GuidDefinition::guid).Field("sceneObject", &GuidDefinition::sceneObject);
}

void ObjectWithGuid::Describe(Type<ObjectWithGuid>& type) {
    type.Field("sceneObject", &ObjectWithGuid::sceneObject).Field("guid", &ObjectWithGuid::guid);
}

void IGuidRepository::ThrowWrongType(const Object& object, TypeId expected) {
    throw Error("{} is not a {}", object.DebugName(), expected.Name());
}

GuidRepository::GuidRepository(IGuidResolver* resolver) {
    if (resolver)
        resolver->Register(*this);
}

// Registering the same object again is no duplicate. Contains is needed because an unknown GUID
// also resolves to null, which would differ from the given object.
bool GuidRepository::HasDuplicateGuid(const GuidDefinition& guidData) const {
    return Contains(guidData.guid) && TryResolveReference(guidData.guid) != guidData.sceneObject.Get();
}

// An object registered under two GUIDs is found by both, but TryResolve gives the later one.
void GuidRepository::Register(const GuidDefinition& guidData) {
    Enter(guidData);
    if (guidData.sceneObject)
        objToGuid.insert_or_assign(guidData.sceneObject.Get(), guidData);
}

void GuidRepository::Add(const Guid& guid, Object& service) {
    if (Contains(guid))
        throw Error("{}: the GUID {} is already registered", service.DebugName(), guid.ToString());
    Enter({service, guid});
}

void GuidRepository::Enter(const GuidDefinition& guidData) {
    // With three entries, a new GUID gets place 3 and is appended there. A known one keeps its
    // place and has its definition overwritten, so no other index moves.
    const auto [place, isNew] = places.try_emplace(guidData.guid, repository.size());
    if (isNew)
        repository.push_back(guidData);
    else
        repository[place->second] = guidData;
}

void GuidRepository::AddObject(Object& item, const Guid& guid) {
    Register({item, guid});
    Log::Info("Object: {}, Guid: {}", item.DebugName(), guid.ToString());
}

void GuidRepository::AddReferencedObjects(const std::vector<ObjectWithGuid>& refObjectList) {
    for (const ObjectWithGuid& entry : refObjectList)
        AddObject(*entry.sceneObject, Guid::Parse(entry.guid));
}

void GuidRepository::AddInventoryItems(const std::vector<Inventory::Scene3dItem>& scene3dItems) {
    for (const Inventory::Scene3dItem& entry : scene3dItems)
        AddObject(*entry.item, Guid::Parse(entry.item->guid));
}

void GuidRepository::Remove(const GuidDefinition& guidData) {
    // Copied because `guidData` may be an element of `repository` itself, which the erasing below
    // shifts or destroys.
    const Guid guid = guidData.guid;
    objToGuid.erase(guidData.sceneObject.Get());
    std::erase_if(repository, [&](const GuidDefinition& entry) { return entry.guid == guid; });
    // Erasing moves the later entries down: without place 1 of four, places 2 and 3 become 1 and
    // 2. The index is therefore rebuilt.
    places.clear();
    for (std::size_t place = 0; place < repository.size(); ++place)
        places.emplace(repository[place].guid, place);
}

std::optional<Guid> GuidRepository::TryResolve(const Object& object) const {
    const auto entry = objToGuid.find(&object);
    if (entry == objToGuid.end() || !entry->second.sceneObject)
        return std::nullopt;
    return entry->second.guid;
}

Object* GuidRepository::TryResolveReference(const Guid& guid) const {
    const auto place = places.find(guid);
    return place != places.end() ? repository[place->second].sceneObject.Get() : nullptr;
}

void GuidRepository::RequireKnown(const Guid& guid) const {
    if (!Contains(guid))
        throw Error("the GUID {} is not registered", guid.ToString());
}

}
