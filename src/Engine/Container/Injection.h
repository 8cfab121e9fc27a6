#pragma once

#include "Engine/Core/TypeName.h"

#include <utility>
#include <vector>

namespace Engine {

class Container;

namespace Detail {

/// Null only when nothing is bound and the contract is not required.
void* Resolve(Container& container, TypeId contract, bool required);
std::vector<void*> ResolveAll(Container& container, TypeId contract);

template <class T>
inline constexpr bool isPointerList = false;
template <class T>
inline constexpr bool isPointerList<std::vector<T*>> = true;

/// What a parameter receives: `T&` the bound object, `T*` that or null, `std::vector<T*>` all that are bound.
template <class Parameter>
decltype(auto) Argument(Container& container) {
    using T = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_pointer_v<T>) {
        return static_cast<T>(Resolve(container, TypeId::Of<std::remove_pointer_t<T>>(), false));
    } else if constexpr (isPointerList<T>) {
        T all;
        for (void* one : ResolveAll(container, TypeId::Of<std::remove_pointer_t<typename T::value_type>>()))
            all.push_back(static_cast<typename T::value_type>(one));
        return all;
    } else {
        return *static_cast<T*>(Resolve(container, TypeId::Of<T>(), true));
    }
}

/// Stands in for any one constructor parameter of `Owner`.
template <class Owner>
struct AnyArgument {
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, Owner> && !std::is_pointer_v<T> &&
                 !isPointerList<std::remove_cv_t<T>>)
    operator T&() const {
        return Argument<T&>(container);
    }

    template <class T>
        requires(std::is_pointer_v<T> || isPointerList<T>)
    operator T() const {
        return Argument<T>(container);
    }

    Container& container;
};

/// Calls the constructor that needs the fewest arguments from the container after the given ones.
template <class T, class... Given>
T* New(Container& container, Given&&... given) {
    if constexpr (requires { new T(std::forward<Given>(given)...); }) {
        return new T(std::forward<Given>(given)...);
    } else if constexpr (sizeof...(Given) < 20) {
        return New<T>(container, std::forward<Given>(given)..., AnyArgument<T>{container});
    } else {
        static_assert(sizeof(T) == 0, "no public constructor fits, or the class is abstract");
    }
}

struct Injection {
    Container& container;
    /// Until the method is entered the attempt can be given up and repeated later.
    bool entered = false;
};

using Injector = void (*)(void* object, Injection& injection);

template <class T, class Owner, class... Parameters>
void CallInjected(T& object, void (Owner::*method)(Parameters...), Injection& injection) {
    [&](Parameters... arguments) {
        injection.entered = true;
        (object.*method)(std::forward<Parameters>(arguments)...);
    }(Argument<Parameters>(injection.container)...);
}

/// Calls the public `Construct` or `InjectInit` of a `T`; null when it has neither. One in a derived class hides that
/// of its base, and calls it itself.
template <class T>
constexpr Injector InjectorOf() {
    if constexpr (requires { &T::Construct; })
        return [](void* object, Injection& with) { CallInjected(*static_cast<T*>(object), &T::Construct, with); };
    else if constexpr (requires { &T::InjectInit; })
        return [](void* object, Injection& with) { CallInjected(*static_cast<T*>(object), &T::InjectInit, with); };
    else
        return nullptr;
}

}
}
