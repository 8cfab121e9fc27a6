#pragma once

#include "Engine/Core/Object.h"

namespace OstrelScript::SceneGuid {

/// A component that needs a GUID: it saves itself, or saves and play records refer to it.
class IGuidObject {
public:
    virtual ~IGuidObject() = default;

    /// What stands for it in the registry.
    Engine::Object& GuidObject() { return dynamic_cast<Engine::Object&>(*this); }
};

}
