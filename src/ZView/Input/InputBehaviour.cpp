/*
 * Applies the input switches to the engine and turns requests from outside into entities. Init
 * creates the entity that holds the switches, SetActiveClickAction only emits a signal, and
 * SetActive receives the resulting state and sets ray casters and action maps. PreInit must have
 * fetched the maps before SetActive runs, since it uses both handles.
 */
#include "ZView/Input/InputBehaviour.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputActions.h"
#include "Engine/UI/Pointer/Raycasters.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "ZView/World/EntityBuilder.h"

namespace ZView::Input {

namespace {

void SwitchRaycaster(const Engine::Camera& camera, bool isOn) {
    camera.Owner().RequireComponent<Engine::PhysicsRaycaster>().SetEnabled(isOn);
}

}

void InputBehaviour::Construct(Engine::InputActionAsset& actions, OstrelScript::Services::InitService& initService,
                               OstrelScript::CameraView::CameraSelector& cameras, Engine::EntityWorld& viewWorld) {
    inputActionAsset = &actions;
    cameraSelector = &cameras;
    world = &viewWorld;
    initService.Register(*this);
}

void InputBehaviour::PreInit() {
    rotateItemMap = inputActionAsset->GetActionMap("RotateItem");
    roomRotation = inputActionAsset->GetActionMap("SwipeContact");
}

void InputBehaviour::Init() {
    EntityBuilder(*world).NewEntity().Add(InputEnabledData{true, true, true, true, true, true});
}

void InputBehaviour::SetActiveClickAction(bool isActive) {
    EntityBuilder(*world).MakeSignal(SetActiveInputSignal{InputType::Click, isActive});
}

void InputBehaviour::SetActive(const InputEnabledData& data) {
    if (data == inputEnabledDataCache)
        return;
    Engine::Log::Info("Setting Input Data");
    // Stored before AllowRaycaster runs, which reads the click switch from this cache and not from
    // data.
    inputEnabledDataCache = data;

    // Passing the current flag keeps the permission as it is and only works out the main camera's
    // state again.
    AllowRaycaster(enableRaycaster);
    if (const Engine::Camera* itemCamera = cameraSelector->Item3dCamera())
        SwitchRaycaster(*itemCamera, data.Click());
    roomRotation->SetEnabled(data.RoomRotation());
    rotateItemMap->SetEnabled(data.ItemRotation());
}

void InputBehaviour::AllowRaycaster(bool allow) {
    enableRaycaster = allow;
    SwitchRaycaster(cameraSelector->MainCamera(), allow && inputEnabledDataCache.Click());
}

}
