#pragma once

#include "OstrelScript/CloudSave/ISavable.h"

namespace OstrelScript::CloudSave {

/// The cloud save of the other mobile platform, which keeps nothing.
class AppleCloudSave {
public:
    explicit AppleCloudSave(ISaveManager&) {}

    void Init() {}
    void Load() {}
    void Save(const CloudData&) {}
};

/// A saved game as that platform lists it.
struct SavedGameDataGameCenter {
    std::string deviceName;
    std::string name;
    double modificationDate = 0;
};

}
