/*
 * Passes the trigger switch on to a UI button, and enters the component with the scene's
 * CloseupColliderManager so that changes of view reach it.
 */
#include "ZView/Triggers/ButtonTriggerEnabler.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Widgets/Button.h"
#include "ZView/Triggers/CloseupColliderManager.h"

namespace ZView {

void ButtonTriggerEnabler::Describe(Engine::Type<ButtonTriggerEnabler>& type) {
    type.Field("allowedLevel", &ButtonTriggerEnabler::allowedLevel);
}

void ButtonTriggerEnabler::Init() {
    // Found before registering, because SetEnable uses the handle without a check.
    button = Owner().RequireComponent<Engine::Button>();
    // Inactive objects are searched too, so a manager that is switched off still counts.
    auto* manager = GetScene().FindComponent<CloseupColliderManager>(Engine::Inactive::Include);
    if (!manager)
        throw Engine::Error("the scene has no CloseupColliderManager");
    manager->RegisterTrigger(*this);
}

void ButtonTriggerEnabler::SetEnable(bool isEnabled) {
    button->SetInteractable(isEnabled);
}

bool ButtonTriggerEnabler::GetEnable() const {
    return button->IsInteractable();
}

}
