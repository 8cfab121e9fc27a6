/*
 * Fits scene objects to the display settings with two independent components. One switches two
 * lists of objects by quality, which it reads once at the start and then receives through the
 * event of FpsSettings. The other hands its canvas a camera from the selector.
 */
#include "Porvan/Settings/DisplayBehaviours.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "Porvan/Settings/FpsSettings.h"

namespace Porvan {

void QualityActivBehaviour::Describe(Engine::Type<QualityActivBehaviour>& type) {
    type.Field("enableObjects", &QualityActivBehaviour::enableObjects)
        .Field("disableObjects", &QualityActivBehaviour::disableObjects);
}

void QualityActivBehaviour::Activate(int quality) {
    // Quality 0 turns the first list on and the second off; 1, 2 and 3 do the reverse.
    for (const auto& object : enableObjects)
        object->SetActive(quality == 0);
    for (const auto& object : disableObjects)
        object->SetActive(quality != 0);
}

void QualityActivBehaviour::OnEnable() {
    // OnDisable resets this subscription, so the captured `this` is not called while the component
    // is disabled.
    qualityChanged = fpsSettings->OnQualityChanged.Subscribe([this](int quality) { Activate(quality); });
}

void QualityActivBehaviour::OnStart() {
    // The event reports changes only, so the quality already in force has to be applied here.
    Activate(fpsSettings->GetQuality());
}

void CanvasCameraSetterBehaviour::Describe(Engine::Type<CanvasCameraSetterBehaviour>& type) {
    type.Field("canvas", &CanvasCameraSetterBehaviour::canvas)
        .Field("cameraType", &CanvasCameraSetterBehaviour::cameraType);
}

// The camera is looked up at each enabling; a later change in the selector is not followed until
// the next one.
void CanvasCameraSetterBehaviour::OnEnable() {
    switch (cameraType) {
    case CameraType::Main:
        return canvas->SetWorldCamera(cameraSelector->MainCamera());
    case CameraType::Item3d:
        return canvas->SetWorldCamera(cameraSelector->Item3dCamera());
    case CameraType::LastCinematic:
        return canvas->SetWorldCamera(cameraSelector->CinematicCamera());
    }
}

}
