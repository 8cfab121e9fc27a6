#pragma once

#include "Engine/Tasks/Task.h"

#include <string>

namespace Engine {

/// The start-up that the online services share.
class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;

    /// Done in a later frame.
    virtual Task<> Initialize(std::string environment) = 0;
};

}
