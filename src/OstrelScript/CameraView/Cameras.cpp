/*
 * Switches between the main, item and cinematic cameras by activating one scene object and
 * deactivating the others. The public switches all end in one shared step, which also records the
 * current camera used for screen projection. Item and cinematic cameras have to be registered
 * before that step can turn them off.
 */
#include "OstrelScript/CameraView/Cameras.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "OstrelScript/Values/Text.h"

namespace OstrelScript::CameraView {

void CameraSelector::SwitchToMainCamera() {
    Engine::Log::Info("Switching to main camera {}", ToText(sceneCameras.mainCamera));
    SwitchTo(*sceneCameras.mainCamera);
}

void CameraSelector::SwitchToItem3dCamera() {
    Engine::Log::Info("Switching to item camera {}", ToText(sceneCameras.item3dCamera));
    SwitchTo(*sceneCameras.item3dCamera);
}

void CameraSelector::SwitchToCinematicCamera(Engine::Camera& cinematicCamera) {
    Engine::Log::Info("Switching to cinematic camera {}", cinematicCamera.DebugName());
    // Registering comes first, so that the previous cinematic camera is turned off while it is
    // still known; the shared step sees only the new one.
    SetCinematicCamera(cinematicCamera);
    SwitchTo(cinematicCamera);
}

void CameraSelector::SetCinematicCamera(Engine::Camera& cinematicCamera) {
    if (sceneCameras.cinematicCamera)
        sceneCameras.cinematicCamera->Owner().SetActive(false);
    // Replaces the reference without activating the new camera or making it current.
    sceneCameras.cinematicCamera = cinematicCamera;
}

void CameraSelector::RegisterItemCamera(Engine::Camera& itemCamera) {
    // Only stores the reference; neither the old nor the new item camera changes its active state.
    sceneCameras.item3dCamera = itemCamera;
}

Engine::Vector3 CameraSelector::WordToScreenPoint(const Engine::Vector3& worldPosition) const {
    return currentCamera->WorldToScreenPoint(worldPosition);
}

void CameraSelector::SwitchTo(Engine::Camera& camera) {
    const Engine::Camera* item = Item3dCamera();
    const Engine::Camera* cinematic = CinematicCamera();
    const Engine::Camera& main = MainCamera();
    // Item and cinematic cameras may be null, and the target itself is skipped so that it is not
    // turned off and on again when already active.
    for (const Engine::Camera* other : {&main, item, cinematic}) {
        if (other && other != &camera)
            other->Owner().SetActive(false);
    }
    currentCamera = camera;
    camera.Owner().SetActive(true);

    Engine::Log::Info(" Main camera: {} position: {} \n Cinematic camera: {}\n Item 3d camera: {}",
                      ToText(main.Owner().IsActiveInHierarchy()), ToText(main.GetTransform().Position()),
                      cinematic ? ToText(cinematic->Owner().IsActiveSelf()) : "None",
                      ToText(item && item->Owner().IsActiveInHierarchy()));
}

}
