/*
 * Names an object by its run-time class and makes its lifetime record on first request.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/TypeName.h"

namespace Engine {

std::string Object::DebugName() const {
    return TypeName(typeid(*this));
}

const std::shared_ptr<Lifetime>& Object::GetLifetime() const {
    if (!lifetime)
        lifetime = std::make_shared<Lifetime>();
    return lifetime;
}

}
