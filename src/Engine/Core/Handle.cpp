/*
 * Tracks a target through its shared `Lifetime` record, which can outlast the target and so tells
 * a lost link from one never set.
 */
#include "Engine/Core/Handle.h"

#include "Engine/Core/Error.h"

namespace Engine {

HandleBase& HandleBase::operator=(const HandleBase& other) {
    // The old target may own `other`, so it is let go last.
    const auto previous = std::exchange(lifetime, std::shared_ptr(other.lifetime));
    object = other.object;
    // A handle that has a name keeps it, so errors name the field assigned to, not the source.
    if (!fieldName)
        fieldName = other.fieldName;
    return *this;
}

void HandleBase::Point(const Object* target, const std::shared_ptr<const void>& owner, TypeId type) {
    if (!target)
        throw Error("a handle cannot point to this {}: its class does not derive from Object", type.Name());
    object = const_cast<Object*>(target);
    // With an owner, the pointer shares the owner's count but points at the lifetime record, so
    // one member both watches the target and keeps it alive.
    lifetime = owner ? std::shared_ptr<const Lifetime>(owner, target->GetLifetime().get()) : target->GetLifetime();
}

void HandleBase::ThrowEmpty(TypeId type) const {
    const std::string name = fieldName ? fieldName : "a link to " + type.Name();
    throw Error(lifetime ? name + " points to an object that is gone" : name + " is not set");
}

}
