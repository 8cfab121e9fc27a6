/*
 * Loads the photo list for the scene's name as soon as the component is created, handing over the
 * camera set in its field.
 */
#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "Porvan/Photocamera/PhotoListManager.h"

namespace Quenby {

/// Sets the photo list up for its scene, before any browser there is enabled.
class PhotoListSetup final : public Engine::Component {
public:
    static void Describe(Engine::Type<PhotoListSetup>& type) { type.Field("mainCamera", &PhotoListSetup::mainCamera); }
    void Construct(Porvan::Photocamera::IPhotoListManager& photoListManager) { photos = &photoListManager; }

private:
    // Construct must have run before this, because photos is null until then.
    void OnCreate() override { photos->LoadFromDisk(GetScene().Name(), {.mainCamera = mainCamera}); }

    Engine::Handle<Engine::Camera> mainCamera;
    Porvan::Photocamera::IPhotoListManager* photos = nullptr;
};

}
