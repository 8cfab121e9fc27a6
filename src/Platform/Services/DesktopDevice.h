#pragma once

#include "Engine/Services/DeviceInfo.h"

#include <functional>

namespace Platform {

/// The value of a variable of the environment; empty when it is unset.
using Environment = std::function<std::string(const char* variable)>;

Engine::DeviceInfo ReadDeviceInfo();
/// The locale as the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty gives it.
Engine::DeviceInfo ReadDeviceInfo(const Environment& environment);

}
