/*
 * Turns an enable call into a firing and picks which linked view object the trigger stands for.
 */
#include "OstrelScript/Triggers/ViewObjectExitTrigger.h"

#include "Engine/Reflection/Type.h"

namespace OstrelScript::Triggers {

void ViewObjectExitTrigger::Describe(Engine::Type<ViewObjectExitTrigger>& type) {
    type.Field("viewType", &ViewObjectExitTrigger::viewType)
        .Field("closeupObject", &ViewObjectExitTrigger::closeupObject)
        .Field("inspectItemObject", &ViewObjectExitTrigger::inspectItemObject)
        .Field("activateOnStart", &ViewObjectExitTrigger::activateOnStart);
}

CameraView::IViewObject& ViewObjectExitTrigger::ViewObject() const {
    // Only the link that viewType selects is dereferenced, so the other may stay unset.
    if (viewType == ViewObjectType::Inspect)
        return *inspectItemObject;
    return *closeupObject;
}

// Enabling is an event here, not a state: each true fires again, and false does nothing.
void ViewObjectExitTrigger::SetEnable(bool isEnabled) {
    if (isEnabled)
        Activate(nullptr);
}

}
