#pragma once

#include "Engine/Reflection/Shape.h"

#include <bit>

namespace Engine {

/// The steps from an object to the base class that declares one of its members.
struct BasePath {
    void* Follow(void* object) const;

    std::vector<void* (*)(void*)> steps;
};

struct FieldInfo {
    /// The field's address within an object of the described class.
    void* In(void* object) const { return locate(path.Follow(object), member); }

    std::string name;
    /// "Class.field", for errors.
    std::string fullName;
    const Shape* shape;
    void* (*locate)(void* owner, std::ptrdiff_t member);
    std::ptrdiff_t member;
    BasePath path;
};

struct MethodInfo {
    std::string name;
    std::function<void(void* owner, const HandlerArgument& argument)> call;
    BasePath path;
};

/// The stored fields of a class, those of its bases included.
struct ClassInfo {
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    void AddField(const char* fieldName, const Shape& shape, void* (*locate)(void*, std::ptrdiff_t),
                  std::ptrdiff_t member);
    void AddBase(const ClassInfo& base, void* (*toBase)(void*));

    TypeId id;
    std::string name = id.Name();
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::string shorthand;
    void (*fromText)(void* object, std::string_view text) = nullptr;
    void (*onLoaded)(void* object) = nullptr;
    void (*setWrittenPlace)(void* object, std::string place) = nullptr;
};

/// The argument as a `bool`, `int`, `float` or `std::string`; throws when it is something else.
template <class T>
T ArgumentAs(const HandlerArgument& argument);

/// Given to a class's `static void Describe(Engine::Type<T>&)`, which lists what files may store and call. Define it
/// in the source file: it needs the complete types that its handles point to, and is slow to compile everywhere.
///
/// A class without a `Describe` of its own has that of its base. A class may also have:
/// - `static T FromText(std::string_view)`, so that data can write it as one text;
/// - `void OnLoaded()`, called once its fields are read: for a component, asset or object written in place, after
///   the whole file. An error thrown there is reported with the place;
/// - `void SetWrittenPlace(std::string)`, called as it is read with where its file wrote it, for a mistake that shows
///   only later: `WrittenAt` keeps it.
template <class T>
class Type {
public:
    explicit Type(ClassInfo& info) : info(info) {}

    /// Takes over the fields and methods of a base class.
    template <class B>
    Type& Base() {
        info.AddBase(ClassOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); });
        return *this;
    }

    /// A number, flag, text, enumeration, GUID, vector, quaternion, colour or described record; a `Handle`,
    /// `shared_ptr`, `Boxed` or `Handlers`; or a `vector`, map or `optional` of those.
    template <class M, class Owner>
    Type& Field(const char* name, M Owner::* member) {
        info.AddField(name, ShapeOf<M>(), &Locate<M, Owner>, std::bit_cast<std::ptrdiff_t>(member));
        return *this;
    }

    /// Lets data write just the value of that field in place of the whole record.
    Type& Shorthand(const char* fieldName) {
        info.shorthand = fieldName;
        return *this;
    }

    /// Lets a `Handler` name the method. It takes nothing, or one `bool`, `int`, `float` or `std::string`.
    template <class Result, class Owner, class... Parameter>
    Type& Method(const char* name, Result (Owner::*method)(Parameter...)) {
        info.methods.push_back({name, [method](void* object, [[maybe_unused]] const HandlerArgument& argument) {
                                    static_cast<void>((static_cast<T*>(object)->*method)(
                                        ArgumentAs<std::remove_cvref_t<Parameter>>(argument)...));
                                }});
        return *this;
    }

private:
    template <class M, class Owner>
    static void* Locate(void* object, std::ptrdiff_t member) {
        return &(static_cast<T*>(object)->*std::bit_cast<M Owner::*>(member));
    }

    ClassInfo& info;
};

namespace Detail {

template <class T, class Described>
void RunDescribe(ClassInfo& info, void (*describe)(Type<Described>&)) {
    Type<T> type(info);
    if constexpr (std::is_same_v<T, Described>)
        describe(type);
    else
        type.template Base<Described>();
}

}

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo described = [] {
        ClassInfo info{TypeId::Of<T>()};
        if constexpr (requires { &T::Describe; })
            Detail::RunDescribe<T>(info, &T::Describe);
        if constexpr (requires(T object) { object = T::FromText(""); })
            info.fromText = [](void* object, std::string_view text) { *static_cast<T*>(object) = T::FromText(text); };
        if constexpr (requires(T& object) { object.OnLoaded(); })
            info.onLoaded = [](void* object) { static_cast<T*>(object)->OnLoaded(); };
        if constexpr (requires(T& object) { object.SetWrittenPlace(std::string()); })
            info.setWrittenPlace = [](void* object, std::string place) {
                static_cast<T*>(object)->SetWrittenPlace(std::move(place));
            };
        return info;
    }();
    return described;
}

}
