#pragma once

#include "Engine/Core/Object.h"

#include <string>

namespace Engine {

/// Something under `content/` that is loaded once and shared, or written in place where one field alone needs it.
class Asset : public Object {
public:
    /// As `$asset` names it: "items/brassKey", "sounds/door.ogg". Empty unless it came from a file of its own.
    const std::string& Path() const { return assetPath; }
    /// The file's name without folder and extension.
    std::string Name() const;

    std::string DebugName() const override;

private:
    friend class Assets;

    std::string assetPath;
};

}
