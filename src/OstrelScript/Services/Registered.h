#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"

namespace OstrelScript::Services {

/// A client of a service that never unregisters. An `Engine::Object` may be destroyed at any time; anything else must
/// last as long as the scene.
template <class T>
class Registered {
public:
    explicit Registered(T& target) : target(&target) {
        if (const Engine::Object* object = AsObject())
            lifetime = object->GetLifetime();
    }

    /// Calls `call(T&)` unless the client is gone. A failure is logged against it, so that it holds up no other.
    /// The call may change the list that this entry is in.
    template <class Call>
    void Run(Call call) const {
        if (lifetime && !lifetime->alive)
            return;
        T& client = *target;
        try {
            call(client);
        } catch (const std::exception& exception) {
            Engine::Log::Exception(exception, dynamic_cast<const Engine::Object*>(&client));
        }
    }

    /// Starts bringing the client into the cache, for a loop that calls it soon.
    void Prefetch() const {
        __builtin_prefetch(lifetime.get());
        __builtin_prefetch(target);
    }

private:
    const Engine::Object* AsObject() const { return dynamic_cast<const Engine::Object*>(target); }

    T* target;
    std::shared_ptr<const Engine::Lifetime> lifetime;
};

}
