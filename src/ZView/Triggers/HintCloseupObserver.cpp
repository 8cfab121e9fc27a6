/*
 * Ties hint variables to close-ups. Construct resolves the links and puts the observer into the
 * shared data, where HintCloseupUpdateSystem finds it and calls OnCloseupChange as each move
 * starts.
 */
#include "ZView/Triggers/HintCloseupObserver.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/CameraView/CloseupObject.h"
#include "OstrelScript/Instructions/Hints/IHintVariablesManager.h"
#include "ZView/World/SharedData.h"

namespace ZView {

void HintCloseupLink::Describe(Engine::Type<HintCloseupLink>& type) {
    type.Field("variableName", &HintCloseupLink::variableName).Field("closeupObject", &HintCloseupLink::closeupObject);
}

void HintCloseupObserver::Describe(Engine::Type<HintCloseupObserver>& type) {
    type.Field("hintCloseupLinks", &HintCloseupObserver::hintCloseupLinks);
}

void HintCloseupObserver::Construct(OstrelScript::Instructions::Hints::IHintVariablesManager& variables,
                                    SharedData& sharedData) {
    hintVariables = &variables;
    sharedData.hintCloseupObserver = this;
    for (HintCloseupLink& link : hintCloseupLinks) {
        // Kept as a number so that it compares directly with the view id of a report.
        link.closeupIndex = link.closeupObject->InstanceID();
        variables.ExpectBool(link.variableName, link.WrittenPlaceOr("HintCloseupObserver"));
    }
}

// Writes every link, not just the one that matches, so the close-up being left is cleared in the
// same call. With links to 12 and 15, a call with 15 sets the first to false and the second to
// true.
void HintCloseupObserver::OnCloseupChange(Engine::InstanceId instanceId) {
    for (const HintCloseupLink& link : hintCloseupLinks)
        hintVariables->SetBool(link.variableName, instanceId == link.closeupIndex);
}

}
