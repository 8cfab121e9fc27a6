#pragma once

#include "Engine/Reflection/WrittenAt.h"
#include "Engine/Scene/Component.h"

namespace OstrelScript::CameraView {
class CloseupObject;
}

namespace OstrelScript::Instructions::Hints {
class IHintVariablesManager;
}

namespace ZView {

struct SharedData;

struct HintCloseupLink : Engine::WrittenAt {
    /// The GUID of a bool hint variable.
    std::string variableName;
    Engine::Handle<OstrelScript::CameraView::CloseupObject> closeupObject;
    /// The close-up's instance id, from injection on.
    int closeupIndex = 0;

    static void Describe(Engine::Type<HintCloseupLink>& type);
};

/// Keeps a hint variable true for as long as the camera is in its close-up or on the way there.
class HintCloseupObserver final : public Engine::Component {
public:
    static void Describe(Engine::Type<HintCloseupObserver>& type);
    void Construct(OstrelScript::Instructions::Hints::IHintVariablesManager& variables, SharedData& sharedData);

    void OnCloseupChange(Engine::InstanceId instanceId);

    std::vector<HintCloseupLink> hintCloseupLinks;

private:
    OstrelScript::Instructions::Hints::IHintVariablesManager* hintVariables = nullptr;
};

}
