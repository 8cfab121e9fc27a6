#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Math/Math.h"

namespace Engine {
class Camera;
}

namespace OstrelScript::CameraView {

/// The cameras of a level. Only the main one is always there.
struct SceneCameras {
    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Handle<Engine::Camera> item3dCamera;
    Engine::Handle<Engine::Camera> cinematicCamera;
};

/// Keeps exactly one of the level's cameras active.
class CameraSelector {
public:
    explicit CameraSelector(SceneCameras& sceneCameras)
        : sceneCameras(sceneCameras), currentCamera(sceneCameras.mainCamera) {}

    void SwitchToMainCamera();
    void SwitchToItem3dCamera();
    void SwitchToCinematicCamera(Engine::Camera& cinematicCamera);

    /// Deactivates the previous one.
    void SetCinematicCamera(Engine::Camera& cinematicCamera);
    void RegisterItemCamera(Engine::Camera& itemCamera);

    /// Through the current camera.
    Engine::Vector3 WordToScreenPoint(const Engine::Vector3& worldPosition) const;

    Engine::Camera& CurrentCamera() const { return *currentCamera; }
    Engine::Camera& MainCamera() const { return *sceneCameras.mainCamera; }
    Engine::Camera* Item3dCamera() const { return sceneCameras.item3dCamera.Get(); }
    Engine::Camera* CinematicCamera() const { return sceneCameras.cinematicCamera.Get(); }

private:
    void SwitchTo(Engine::Camera& camera);

    SceneCameras& sceneCameras;
    Engine::Handle<Engine::Camera> currentCamera;
};

}
