/*
 * Keeps the registered types in one deque and indexes them by name, runtime type and id. The
 * indexes hold pointers into the deque, and the lookups return those same pointers, or null for
 * what is unknown.
 */
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/Error.h"

namespace Engine {
namespace {

template <class Map, class Key>
const RegisteredType* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}

const ClassInfo* RegisteredType::Class() const {
    // The shape's `info` is called only for a record, as the cast is valid for no other kind.
    return shape->kind == Shape::Kind::Record ? &shape->As<RecordShape>().info() : nullptr;
}

TypeRegistry::TypeRegistry() {
    Add<bool>("bool");
    Add<int>("int");
    Add<std::int64_t>("long");
    Add<float>("float");
    Add<double>("double");
    Add<std::string>("string");
    Add<Guid>("Guid");
    Add<Vector2>("Vector2");
    Add<Vector3>("Vector3");
    Add<Vector4>("Vector4");
    Add<Quaternion>("Quaternion");
    Add<Color>("Color");
}

void TypeRegistry::AddFileLoader(const std::string& extension, FileLoader loader) {
    // `emplace` leaves an existing loader in place, so a second one for the same extension is
    // refused and does not replace it.
    if (!fileLoaders.emplace(extension, std::move(loader)).second)
        throw Error("there is already a loader for \"{}\" files", extension);
}

const RegisteredType* TypeRegistry::Find(std::string_view name) const {
    return Lookup(byName, name);
}

const RegisteredType* TypeRegistry::Find(const std::type_info& type) const {
    return Lookup(byRuntimeType, type);
}

const RegisteredType* TypeRegistry::Find(TypeId id) const {
    return Lookup(byId, id);
}

const RegisteredType* TypeRegistry::DefaultFor(TypeId fieldType) const {
    const auto found = defaults.find(fieldType);
    // Without a default the field's own type is looked up, so a concrete class needs no entry of
    // its own.
    return Find(found == defaults.end() ? fieldType : found->second);
}

const TypeRegistry::FileLoader* TypeRegistry::FindFileLoader(const std::string& extension) const {
    const auto found = fileLoaders.find(extension);
    return found == fileLoaders.end() ? nullptr : &found->second;
}

std::vector<const RegisteredType*> TypeRegistry::InstancesOf(std::string_view genericName) const {
    // The "<" is part of the prefix, so "Parameter" finds "Parameter<float>" but not
    // "ParameterList". The map is sorted, which puts the matches side by side.
    const std::string prefix = std::string(genericName) + '<';
    std::vector<const RegisteredType*> instances;
    for (auto it = byName.lower_bound(prefix); it != byName.end() && it->first.starts_with(prefix); ++it)
        instances.push_back(it->second);
    return instances;
}

// Takes ownership, so it must get a new object and only once: a second call would start a second
// count and free the object twice.
std::shared_ptr<Object> TypeRegistry::Share(Object* object) {
    return std::shared_ptr<Object>(object);
}

void TypeRegistry::Add(RegisteredType type, const std::type_info& runtimeType) {
    // Checked before anything is stored, so a refused name leaves the registry unchanged.
    if (byName.contains(type.name))
        throw Error("the type name \"{}\" is registered twice", type.name);
    // A deque does not move its elements when it grows at the end, so the pointers stay good, and
    // so do the keys of `byName`, which view the stored names.
    const RegisteredType& added = types.emplace_back(std::move(type));
    byName.emplace(added.name, &added);
    // A class with several names is written under its first.
    byRuntimeType.emplace(runtimeType, &added);
    byId.emplace(added.id, &added);
}

}
