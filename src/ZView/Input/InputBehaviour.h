#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/IInputBehaviour.h"
#include "OstrelScript/Services/InitService.h"
#include "ZView/Input/InputComponents.h"

namespace Engine {
class EntityWorld;
class InputActionAsset;
class InputActionMap;
}

namespace OstrelScript::CameraView {
class CameraSelector;
}

namespace ZView::Input {

/// Puts the input switches into effect: the cameras' ray casters for taps, and an action map for each kind of turning.
class InputBehaviour final : public Engine::Component,
                             public OstrelScript::IInputBehaviour,
                             public OstrelScript::IInit {
public:
    void Construct(Engine::InputActionAsset& actions, OstrelScript::Services::InitService& initService,
                   OstrelScript::CameraView::CameraSelector& cameras, Engine::EntityWorld& viewWorld);

    void PreInit() override;
    void Init() override;

    void SetActiveClickAction(bool isActive) override;
    void DisableRaycaster() override { AllowRaycaster(false); }
    void EnableRaycaster() override { AllowRaycaster(true); }

    void SetActive(const InputEnabledData& data);

private:
    void AllowRaycaster(bool allow);

    Engine::InputActionAsset* inputActionAsset = nullptr;
    Engine::Handle<Engine::InputActionMap> rotateItemMap;
    Engine::Handle<Engine::InputActionMap> roomRotation;
    OstrelScript::CameraView::CameraSelector* cameraSelector = nullptr;
    Engine::EntityWorld* world = nullptr;
    /// Off from the moment that a contact stops being a tap.
    bool enableRaycaster = true;
    /// What was applied last.
    InputEnabledData inputEnabledDataCache;
};

}
