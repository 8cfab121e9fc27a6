#pragma once

#include "Engine/Serialization/Json.h"

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class Assets;

/// Loads the assets and templates that a scene file names, and those that its templates name, a little at a time, so
/// that loading the scene later finds them loaded. What cannot be loaded is left for the scene's own load to report.
class AssetPrefetch {
public:
    AssetPrefetch(Assets& assets, const std::string& sceneFile);

    /// Loads for about this long, and at least one asset; returns whether any are left.
    bool Step(std::chrono::microseconds time);

private:
    void Gather(const Json& node);

    Assets& assets;
    std::vector<std::string> waiting;
    std::set<std::string> seen;
};

}
