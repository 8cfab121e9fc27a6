#pragma once

#include "Engine/Reflection/Type.h"

#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine {

class Asset;
class Assets;
class Component;
class SceneObject;

template <class T>
std::unique_ptr<Component> MakeComponent();

/// A class that files may name. Exactly one of the three ways to make it is set.
struct RegisteredType {
    /// The fields of a record; null for a plain value.
    const ClassInfo* Class() const;

    std::string name;
    TypeId id;
    const Shape* shape;
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::shared_ptr<Object> (*makeObject)() = nullptr;
    /// The address of the value in `box`, which is first given the default value when it is empty.
    void* (*unbox)(std::any& box) = nullptr;
};

/// Everything that files may name: classes by their stable names, and the kinds of file that are not JSON.
class TypeRegistry {
public:
    /// Decodes the bytes of a file. What it throws is reported with the file's name.
    using FileLoader = std::function<std::shared_ptr<Asset>(std::string_view bytes, const std::string& path, Assets&)>;
    /// Enters `target`, which is `owner` or one of its components, under the GUID that a file gave it.
    using GuidHook = void (*)(SceneObject& owner, Object& target, const Guid& guid);

    /// Starts with the plain values: "bool", "int", "long", "float", "string", "Vector3" and so on.
    TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;

    /// Registers a component, another `Object` for polymorphic fields and assets, or a value for `Boxed`.
    /// Data may call a generic class, registered as "Parameter<float>", just "Parameter": the field's type decides.
    template <class T>
    void Add(std::string_view name) {
        RegisteredType type{std::string(name), TypeId::Of<T>(), &ShapeOf<T>()};
        if constexpr (std::is_base_of_v<Component, T>)
            type.makeComponent = &MakeComponent<T>;
        else if constexpr (std::is_base_of_v<Object, T>)
            type.makeObject = [] { return Share(new T()); };
        else
            type.unbox = [](std::any& box) -> void* {
                return box.has_value() ? std::any_cast<T>(&box) : &box.emplace<T>();
            };
        Add(std::move(type), typeid(T));
    }

    /// The class that a field of type `Interface` gets when data names none.
    template <class Interface, class T>
    void SetDefault() {
        defaults.insert_or_assign(TypeId::Of<Interface>(), TypeId::Of<T>());
    }

    /// `extension` includes its dot.
    void AddFileLoader(const std::string& extension, FileLoader loader);
    void SetGuidHook(GuidHook hook) { guidHook = hook; }

    /// Each gives null for what is not registered.
    const RegisteredType* Find(std::string_view name) const;
    const RegisteredType* Find(const std::type_info& type) const;
    const RegisteredType* Find(TypeId id) const;
    const RegisteredType* DefaultFor(TypeId fieldType) const;
    const FileLoader* FindFileLoader(const std::string& extension) const;
    GuidHook GetGuidHook() const { return guidHook; }

    /// The types registered as "name<...>".
    std::vector<const RegisteredType*> InstancesOf(std::string_view genericName) const;
    /// In the order of registration.
    const std::deque<RegisteredType>& All() const { return types; }

private:
    static std::shared_ptr<Object> Share(Object* object);
    void Add(RegisteredType type, const std::type_info& runtimeType);

    std::deque<RegisteredType> types;
    std::map<std::string_view, const RegisteredType*> byName;
    std::unordered_map<std::type_index, const RegisteredType*> byRuntimeType;
    std::map<TypeId, const RegisteredType*> byId;
    std::map<TypeId, TypeId> defaults;
    std::map<std::string, FileLoader> fileLoaders;
    GuidHook guidHook = nullptr;
};

}
