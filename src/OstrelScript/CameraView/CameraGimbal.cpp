/*
 * Creates a pivot object in the main camera's scene and registers itself for initialisation. The
 * camera is attached only in the pre-initialisation step, so until then the pivot does not carry
 * it.
 */
#include "OstrelScript/CameraView/CameraGimbal.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"

namespace OstrelScript::CameraView {

CameraGimbal::CameraGimbal(Services::InitService& initService, const SceneCameras& sceneCameras)
    : cameraTransform(sceneCameras.mainCamera->GetTransform()),
      gimbalTransform(sceneCameras.mainCamera->GetScene().CreateObject("MainCameraGimbal").GetTransform()) {
    initService.Register(*this);
}

Engine::Vector3 CameraGimbal::TruePosition() const {
    return cameraTransform.Position();
}

Engine::Vector3 CameraGimbal::Position() const {
    return gimbalTransform.Position();
}

void CameraGimbal::SetupPosition() {
    Engine::Log::Info("Gimbal Setup");
    // The pivot must take the camera's pose before becoming its parent, so that both coincide when
    // they are joined.
    gimbalTransform.SetPositionAndRotation(cameraTransform.Position(), cameraTransform.Rotation());
    cameraTransform.Owner().SetParent(&gimbalTransform.Owner());
}

}
