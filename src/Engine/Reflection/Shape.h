/*
 * Maps C++ types at compile time to constant tables that let code handle a value through a `void*`
 * without knowing its type. `ShapeOf<T>` picks a `ShapeFor` specialization and returns its static
 * table; the table's `kind` tells which detailed shape it may be cast to. Shapes of collections
 * point to those of their keys and elements, so nested types are walked by recursion. Records and
 * enumerations are reached through function pointers, so their descriptions are built at the first
 * call and not with the table.
 */
#pragma once

#include "Engine/Core/Guid.h"
#include "Engine/Core/Handle.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"
#include "Engine/Reflection/Boxed.h"
#include "Engine/Reflection/Enum.h"
#include "Engine/Reflection/Handler.h"

#include <limits>

namespace Engine {

struct ClassInfo;

// Declared ahead of its definition in Type.h, because the table of a record needs its address.
template <class T>
const ClassInfo& ClassOf();

/// What the readers and writers know of a C++ type. They are written once against shapes, so a stored class costs
/// only a table and a few one-line functions to compile.
struct Shape {
    enum class Kind {
        Bool,
        Integer,
        Enum,
        Float,
        Double,
        String,
        Guid,
        Vector2,
        Vector3,
        Vector4,
        Quaternion,
        Color,
        List,
        Map,
        Optional,
        Record,
        Link,
        Boxed,
        Handlers,
    };

    // The cast is unchecked: look at `kind` first, since a `Plain` shape has nothing behind its
    // `kind` to read.
    template <class Detailed>
    const Detailed& As() const {
        return static_cast<const Detailed&>(*this);
    }

    Kind kind;
};

/// Of `Integer` and `Enum`.
struct IntegerShape : Shape {
    long long (*get)(const void* value);
    // Narrows without a check, so the number must be tested against the bounds or the names
    // before: 300 set into a `uint8_t` would be stored as 44.
    void (*set)(void* value, long long number);
    long long lowest;
    long long highest;
    // Null for `Integer`. For `Enum` it leads to the names, and the two bounds above are both 0
    // and give no range.
    const EnumInfo& (*names)();
};

/// Of `List`, `Map` and `Optional`. Only a map has keys; the others pass null.
struct CollectionShape : Shape {
    using Visitor = std::function<void(void* key, void* element)>;

