#pragma once

#include "Engine/Tasks/Routine.h"

#include <string>

namespace Porvan::Services {

struct AssetBundle;

/// Makes the scenes of a bundle loadable, in a build that ships its levels that way.
class IBundleSceneLoader {
public:
    virtual ~IBundleSceneLoader() = default;

    /// Null when none is held.
    virtual const AssetBundle* ScenesBundle() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual Engine::Routine LoadBundle(std::string bundleName) = 0;
};

}
