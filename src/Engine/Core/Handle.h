#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"

#include <concepts>
#include <memory>

namespace Engine {

/// The part of `Handle` that does not depend on the target's type.
class HandleBase {
public:
    explicit operator bool() const { return lifetime && lifetime->alive; }

    /// The target as an `Object`, or null.
    Object* AsObject() const { return *this ? object : nullptr; }

    /// Names the stored field that this handle is, for errors. The text must last for the whole run.
    void SetFieldName(const char* name) { fieldName = name; }

protected:
    HandleBase() = default;
    HandleBase(const HandleBase&) = default;
    HandleBase& operator=(const HandleBase& other);
    ~HandleBase() = default;

    void Point(const Object* target, const std::shared_ptr<const void>& owner, TypeId type);
    [[noreturn]] void ThrowEmpty(TypeId type) const;

private:
    std::shared_ptr<const Lifetime> lifetime;
    Object* object = nullptr;
    const char* fieldName = nullptr;
};

/// A link to an `Object`, by its class or one of its interfaces, that becomes empty when the object is gone.
/// Using an empty one throws an error that names the field.
///
/// A handle made from a `shared_ptr` also keeps its target alive. So one stored field can hold whichever its author
/// chose: a `$ref`, an `$asset` or an object written in place.
template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target, nullptr) {}
    Handle(T* target) : Handle(target, nullptr) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const std::shared_ptr<U>& owned) : Handle(owned.get(), owned) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : HandleBase(other), pointer(other.Get()) {}

    /// Points to `target` and keeps `owner`, if any, alive.
    Handle(T* target, const std::shared_ptr<const void>& owner) : pointer(target) {
        if (target)
            Point(dynamic_cast<const Object*>(target), owner, TypeId::Of<T>());
    }

    /// The target, or null.
    T* Get() const { return *this ? pointer : nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) [[unlikely]]
            ThrowEmpty(TypeId::Of<T>());
        return pointer;
    }

    /// The same target under another type; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        U* target = dynamic_cast<U*>(AsObject());
        return target ? Handle<U>(*this, target) : Handle<U>();
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Handle;

    Handle(const HandleBase& base, T* target) : HandleBase(base), pointer(target) {}

    T* pointer = nullptr;
};

}