    const Shape* key;
    const Shape* element;
    void (*clear)(void* collection);
    /// Adds one element, which `fill` is given with its default value.
    void (*add)(void* collection, const Visitor& fill);
    // Passes pointers into the collection itself, so `visit` must not add or remove elements. For
    // a `vector<bool>` it gets the address of a copy, and what it writes there does not reach the
    // list.
    void (*forEach)(void* collection, const Visitor& visit);
};

struct RecordShape : Shape {
    // A function and not a reference, so that a class can hold a list of itself: describing its
    // fields takes only the address of the shape and does not enter `ClassOf` again while that is
    // still running.
    const ClassInfo& (*info)();
};

/// Of `Handle<T>` and `std::shared_ptr<T>`.
struct LinkShape : Shape {
    TypeId (*target)();
    /// A `shared_ptr` must own its target, so it cannot point into a scene.
    bool mustOwn;
    /// False when the object is not a `T`. Null clears the link.
    bool (*assign)(void* link, Object* object, const std::shared_ptr<Object>& owner);
    // Null when the link is empty.
    const Object* (*get)(const void* link);
    /// Null for a `shared_ptr`.
    void (*setFieldName)(void* link, const char* name);
};

namespace Detail {

// The fallback for types that no specialization below matches. It takes them for records, and the
// assertion stops what is not a class, such as a raw pointer, with a readable message.
template <class T>
struct ShapeFor {
    static_assert(std::is_class_v<T>, "this type cannot be stored; link to objects with Handle<T>");
    static constexpr RecordShape shape{{Shape::Kind::Record}, &ClassOf<T>};
};

template <Shape::Kind kind>
struct Plain {
    static constexpr Shape shape{kind};
};

// clang-format off
template <> struct ShapeFor<bool> : Plain<Shape::Kind::Bool> {};
template <> struct ShapeFor<float> : Plain<Shape::Kind::Float> {};
template <> struct ShapeFor<double> : Plain<Shape::Kind::Double> {};
template <> struct ShapeFor<std::string> : Plain<Shape::Kind::String> {};
template <> struct ShapeFor<Guid> : Plain<Shape::Kind::Guid> {};
template <> struct ShapeFor<Vector2> : Plain<Shape::Kind::Vector2> {};
template <> struct ShapeFor<Vector3> : Plain<Shape::Kind::Vector3> {};
template <> struct ShapeFor<Vector4> : Plain<Shape::Kind::Vector4> {};
template <> struct ShapeFor<Quaternion> : Plain<Shape::Kind::Quaternion> {};
template <> struct ShapeFor<Color> : Plain<Shape::Kind::Color> {};
template <> struct ShapeFor<Boxed> : Plain<Shape::Kind::Boxed> {};
template <> struct ShapeFor<Handlers> : Plain<Shape::Kind::Handlers> {};
// clang-format on

template <class T>
struct AsInteger {
    static long long Get(const void* value) { return static_cast<long long>(*static_cast<const T*>(value)); }
    static void Set(void* value, long long number) { *static_cast<T*>(value) = static_cast<T>(number); }
};

// `bool` is integral too, but its full specialization above wins. The upper bound is cut to what a
// `long long` holds: a `uint8_t` gets 0 to 255, a `uint64_t` 0 to 9223372036854775807.
template <std::integral T>
struct ShapeFor<T> : AsInteger<T> {
    static constexpr IntegerShape shape{{Shape::Kind::Integer},
                                        &ShapeFor::Get,
                                        &ShapeFor::Set,
                                        std::numeric_limits<T>::min(),
                                        std::in_range<long long>(std::numeric_limits<T>::max())
                                            ? static_cast<long long>(std::numeric_limits<T>::max())
                                            : std::numeric_limits<long long>::max(),
                                        nullptr};
};

template <class T>
    requires std::is_enum_v<T>
struct ShapeFor<T> : AsInteger<T> {
    static constexpr IntegerShape shape{{Shape::Kind::Enum}, &ShapeFor::Get, &ShapeFor::Set, 0, 0, &EnumInfo::Of<T>};
};

template <class T>
struct ShapeFor<std::vector<T>> {
    static void Clear(void* list) { static_cast<std::vector<T>*>(list)->clear(); }
    // The element is filled before it joins the list, so a `fill` that throws leaves the list as
    // it was. The local also gives a `bool` an address, which it would lack inside the vector.
    static void Add(void* list, const CollectionShape::Visitor& fill) {
        T element{};
        fill(nullptr, &element);
        static_cast<std::vector<T>*>(list)->push_back(std::move(element));
    }
    static void ForEach(void* list, const CollectionShape::Visitor& visit) {
        // The elements of a vector<bool> have no address.
        for (std::conditional_t<std::is_same_v<T, bool>, bool, T&> element : *static_cast<std::vector<T>*>(list))
            visit(nullptr, &element);
    }
    static constexpr CollectionShape shape{{Shape::Kind::List}, nullptr, &ShapeFor<T>::shape, &Clear, &Add, &ForEach};
};

// Matches by `mapped_type`, so both ordered and unordered maps fit, while a set does not.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct ShapeFor<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Clear(void* map) { static_cast<Map*>(map)->clear(); }
    // Key and value are filled outside the map, because a key cannot change once it is inserted. A
    // key that is already there has its value replaced, so the last one wins.
    static void Add(void* map, const CollectionShape::Visitor& fill) {
        Key key{};
        Value value{};
        fill(&key, &value);
        static_cast<Map*>(map)->insert_or_assign(std::move(key), std::move(value));
    }
    static void ForEach(void* map, const CollectionShape::Visitor& visit) {
        // The `const` is cast away only to fit the visitor's signature; changing the key through
        // it would break the order or hashing of the map.
        for (auto& [key, value] : *static_cast<Map*>(map))
            visit(const_cast<Key*>(&key), &value);
    }
    static constexpr CollectionShape shape{
        {Shape::Kind::Map}, &ShapeFor<Key>::shape, &ShapeFor<Value>::shape, &Clear, &Add, &ForEach};
};

template <class T>
struct ShapeFor<std::optional<T>> {
    static void Clear(void* optional) { static_cast<std::optional<T>*>(optional)->reset(); }
    // Fills in place, so unlike a list the optional already holds a value while `fill` runs, and
    // keeps it if that throws. A second call replaces the first value.
    static void Add(void* optional, const CollectionShape::Visitor& fill) {
        fill(nullptr, &static_cast<std::optional<T>*>(optional)->emplace());
    }
    static void ForEach(void* optional, const CollectionShape::Visitor& visit) {
        // Visits once or not at all, so an empty optional looks like an empty collection.
        if (auto& value = *static_cast<std::optional<T>*>(optional))
            visit(nullptr, &*value);
    }
    static constexpr CollectionShape shape{
        {Shape::Kind::Optional}, nullptr, &ShapeFor<T>::shape, &Clear, &Add, &ForEach};
};

template <class T>
struct ShapeFor<Handle<T>> {
    // The link is written even when the cast fails, which leaves it without a target. The result
    // is false only for an object of the wrong type; a null object clears the link and counts as
    // success.
    static bool Assign(void* link, Object* object, const std::shared_ptr<Object>& owner) {
        T* target = dynamic_cast<T*>(object);
        *static_cast<Handle<T>*>(link) = Handle<T>(target, owner);
        return target || !object;
    }
    static const Object* Get(const void* link) { return static_cast<const Handle<T>*>(link)->AsObject(); }
    static void Name(void* link, const char* name) { static_cast<Handle<T>*>(link)->SetFieldName(name); }
    static constexpr LinkShape shape{{Shape::Kind::Link}, &TypeId::Of<T>, false, &Assign, &Get, &Name};
};

template <class T>
struct ShapeFor<std::shared_ptr<T>> {
    // The new pointer shares the count of `owner` but points at the `T` part of the object.
    // `owner` must therefore really own the object: with an empty one the pointer would keep
    // nothing alive.
    static bool Assign(void* link, Object* object, const std::shared_ptr<Object>& owner) {
        T* target = dynamic_cast<T*>(object);
        *static_cast<std::shared_ptr<T>*>(link) = target ? std::shared_ptr<T>(owner, target) : nullptr;
        return target || !object;
    }
    static const Object* Get(const void* link) {
        // A cross-cast, so `T` may be an interface that does not itself derive from `Object`.
        return dynamic_cast<const Object*>(static_cast<const std::shared_ptr<T>*>(link)->get());
    }
    static constexpr LinkShape shape{{Shape::Kind::Link}, &TypeId::Of<T>, true, &Assign, &Get, nullptr};
};

}

// The reference is to a static table, so its address can be kept for the whole run, as `FieldInfo`
// and `RegisteredType` do.
template <class T>
constexpr const Shape& ShapeOf() {
    return Detail::ShapeFor<T>::shape;
}

}
