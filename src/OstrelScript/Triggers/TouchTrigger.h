#pragma once

#include "Engine/UI/Pointer/PointerEvents.h"
#include "OstrelScript/CloseupLevel.h"
#include "OstrelScript/Services/InitService.h"
#include "OstrelScript/Triggers/ITriggerControl.h"
#include "OstrelScript/Triggers/MonoTrigger.h"

namespace OstrelScript {
class IFloatingText;
}

namespace OstrelScript::Text {
class FloatingChoiceService;
}

namespace OstrelScript::Triggers {

/// The base of the triggers that the player touches in the scene. Their colliders are on only while a script awaits
/// them and the view has enabled them, so that otherwise touches pass through to what lies behind.
class TouchTrigger : public MonoTrigger, public Engine::IPointerClickHandler, public IInit, public ITriggerControl {
public:
    static void Describe(Engine::Type<TouchTrigger>& type);
    void Construct(Services::InitService& initService, IFloatingText& floatingTextService,
                   Text::FloatingChoiceService& floatingChoiceService);

    void Init() override { RefreshCollider(); }

    CloseupLevel AllowedLevel() const final { return allowedLevel; }
    TriggerType GetTriggerType() const override { return TriggerType::TapTrigger; }
    void SetEnable(bool enable) final;
    bool GetEnable() const final { return isEnabled; }

    // These two switch the collider until the trigger's state next changes.
    void Enable() { SetColliderActive(true); }
    void Disable() { SetColliderActive(false); }

    CloseupLevel allowedLevel = CloseupLevel::NoCloseup;
    /// The world point of the last accepted touch.
    Engine::Vector3 LastTapPosition;

protected:
    /// Also anchors floating texts and choices there.
    void SetTapPosition(const Engine::Vector3& position);
    void LogTap(bool isOn) const;

private:
    void OnIsAwaitedChanged() final { RefreshCollider(); }
    void RefreshCollider() { SetColliderActive(isEnabled && IsAwaited()); }

    bool isEnabled = false;
    IFloatingText* floatingText = nullptr;
    Text::FloatingChoiceService* floatingChoice = nullptr;
};

}
