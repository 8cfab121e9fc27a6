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
    /// The system's locale as its environment gives it, such as "ru_RU.UTF-8"; "C" when none is set.
    std::string locale = "C";
    std::string processor;
};

}
