#pragma once

#include "Engine/UI/Pointer/PointerEvents.h"
#include "OstrelScript/CloseupLevel.h"
#include "OstrelScript/Services/InitService.h"
#include "OstrelScript/Triggers/ITriggerControl.h"
#include "OstrelScript/Triggers/MonoTrigger.h"

namespace Engine {
class Collider;
}

namespace OstrelScript::Overrides {
class TapInputOverride;
}

namespace OstrelScript::PlayRecorder {
class IPlayRecorder;
}

namespace OstrelScript::Services {
class GlobalInputLock;
}

namespace OstrelScript {
class IFloatingChoice;
class IFloatingText;
}

namespace OstrelScript::Triggers {

/// The base of the triggers that the player touches in the scene. Their colliders are on only while a script awaits
/// them and the view has enabled them, so that otherwise touches pass through to what lies behind.
class TouchTrigger : public MonoTrigger, public Engine::IPointerClickHandler, public IInit, public ITriggerControl {
public:
    static void Describe(Engine::Type<TouchTrigger>& type);
    void Construct(Services::InitService& initService, IFloatingText& floatingTextService,
                   IFloatingChoice& floatingChoiceService);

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
    IFloatingText& Remarks() const { return *floatingText; }

private:
    void OnIsAwaitedChanged() final { RefreshCollider(); }
    void RefreshCollider() { SetColliderActive(isEnabled && IsAwaited()); }

    bool isEnabled = false;
    IFloatingText* floatingText = nullptr;
    IFloatingChoice* floatingChoice = nullptr;
};

/// A touch trigger on the collider of its own object, whose taps are recorded and can be refused.
class GuardedTrigger : public TouchTrigger {
public:
    void Construct(Services::InitService& initService, IFloatingText& floatingTextService,
                   IFloatingChoice& floatingChoiceService, Services::GlobalInputLock& globalInputLock,
                   Overrides::TapInputOverride& tapOverride, PlayRecorder::IPlayRecorder& recorder);
    void PreInit() final;

    void SetColliderActive(bool isActive) final;

protected:
    /// False while taps are overridden or another tap has the lock.
    bool AdmitTap();
    bool IsColliderOn() const;
    PlayRecorder::IPlayRecorder& Recorder() const { return *playRecorder; }

private:
    Engine::Handle<Engine::Collider> tapCollider;
    Services::GlobalInputLock* inputLock = nullptr;
    Overrides::TapInputOverride* tapInputOverride = nullptr;
    PlayRecorder::IPlayRecorder* playRecorder = nullptr;
};

}
