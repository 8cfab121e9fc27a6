#pragma once

#include "Engine/Container/Hooks.h"
#include "OstrelScript/Services/Registered.h"

#include <vector>

namespace OstrelScript {

class IInit {
public:
    virtual ~IInit() = default;

    /// Prepares the object itself.
    virtual void PreInit() {}
    /// After every `PreInit`, so it may talk to the others.
    virtual void Init() = 0;
};

}

namespace OstrelScript::Services {

/// Starts a level's objects in two phases, each in the order of registration.
class InitService final : public Engine::IInitializable {
public:
    /// Once the level has started, this runs both phases at once.
    void Register(IInit& object);
    void Initialize() override;

private:
    std::vector<Registered<IInit>> toInitList;
    bool initialInit = false;
};

}
