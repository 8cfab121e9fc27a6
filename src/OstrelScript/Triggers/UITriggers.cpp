/*
 * Connects canvas widgets to the trigger system. UIButtonTrigger has the button's click event as
 * its one way in: a scripted activation presses the button, and the click listener then records
 * and fires, so both routes end alike. UIRaycastEnabler keeps no flag and lets the raycaster hold
 * the state.
 */
#include "OstrelScript/Triggers/UITriggers.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Pointer/Raycasters.h"
#include "Engine/UI/Widgets/Button.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"

namespace OstrelScript::Triggers {

void UIButtonTrigger::Construct(Services::InitService& initService, PlayRecorder::IPlayRecorder& recorder) {
    playRecorder = &recorder;
    initService.Register(*this);
}

void UIButtonTrigger::Init() {
    onClick = Owner().RequireComponent<Engine::Button>().OnClick.Subscribe([this] {
        playRecorder->RecordUIButtonTrigger(*this);
        // The qualified call matters: a plain Activate would reach the override, which clicks the
        // button and so enters this listener again without end.
        MonoTrigger::Activate(nullptr);
    });
}

void UIButtonTrigger::Click() {
    Owner().RequireComponent<Engine::Button>().Invoke();
}

void UIRaycastEnabler::Describe(Engine::Type<UIRaycastEnabler>& type) {
    type.Field("allowedLevel", &UIRaycastEnabler::allowedLevel);
}

void UIRaycastEnabler::SetEnable(bool isEnabled) {
    Owner().RequireComponent<Engine::GraphicRaycaster>().SetEnabled(isEnabled);
}

bool UIRaycastEnabler::GetEnable() const {
    return Owner().RequireComponent<Engine::GraphicRaycaster>().IsEnabled();
}

}
