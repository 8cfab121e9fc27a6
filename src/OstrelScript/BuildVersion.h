#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {
class Assets;
template <class>
class Type;
}

namespace Porvan::Dbg {

inline constexpr std::string_view ApplicationVersion = "1.0";

/// The number of the build, kept in the asset "BuildVersion".
struct BuildVersion final : Engine::Asset {
    std::string bundleVersion = "1";

    /// Empty when there is no such asset.
    static std::string GetVersion(Engine::Assets& assets);

    static void Describe(Engine::Type<BuildVersion>& type);
};

}
