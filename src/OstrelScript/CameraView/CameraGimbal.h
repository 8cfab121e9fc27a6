#pragma once

#include "OstrelScript/CameraView/CameraTransform.h"
#include "OstrelScript/Services/InitService.h"

namespace OstrelScript::CameraView {

/// A pivot that becomes the main camera's parent as the level starts, so that the camera can move relative to it.
class CameraGimbal final : public IInit {
public:
    CameraGimbal(Services::InitService& initService, const SceneCameras& sceneCameras);

    void PreInit() override { SetupPosition(); }
    void Init() override {}

    /// Of the camera.
    Engine::Vector3 TruePosition() const;
    /// Of the pivot.
    Engine::Vector3 Position() const;
    Engine::Vector3 ZoomedPosition() const { return Position() + centerPosition; }
    Placement PlacementBeforeCamera(float distance) const { return PlacementBefore(cameraTransform, distance); }

    Engine::Transform& cameraTransform;
    Engine::Transform& gimbalTransform;
    Engine::Vector3 centerPosition;

private:
    void SetupPosition();
};

}
