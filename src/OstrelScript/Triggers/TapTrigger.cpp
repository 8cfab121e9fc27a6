/*
 * Turns pointer clicks into trigger firings. A click is logged, its position goes to the floating
 * text and choice services, and then `Activate` calls the handlers. `TapTrigger` works with the
 * one collider found in `PreInit` and first has to pass the tap override and the global lock in
 * `AdmitTap`. `TapCollidersTrigger` switches a list of colliders and fires without those two
 * checks.
 */
#include "OstrelScript/Triggers/TapTrigger.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/IFloatingChoice.h"
#include "OstrelScript/IFloatingText.h"
#include "OstrelScript/Overrides/ServiceOverrides.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Services/GlobalInputLock.h"
#include "OstrelScript/Values/Text.h"
#include "OstrelScript/ZLog.h"

namespace OstrelScript::Triggers {

using Engine::LogType;
using Engine::PointerEvent;
using Engine::Vector3;
namespace Log = Engine::Log;

void TouchTrigger::Describe(Engine::Type<TouchTrigger>& type) {
    type.Field("allowedLevel", &TouchTrigger::allowedLevel);
}

void TouchTrigger::Construct(Services::InitService& initService, IFloatingText& floatingTextService,
                             IFloatingChoice& floatingChoiceService) {
    floatingText = &floatingTextService;
    floatingChoice = &floatingChoiceService;
    initService.Register(*this);
}

void TouchTrigger::SetEnable(bool enable) {
    isEnabled = enable;
    RefreshCollider();
}

void TouchTrigger::SetTapPosition(const Vector3& position) {
    // All three copies change together. Callers do this before `Activate`, so that handlers read
    // the place of the current tap.
    LastTapPosition = floatingText->LastTapPosition = floatingChoice->LastTapPosition = position;
}

void TouchTrigger::LogTap(bool isOn) const {
    Log::Write(LogType::Log, fmt::format("TapTrigger {} tap #{}, isEnabled:{}", Name(), GetInstanceId(), ToText(isOn)),
               this);
}

void GuardedTrigger::Construct(Services::InitService& initService, IFloatingText& floatingTextService,
                               IFloatingChoice& floatingChoiceService, Services::GlobalInputLock& globalInputLock,
                               Overrides::TapInputOverride& tapOverride, PlayRecorder::IPlayRecorder& recorder) {
    inputLock = &globalInputLock;
    tapInputOverride = &tapOverride;
    playRecorder = &recorder;
    // Registers for initialisation last, when the pointers that a tap needs are set.
    TouchTrigger::Construct(initService, floatingTextService, floatingChoiceService);
}

void GuardedTrigger::PreInit() {
    tapCollider = GetComponent<Engine::Collider>();
    // Only logged: without a collider `SetColliderActive` does nothing and `IsColliderOn` is
    // false.
    if (!tapCollider)
        Log::Error(Owner(), "TapTrigger: Collider is null");
}

void GuardedTrigger::SetColliderActive(bool isActive) {
    if (tapCollider)
        tapCollider->SetEnabled(isActive);
}

bool GuardedTrigger::AdmitTap() {
    // Asked before the lock, so a tap that the override refuses does not take it. When this method
    // returns true, the lock has been acquired.
    if (!tapInputOverride->IsEnabled()) {
        Log::Write(LogType::Log, "Tap Disabled", this);
        return false;
    }
    if (!inputLock->AcquireLock()) {
        Log::Info("Failed to acquire lock, ignoring tap");
        return false;
    }
    return true;
}

bool GuardedTrigger::IsColliderOn() const {
    return tapCollider && tapCollider->IsEnabled();
}

void TapTrigger::OnPointerClick(const PointerEvent& event) {
    // The pointer may have moved since the press, so the click counts only if it is now over this
    // object.
    if (event.currentHit.object.Get() != &Owner()) {
        Log::Write(LogType::Log, "Pressed on other object, ignoring", event.currentHit.object.Get());
        return;
    }
    OnTap(event.pressHit.worldPosition);
    // The position is that of the press. This also runs for a tap that `AdmitTap` refused, and
    // after the handlers of an admitted one.
    Recorder().RecordTapTrigger(*this, event.pressHit.worldPosition);
}

void TapTrigger::OnTap(const Vector3& tapPosition) {
    if (!AdmitTap())
        return;
    // Logged before `Activate`, whose handlers may switch the collider.
    LogTap(IsColliderOn());
    SetTapPosition(tapPosition);
    ZLog::LogEvent("triggered_tap", "triggerName", Name());
    Activate(nullptr);
}

void TapCollidersTrigger::Describe(Engine::Type<TapCollidersTrigger>& type) {
    type.Base<TouchTrigger>()
        .Field("isItemTrigger", &TapCollidersTrigger::isItemTrigger)
        .Field("colliderList", &TapCollidersTrigger::colliderList);
}

void TapCollidersTrigger::PreInit() {
    // Reported for an empty list; null entries in a filled one are skipped by `SetColliderActive`.
    if (colliderList.empty())
        Log::Error(Owner(), "TapCollidersTrigger: Collider List is null");
}

void TapCollidersTrigger::Init() {
    Log::Info("TAP#{} init - isAwaited: {}, isEnabled: {}", GetInstanceId(), ToText(IsAwaited()), ToText(GetEnable()));
    TouchTrigger::Init();
}

void TapCollidersTrigger::OnPointerClick(const PointerEvent& event) {
    LogTap(GetEnable());
    SetTapPosition(event.pressHit.worldPosition);
    Activate(nullptr);
}

void TapCollidersTrigger::SetColliderActive(bool isActive) {
    for (const auto& collider : colliderList) {
        if (collider)
            collider->SetEnabled(isActive);
    }
}

}
