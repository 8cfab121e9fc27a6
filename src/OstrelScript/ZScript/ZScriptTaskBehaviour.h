#pragma once

#include "OstrelScript/SceneGuid/IGuidObject.h"
#include "OstrelScript/Tasks/Task.h"
#include "OstrelScript/Values/IStatefulObject.h"

namespace OstrelScript::ZScript {

class ZScriptObject;

/// A task that is complete for as long as a script is in one state.
class ZScriptTaskBehaviour final : public Engine::Component,
                                   public Tasks::StoredTask,
                                   public SceneGuid::IGuidObject,
                                   public IStateListProvider {
public:
    static void Describe(Engine::Type<ZScriptTaskBehaviour>& type);

    std::vector<std::string> GetStateList() const override;

    /// With the task's name, each time the state is set to `completeState`.
    Engine::Event<const std::string&> OnComplete;

private:
    void OnCreate() override;
    void OnDestroy() override { stateChanged.Reset(); }

    Engine::Handle<ZScriptObject> zScriptObject;
    /// Follows the state that the script has reached, not the one it is heading for.
    bool switchOnOldState = false;
    std::string completeState;
    Engine::Subscription stateChanged;
};

}
