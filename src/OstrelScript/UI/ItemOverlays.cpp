/*
 * Ties an inspected item to its canvases: a guarded back button, the item's name and description,
 * and an inspector that can turn the item back toward the camera. The inspector's turn is a small
 * state machine: ResetRotation records the two end rotations and raises a flag, EnableUpdate
 * reports that flag, and UpdateTick moves the item until the time is up and lowers the flag. Show,
 * Hide and SetupInspector act on the same canvases whose state GetSaveData captures and
 * LoadSaveData puts back.
 */
#include "OstrelScript/UI/ItemOverlays.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/CameraView/CameraTransform.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Inventory/ItemRotation.h"
#include "OstrelScript/Overrides/ServiceOverrides.h"
#include "OstrelScript/Services/IBackButtonService.h"

namespace OstrelScript::UI {

void BackButtonBehavior::Describe(Engine::Type<BackButtonBehavior>& type) {
    type.Method("GoBack", &BackButtonBehavior::GoBack);
}

void BackButtonBehavior::Construct(Services::IBackButtonService& backButtons,
                                   const Overrides::BackButtonInputOverride& backButtonInputOverride) {
    Engine::Log::Info("Constructing BackButtonBehaviour on {}", Owner().DebugName());
    // Only the addresses are kept, so both arguments must outlive this component.
    buttonService = &backButtons;
    inputOverride = &backButtonInputOverride;
}

void BackButtonBehavior::GoBack() {
    // The override is asked at every press, so switching it takes effect without another
    // Construct.
    if (inputOverride->IsEnabled())
        buttonService->GoBack();
}

void Item3dTermSetter::Describe(Engine::Type<Item3dTermSetter>& type) {
    type.Field("itemNameText", &Item3dTermSetter::itemNameText)
        .Field("descriptionNameText", &Item3dTermSetter::descriptionNameText);
}

// Either text may be left unset in the data; it is then skipped and the other one is still filled.
void Item3dTermSetter::SetTerms(const Inventory::InventoryItem& item) {
    if (itemNameText && !item.NameTerm.IsEmpty())
        itemNameText->SetTerm(item.NameTerm);
    if (descriptionNameText && !item.DescriptionTerm.IsEmpty())
        descriptionNameText->SetTerm(item.DescriptionTerm);
    // This runs even when both terms are empty. The camera is the one current at this call, so
    // after a camera switch the canvas needs another SetTerms to get the new one from here.
    Owner().RequireComponent<Engine::Canvas>().SetWorldCamera(selector->CurrentCamera());
}

void ItemInspectorBehaviourData::Describe(Engine::Type<ItemInspectorBehaviourData>& type) {
    using Data = ItemInspectorBehaviourData;
    type.Field("overlayEnabled", &Data::overlayEnabled)
        .Field("buttonCanvasEnabled", &Data::buttonCanvasEnabled)
        .Field("itemLightEnabled", &Data::itemLightEnabled)
        .Field("controlsEnabled", &Data::controlsEnabled)
        .Field("elapsed", &Data::elapsed)
        .Field("a", &Data::a)
        .Field("b", &Data::b)
        .Field("isResettingRotation", &Data::isResettingRotation)
        .Field("rotation", &Data::rotation)
        .Field("color", &Data::color);
}

void ItemInspectorBehaviour::Describe(Engine::Type<ItemInspectorBehaviour>& type) {
    using Self = ItemInspectorBehaviour;
    type.Field("ItemLight", &Self::ItemLight)
        .Field("OverlayCanvas", &Self::OverlayCanvas)
        .Field("buttonCanvas", &Self::buttonCanvas)
        .Field("OverlayImage", &Self::OverlayImage)
        .Field("Item3dRotate", &Self::Item3dRotate)
        .Method("ResetRotation", &Self::ResetRotation);
}

void ItemInspectorBehaviour::Construct(Services::UpdateService& updateService, const CameraView::ViewSettings& settings,
                                       const CameraView::CameraTransform& camera) {
    viewSettings = &settings;
    cameraTransform = &camera;
    // Registering early is harmless: EnableUpdate stays false until ResetRotation is called or a
    // save with a running turn is loaded.
    updateService.Register(*this);
}

void ItemInspectorBehaviour::OnCreate() {
    OverlayCanvas->SetWorldCamera(Owner().GetComponentInParent<Engine::Camera>());
}

// The two canvases have separate active flags and are switched together here, while LoadSaveData
// can restore them to different values.
void ItemInspectorBehaviour::SetShown(bool isShown) {
    OverlayCanvas->Owner().SetActive(isShown);
    buttonCanvas->SetActive(isShown);
}

void ItemInspectorBehaviour::SetupInspector(const Engine::Color& clearColor) {
    OverlayImage->SetColor(clearColor);
    Hide();
    // Clears only the flag. The old end rotations and time remain, but ResetRotation overwrites
    // all three before the next turn.
    CancelResetRotation();
    ItemLight->SetEnabled(false);
}

// Calling this during a turn starts a new one from wherever the item is now, with the full
// duration ahead. The target is taken once, so a camera that moves afterwards does not change it.
void ItemInspectorBehaviour::ResetRotation() {
    constexpr float HeldDistance = 5;
    elapsed = 0;
    a = Item3dRotate->CurrentRotation();
    // Only the rotation of the placement is used; the item is not moved.
    b = PlacementBeforeCamera(HeldDistance).Rotation;
    isResettingRotation = true;
}

Placement ItemInspectorBehaviour::PlacementBeforeCamera(float distance) const {
    return cameraTransform->PlacementBeforeCamera(distance);
}

Engine::Component& ItemInspectorBehaviour::Controls() const {
    return Owner().RequireComponent<Inventory::DebugItemDisplayMouseControl>();
}

void ItemInspectorBehaviour::UpdateTick(float dt) {
    const float duration = viewSettings->inspectItemResetRotationDuration;
    elapsed += dt;
    // The flag is updated before the fraction is computed, so the last step lands exactly on `b`
    // and a duration of 0 never divides. With a duration of 0.5 and ticks of 0.2, the fractions
    // are 0.4, 0.8 and then 1, after which EnableUpdate is false.
    isResettingRotation = elapsed < duration;
    Item3dRotate->LerpRotation(a, b, isResettingRotation ? elapsed / duration : 1);
}

ItemInspectorBehaviourData ItemInspectorBehaviour::GetSaveData() const {
    return {.overlayEnabled = OverlayCanvas->Owner().IsActiveSelf(),
            .buttonCanvasEnabled = buttonCanvas->IsActiveSelf(),
            .itemLightEnabled = ItemLight->IsEnabled(),
            .controlsEnabled = Controls().IsEnabled(),
            .elapsed = elapsed,
            .a = a,
            .b = b,
            .isResettingRotation = isResettingRotation,
            .rotation = Item3dRotate->CurrentRotation(),
            .color = OverlayImage->GetColor()};
}

// No data leaves the component as it is. A turn saved midway goes on from its saved time: the next
// UpdateTick sets the rotation from `a`, `b` and `elapsed`, replacing the one restored below.
void ItemInspectorBehaviour::LoadSaveData(const std::optional<ItemInspectorBehaviourData>& data) {
    if (!data)
        return;
    OverlayCanvas->Owner().SetActive(data->overlayEnabled);
    buttonCanvas->SetActive(data->buttonCanvasEnabled);
    ItemLight->SetEnabled(data->itemLightEnabled);
    Controls().SetEnabled(data->controlsEnabled);
    elapsed = data->elapsed;
    a = data->a;
    b = data->b;
    isResettingRotation = data->isResettingRotation;
    // Without a holder the saved rotation is dropped, while the rest of the state is still
    // restored.
    if (Item3dRotate->ItemHolder)
        Item3dRotate->SetCurrentRotation(data->rotation);
    OverlayImage->SetColor(data->color);
}

}
