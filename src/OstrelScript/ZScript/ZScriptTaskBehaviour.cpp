/*
 * Turns a script's state changes into a task's completion. On creation it subscribes to one of the
 * script's two change events, and each change then recomputes `isComplete` and, on a match, raises
 * `OnComplete`.
 */
#include "OstrelScript/ZScript/ZScriptTaskBehaviour.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/ZScript/ZScriptObject.h"

namespace OstrelScript::ZScript {

void ZScriptTaskBehaviour::Describe(Engine::Type<ZScriptTaskBehaviour>& type) {
    type.Base<StoredTask>()
        .Field("zScriptObject", &ZScriptTaskBehaviour::zScriptObject)
        .Field("switchOnOldState", &ZScriptTaskBehaviour::switchOnOldState)
        .Field("completeState", &ZScriptTaskBehaviour::completeState);
}

std::vector<std::string> ZScriptTaskBehaviour::GetStateList() const {
    return zScriptObject ? zScriptObject->GetStateList() : std::vector<std::string>();
}

void ZScriptTaskBehaviour::OnCreate() {
    auto& change = switchOnOldState ? zScriptObject->OnOldStateChange : zScriptObject->OnNewStateChange;
    // The result is assigned and not latched, so a change to another state makes the task
    // incomplete again.
    stateChanged = change.Subscribe([this](IStatefulObject&, const std::string&, const std::string& state) {
        isComplete = state == completeState;
        if (isComplete)
            OnComplete.Raise(taskName);
    });
}

}
