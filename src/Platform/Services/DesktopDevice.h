#pragma once

#include "Engine/Services/DeviceInfo.h"

namespace Platform {

Engine::DeviceInfo ReadDeviceInfo();

}
