#pragma once

#include <memory>
#include <string>

namespace Engine {

/// Outlives an object to tell its handles whether it is still there.
struct Lifetime {
    bool alive = true;
};

/// The root of whatever a `Handle` can point to or data can pick by class name. Interfaces do not derive from it;
/// the classes that implement them do.
class Object {
public:
    Object() = default;
    /// A copy is another object: handles stay with the original.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    /// How messages call this object; its class name unless overridden.
    virtual std::string DebugName() const;

    const std::shared_ptr<Lifetime>& GetLifetime() const;

protected:
    /// Empties every handle to this object ahead of its destructor.
    void Expire() {
        if (lifetime)
            lifetime->alive = false;
    }

private:
    mutable std::shared_ptr<Lifetime> lifetime;
};

}
