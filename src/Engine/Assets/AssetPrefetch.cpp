/*
 * Warms the asset cache ahead of a scene load. The constructor gathers names from the scene's JSON
 * into `waiting`, and `Step` loads them from the back, adding what each loaded template names in
 * turn. A scene that cannot be read leaves nothing to do.
 */
#include "Engine/Assets/AssetPrefetch.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"

#include <nlohmann/json.hpp>

namespace Engine {

AssetPrefetch::AssetPrefetch(Assets& assets, const std::string& sceneFile) : assets(assets) {
    try {
        Gather(ParseJson(assets.ReadFile(sceneFile), sceneFile));
    } catch (const std::exception&) {
        // The scene's load says what is wrong with it.
    }
}

bool AssetPrefetch::Step(std::chrono::microseconds time) {
    const auto start = std::chrono::steady_clock::now();
    do {
        if (waiting.empty())
            return false;
        // Taken off the list before loading, so a path that fails is not tried again.
        const std::string path = std::move(waiting.back());
        waiting.pop_back();
        try {
            const std::shared_ptr<Asset> asset = assets.LoadShared(path);
            // A template's objects are only made where it is placed, so what they name is not loaded with it.
            if (const auto* source = dynamic_cast<const Template*>(asset.get()))
                Gather(source->Root());
        } catch (const std::exception&) {
        }
    } while (std::chrono::steady_clock::now() - start < time);
    return !waiting.empty();
}

void AssetPrefetch::Gather(const Json& node) {
    if (node.is_array()) {
        for (const Json& item : node)
            Gather(item);
        return;
    }
    if (!node.is_object())
        return;
    for (const auto& [key, value] : node.items()) {
        // `seen` keeps each path from being queued twice, which also ends the walk when templates
        // name each other in a circle.
        if ((key == "$asset" || key == "$template") && value.is_string()) {
            if (seen.insert(value.get<std::string>()).second)
                waiting.push_back(value.get<std::string>());
        } else {
            Gather(value);
        }
    }
}

}
