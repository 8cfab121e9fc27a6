#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"

namespace OstrelScript {

/// A settings asset of the authoring tools, which have no container to get it from.
template <class Self>
class ToolSettings : public Engine::Asset {
public:
    /// The one that was loaded last, or else one with the defaults.
    static Self& Instance() {
        static Self defaults;
        return loaded ? *loaded : defaults;
    }

    void OnLoaded() { loaded = static_cast<Self*>(this); }

private:
    static inline Engine::Handle<Self> loaded;
};

}
