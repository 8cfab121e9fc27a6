/*
 * Reads the build number from a JSON asset; the existence check uses the file name, the load the
 * name without extension.
 */
#include "OstrelScript/BuildVersion.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Reflection/Type.h"

namespace Porvan::Dbg {

std::string BuildVersion::GetVersion(Engine::Assets& assets) {
    return assets.HasFile("BuildVersion.json") ? assets.Load<BuildVersion>("BuildVersion").bundleVersion : "";
}

void BuildVersion::Describe(Engine::Type<BuildVersion>& type) {
    type.Field("bundleVersion", &BuildVersion::bundleVersion);
}

}
