/*
 * Derives an asset's short name and debug name from its path.
 */
#include "Engine/Assets/Asset.h"

namespace Engine {

std::string Asset::Name() const {
    return std::filesystem::path(assetPath).stem();
}

std::string Asset::DebugName() const {
    return assetPath.empty() ? Object::DebugName() : assetPath;
}

}
