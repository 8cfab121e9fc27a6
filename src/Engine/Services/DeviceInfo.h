#pragma once

#include <string>

namespace Engine {

/// What the platform tells of the device that the game runs on.
struct DeviceInfo {
    std::string name;
    std::string model;
    /// "Desktop" or "Handheld".
    std::string type;
    std::string operatingSystem;
    /// Named in English, such as "Russian"; or "Unknown".
    std::string language;
    std::string processor;
};

}
