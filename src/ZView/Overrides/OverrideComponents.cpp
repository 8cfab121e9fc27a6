/*
 * Gives the override data its text and reflection forms, and translates a subsystem's status into
 * the signal type that this subsystem listens for. SignalStatus is the single place where the
 * three signal types are chosen, so pushes, pops and loading all take effect through it.
 */
#include "ZView/Overrides/OverrideComponents.h"

#include "Engine/Reflection/Enum.h"
#include "Engine/Reflection/Type.h"
#include "ZView/Input/InputComponents.h"
#include "ZView/Inventory/InventoryComponents.h"
#include "ZView/World/Texts.h"

namespace ZView {

std::string OverriderStatusElement::ToString() const {
    return fmt::format("OverriderStatusElement(isEnable: {}, isInteractable: {})", ToText(isEnable),
                       ToText(isInteractable));
}

void OverriderStatusElement::Describe(Engine::Type<OverriderStatusElement>& type) {
    type.Field("isEnable", &OverriderStatusElement::isEnable)
        .Field("isInteractable", &OverriderStatusElement::isInteractable);
}

std::string OverriderStatusData::ToString() const {
    return fmt::format("StatusData(isEnabled: {}, isInteractable: {}, subSystem: {}, list: {})", ToText(isEnabled),
                       ToText(isInteractable), Engine::EnumName(subSystem), JoinTexts(list));
}

void OverriderStatusData::Describe(Engine::Type<OverriderStatusData>& type) {
    type.Field("isEnabled", &OverriderStatusData::isEnabled)
        .Field("isInteractable", &OverriderStatusData::isInteractable)
        .Field("subSystem", &OverriderStatusData::subSystem)
        .Field("list", &OverriderStatusData::list);
}

// Does not store the status; callers update OverriderStatusData themselves. isInteractable matters
// for the back button only and is dropped for the other two.
void SignalStatus(EntityBuilder& builder, SubSystem subSystem, bool isEnabled, bool isInteractable) {
    switch (subSystem) {
    case SubSystem::Inventory:
        // This signal speaks of hiding, so the flag is inverted: isEnabled false becomes isHidden
        // true.
        builder.MakeSignal(Inventory::InventoryOnHideSignal{.isHidden = !isEnabled});
        break;
    case SubSystem::Input:
        builder.MakeSignal(Input::InputOverrideSignal{.Value = isEnabled});
        break;
    case SubSystem::BackButton:
        builder.MakeSignal(BackButton::BackButtonOverrideSignal{isEnabled, isInteractable});
        break;
    }
}

}
