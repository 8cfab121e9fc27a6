/*
 * Listens to a touch trigger while the component is enabled and, at each event, writes the
 * trigger's last tap position plus an offset into the linked value.
 */
#include "OstrelScript/Variables/AssignLastTapPosition.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/Triggers/TouchTrigger.h"

namespace OstrelScript::Variables {

void AssignTouchPosition::Describe(Engine::Type<AssignTouchPosition>& type) {
    type.Field("Variable", &AssignTouchPosition::Variable).Field("offset", &AssignTouchPosition::offset);
}

void AssignTouchPosition::OnEnable() {
    trigger->Register(handler);
}

void AssignTouchPosition::OnDisable() {
    // Takes off the same handler object that `OnEnable` registered; without a trigger there is
    // nothing to undo.
    if (trigger)
        trigger->Remove(handler);
}

void AssignTouchPosition::Assign() const {
    Variable->SetValue(trigger->LastTapPosition + offset);
}

void AssignLastTapPosition::Describe(Engine::Type<AssignLastTapPosition>& type) {
    // The base leaves `trigger` out of its own description, so each subclass names that field
    // itself and takes the rest from the base.
    type.Field("TapTrigger", &AssignLastTapPosition::trigger).Base<AssignTouchPosition>();
}

void AssignItemTriggerLastTapPosition::Describe(Engine::Type<AssignItemTriggerLastTapPosition>& type) {
    type.Field("ItemTrigger", &AssignItemTriggerLastTapPosition::trigger).Base<AssignTouchPosition>();
}

}
