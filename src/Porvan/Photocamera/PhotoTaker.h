#pragma once

#include "Engine/Core/Handle.h"
#include "Porvan/Photocamera/Photo.h"

namespace Engine {
class Camera;
class Screen;
}

namespace OstrelScript::CameraView {
struct SceneCameras;
}

namespace Porvan::Photocamera {

/// Takes pictures of what a scene's main camera sees, without the UI.
class PhotoTaker {
public:
    PhotoTaker(Engine::Graphics& graphics, const Engine::Screen& screen, Engine::FileStore& files)
        : graphics(graphics), screen(screen), files(files) {}

    void Init(const OstrelScript::CameraView::SceneCameras& sceneCameras);
    /// Nothing before `Init`, and once that scene is gone. Throws when the file cannot be written.
    std::optional<Photo> TakePicture(const std::string& fileName, int index);
    void SyncCameraViews(const Engine::Camera* otherCamera);

private:
    Engine::Graphics& graphics;
    const Engine::Screen& screen;
    Engine::FileStore& files;
    Engine::Handle<Engine::Camera> mainCamera;
    /// Disabled, so that it draws only when asked.
    Engine::Handle<Engine::Camera> photoCamera;
};

}
