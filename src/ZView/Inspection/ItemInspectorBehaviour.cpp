/*
 * Drives the overlay, light, buttons and object pose of an inspection. Construct has to come
 * first, as it supplies the world for the reset signal and the camera for the overlay. Show with
 * an object then picks the transform that SetItemPosition moves. Hide only switches the stage off,
 * so that object stays the target afterwards.
 */
#include "ZView/Inspection/ItemInspectorBehaviour.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "ZView/Inspection/InspectComponents.h"
#include "ZView/World/EntityBuilder.h"

namespace ZView {

void ItemInspectorBehaviour::Describe(Engine::Type<ItemInspectorBehaviour>& type) {
    type.Field("ItemLight", &ItemInspectorBehaviour::ItemLight)
        .Field("OverlayCanvas", &ItemInspectorBehaviour::OverlayCanvas)
        .Field("OverlayImage", &ItemInspectorBehaviour::OverlayImage)
        .Field("buttonCanvas", &ItemInspectorBehaviour::buttonCanvas)
        .Method("ResetRotation", &ItemInspectorBehaviour::ResetRotation);
}

void ItemInspectorBehaviour::Construct(Engine::EntityWorld& viewWorld) {
    world = &viewWorld;
    OverlayCanvas->SetWorldCamera(Owner().GetComponentInParent<Engine::Camera>());
}

void ItemInspectorBehaviour::Show(Engine::Transform& item, float distance) {
    itemTransform = item;
    // The item's longest side is added to the distance: with sides of 0.2, 0.5 and 0.1 and a
    // distance of 1, the overlay plane lies at 1.5.
    OverlayCanvas->SetPlaneDistance(CalculateLongSide(item) + distance);
    // Cleared before the stage is turned on, or the overlay would come up in the colour of the
    // last inspection.
    OverlayImage->SetColor(Engine::Color::Clear());
    Show();
}

void ItemInspectorBehaviour::Show() {
    SetShown(true);
}

void ItemInspectorBehaviour::Hide() {
    Engine::Log::Info("InspectItemTransition: Hide()");
    SetShown(false);
}

void ItemInspectorBehaviour::SetShown(bool isShown) {
    OverlayCanvas->Owner().SetActive(isShown);
    buttonCanvas->SetActive(isShown);
    ItemLight->SetEnabled(isShown);
}

float ItemInspectorBehaviour::CalculateLongSide(const Engine::Transform& item) {
    auto* renderer = item.Owner().GetComponentInChildren<Engine::MeshRenderer>();
    const Engine::Mesh* mesh = renderer ? renderer->SharedMesh() : nullptr;
    const Vector3 size = mesh ? mesh->GetBounds().Size() : Vector3();
    return std::max({size.x, size.y, size.z});
}

void ItemInspectorBehaviour::SetItemPosition(const Vector3& position, const Quaternion& rotation) {
    // The handle is empty until the first Show with an object, and the call then does nothing.
    if (itemTransform)
        itemTransform->SetPositionAndRotation(position, rotation);
}

void ItemInspectorBehaviour::ResetRotation() {
    // Only asks for the reset; the turning is left to the systems that filter on this signal.
    EntityBuilder(*world).MakeSignal<InspectResetRotationSignal>();
}

void ItemInspectorBehaviour::SetColors(const Engine::Color& overlayColor, const Engine::Color& lightColor) {
    OverlayImage->SetColor(overlayColor);
    ItemLight->color = lightColor;
}

void ItemInspectorBehaviour::SetColors(const Engine::Color& overlayColor, const Engine::Color& lightColor,
                                       float lightIntensity) {
    // The shorter overload leaves the intensity as it is, so it is set here.
    SetColors(overlayColor, lightColor);
    ItemLight->intensity = lightIntensity;
}

}
