#pragma once

#include <string>

namespace Engine {
template <class T>
class Type;
}

namespace OstrelScript::Overrides {

enum class OverrideSource { Dialog, Cinematic, Manual };

/// What stays available to the player.
struct OverridesData {
    static OverridesData EnableAll() { return {}; }
    static OverridesData DisableAll() { return {.inventory = false, .input = false, .backButton = false}; }

    static void Describe(Engine::Type<OverridesData>& type);
    std::string ToString() const;

    OverrideSource source = OverrideSource::Manual;
    bool inventory = true;
    /// Taps and rotation.
    bool input = true;
    bool backButton = true;
};

/// Requests nest: each pop restores what its push found, and a pop too many enables everything.
class IOverridesManager {
public:
    virtual ~IOverridesManager() = default;

    virtual void Push(const OverridesData& overridesData) = 0;
    virtual void Pop() = 0;
    virtual void PushBackButton(bool isInteractable) = 0;
    virtual void PopBackButton() = 0;
};

}
