/*
 * Renders the main camera's view through a second camera and saves it as a photo. Init must come
 * first, as it creates that camera.
 */
#include "Porvan/Photocamera/PhotoTaker.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/CameraView/Cameras.h"

namespace Porvan::Photocamera {

using Engine::Camera;

void PhotoTaker::Init(const OstrelScript::CameraView::SceneCameras& sceneCameras) {
    mainCamera = sceneCameras.mainCamera;
    // Created in the main camera's own scene, so that it goes away with it. The given main camera
    // must exist, as it is used unchecked.
    Engine::SceneObject& object = mainCamera->GetScene().CreateObject("PhotoCamera");
    photoCamera = object.AddComponent<Camera>([](Camera& camera) { camera.SetEnabled(false); });
}

std::optional<Photo> PhotoTaker::TakePicture(const std::string& fileName, int index) {
    if (!photoCamera)
        return std::nullopt;
    // Copied for each picture, because the main camera may have changed since the last one.
    SyncCameraViews(mainCamera.Get());
    return Photo::FromSprite(graphics.Render(*photoCamera, screen.PixelWidth(), screen.PixelHeight()), fileName, index,
                             files, graphics);
}

void PhotoTaker::SyncCameraViews(const Camera* otherCamera) {
    if (photoCamera && otherCamera)
        photoCamera->CopyFrom(*otherCamera);
}

}
