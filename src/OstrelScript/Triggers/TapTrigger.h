#pragma once

#include "OstrelScript/DebugInfo/IDebugInfoProvider.h"
#include "OstrelScript/Triggers/TouchTrigger.h"

namespace OstrelScript::Triggers {

/// Fires when the player taps the collider on its own object.
class TapTrigger final : public GuardedTrigger, public DebugInfo::IDebugInfoProvider {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    /// Fires unless taps are overridden or another tap has the lock. A replay calls this directly.
    void OnTap(const Engine::Vector3& tapPosition);
};

/// One trigger over several colliders. It asks neither the tap override nor the lock, and records nothing.
class TapCollidersTrigger final : public TouchTrigger {
public:
    static void Describe(Engine::Type<TapCollidersTrigger>& type);
    void PreInit() override;
    void Init() override;

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void SetColliderActive(bool isActive) override;

    /// A note for authors; it changes nothing in play.
    bool isItemTrigger = false;
    std::vector<Engine::Handle<Engine::Collider>> colliderList;
};

}
