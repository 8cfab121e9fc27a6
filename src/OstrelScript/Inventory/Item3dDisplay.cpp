/*
 * Shows one inventory item at a time in front of its own camera, and moves its holder for zooms
 * and rotation resets. `Show` fetches or creates the model and overlay, swaps the ambient light,
 * camera and back button over, and `Hide` undoes this. Moves are set up by `StartMove` in `state`
 * and carried out by `UpdateTick`, with the zoom status deciding what a finished move leads to.
 * `state` is also what goes into a save. `Construct` must run first, as the other methods use the
 * services it stores.
 */
#include "OstrelScript/Inventory/Item3dDisplay.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Instructions/View/ViewRequests.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Services/AmbientSettingsService.h"
#include "OstrelScript/Services/ObjectFactories.h"
#include "OstrelScript/UI/ItemOverlays.h"

namespace OstrelScript::Inventory {

using enum Item3dZoomStatus;
using Services::BackButtonType;

namespace {

// Shared by `UpdateLevelData` and `LoadFromLevelData`. With a different key, the entry in an
// existing save would not be found and loading would leave the display as it is.
constexpr const char* SaveKey = "Item3dDisplay";
constexpr float VerticalPanelWidth = 300;
/// Of the screen's height.
constexpr float HorizontalPanelShare = 0.2f;

}

void Item3dDisplayData::Describe(Engine::Type<Item3dDisplayData>& type) {
    type.Field("roomAmbient", &Item3dDisplayData::roomAmbient)
        .Field("zoomStatus", &Item3dDisplayData::zoomStatus)
        .Field("elapsed", &Item3dDisplayData::elapsed)
        .Field("duration", &Item3dDisplayData::duration)
        .Field("start", &Item3dDisplayData::start)
        .Field("end", &Item3dDisplayData::end)
        .Field("obj", &Item3dDisplayData::obj)
        .Field("ui", &Item3dDisplayData::ui)
        .Field("controlsEnabled", &Item3dDisplayData::controlsEnabled);
}

void Item3dDisplay::Describe(Engine::Type<Item3dDisplay>& type) {
    type.Field("ItemHolder", &Item3dDisplay::ItemHolder)
        .Field("isVertical", &Item3dDisplay::isVertical)
        .Field("speed", &Item3dDisplay::speed)
        .Field("animationPlayer", &Item3dDisplay::animationPlayer)
        .Field("appearAnimation", &Item3dDisplay::appearAnimation);
}

void Item3dDisplay::Construct(IInventorySubset& inventorySubset, CameraView::CameraSelector& cameraSelector,
                              Services::ItemUIFactory& itemUIFactory, Services::SceneObjectFactory& sceneObjectFactory,
                              Services::UpdateService& updateService, Services::IBackButtonService& backButtonService,
                              const CameraView::ViewSettings& viewSettings, Scene3dItemList& scene3dItemList,
                              Services::AmbientSettingsService& ambientSettingsService,
                              PlayRecorder::IPlayRecorder& playRecorder, const Engine::Screen& window) {
    inventory = &inventorySubset;
    cameras = &cameraSelector;
    overlayFactory = &itemUIFactory;
    modelFactory = &sceneObjectFactory;
    backButtons = &backButtonService;
    settings = &viewSettings;
    itemList = &scene3dItemList;
    ambient = &ambientSettingsService;
    recorder = &playRecorder;
    screen = &window;
    controls = Owner().RequireComponent<DebugItemDisplayMouseControl>();

    updateService.Register(*this);
    cameras->RegisterItemCamera(Owner().RequireComponent<Engine::Camera>());
    // Registration happens once here; `Show` and `Hide` then offer and withdraw the button with
    // `Provide` and `Remove`.
    backButtons->Register(*this, BackButtonType::Item3d);
}

void Item3dDisplay::Show(const InventoryItem& item) {
    // First, so that an item without a model fails before the room has gone.
    const Scene3dItem shown = ObjectsOf(item);

    // Has to be read before the item colour is set below, or that colour would be stored as the
    // room's.
    if (!CanGoBack())
        state.roomAmbient = ambient->GetAmbientColor();
    ambient->SetAmbientColor(settings->item3dAmbientColor);
    cameras->SwitchToItem3dCamera();
    backButtons->Provide(BackButtonType::Item3d);

    // The previous objects are put away before the new ones are attached and activated. When the
    // same item is shown again both are the same object, and the reverse order would take it out
    // of view.
    PutAway(std::exchange(state.obj, shown.itemTemplate));
    PutAway(std::exchange(state.ui, shown.itemUITemplate));
    state.obj->SetParent(&ItemHolder->Owner(), false);
    state.ui->SetParent(&Owner(), false);
    state.obj->SetActive(true);
    state.ui->SetActive(true);
    if (auto* terms = state.ui->GetComponent<OstrelScript::UI::Item3dTermSetter>())
        terms->SetTerms(item);

    animationPlayer->PlayFromStart(appearAnimation);
    ResetZoom();
    isShowingItem = true;
    OnStartTransition.Raise(*this);
}

// Returns the level's objects for the item and creates those that are missing. For a listed item
// they are written back to its entry, so the next call finds them. An unlisted item is logged as
// an error but still shown, using a temporary entry that is not kept.
Scene3dItem Item3dDisplay::ObjectsOf(const InventoryItem& item) {
    const int index = itemList->IndexOf(item);
    if (index < 0) {
        Engine::Log::Error(*this,
                           "<color=red>Error:</color> Add Item <i>{}</i> to <i>Managers/Settings->Scene3dItems</i>",
                           item.Name());
    }

    Scene3dItem unlisted;
    Scene3dItem& entry = index < 0 ? unlisted : itemList->scene3dItems[index];
    if (!entry.itemTemplate) {
        entry.itemTemplate = modelFactory->Create(*item.Template, *ItemHolder);
        entry.itemTemplate->SetActive(false);
    }
    if (!entry.itemUITemplate)
        entry.itemUITemplate = overlayFactory->Create(item, GetTransform());
    return entry;
}

// Moves the object to the resting place if the level has one, and otherwise deactivates it where
// it is. A null handle is ignored, as on the first `Show`.
void Item3dDisplay::PutAway(const Engine::Handle<Engine::SceneObject>& object) const {
    if (object && itemList->itemParent)
        object->SetParent(&itemList->itemParent->Owner(), false);
    else if (object)
        object->SetActive(false);
}

// Does nothing when no item is shown, so it can be called without checking. The objects are only
// deactivated, and `state` keeps its handles to them so that the next `Show` can put them away.
void Item3dDisplay::Hide(bool withDeselect) {
    if (!isShowingItem)
        return;
    for (const auto& object : {state.obj, state.ui}) {
        if (object)
            object->SetActive(false);
    }
    ambient->ResetAmbient();
    backButtons->Remove(BackButtonType::Item3d);
    if (withDeselect)
        inventory->Deselect();
    // If the camera is already lost, switching would pull the view back to the main camera.
    if (!HasLostCamera())
        cameras->SwitchToMainCamera();
    ResetZoom();
    controls->EnableClick();
    isShowingItem = false;
    OnEndTransition.Raise(*this);
}

// From a zoomed item it takes two steps to leave: the first starts the zoom out, and the next one,
// once that has ended in `NoZoom`, hides the item. During a move it starts a zoom out from
// wherever the holder is.
void Item3dDisplay::GoBack() {
    if (ZoomStatus() == NoZoom)
        Hide(true);
    else
        ZoomOut();
}

// Jumps to the resting placement without a move. The events are raised only if a zoom was under
// way or reached, so listeners hear that it ended; a rotation reset is dropped silently.
void Item3dDisplay::ResetZoom() {
    if (ZoomStatus() != NoZoom && ZoomStatus() != ResettingRotation) {
        OnZoomOutStart.Raise();
        state.elapsed = 0;
        OnInTransitionChanged.Raise(false);
    }
    Placement().ApplyTo(*ItemHolder);
    state.zoomStatus = NoZoom;
    controls->SetEnabled(true);
}

// Starts from the holder's current placement, so a move that interrupts another continues without
// a jump. It leaves `duration` alone: `Zoom` sets it afterwards, while `ZoomOut` and
// `ResetRotation` run with the value already in `state`.
void Item3dDisplay::StartMove(Item3dZoomStatus status, const Placement& to) {
    state.start = Placement::MakePlacement(*ItemHolder);
    state.end = to;
    state.zoomStatus = status;
    state.elapsed = 0;
}

void Item3dDisplay::Zoom(const Instructions::View::Item3dZoomData& zoomData) {
    // The distance becomes negative local z: offset (1, 2) with distance 3 puts the holder at (1,
    // 2, -3).
    StartMove(ZoomingIn, {{zoomData.offset, -zoomData.distance}, zoomData.rotation});
    state.duration = zoomData.duration;
    OnInTransitionChanged.Raise(true);
    controls->SetEnabled(false);
}

void Item3dDisplay::ZoomOut() {
    StartMove(ZoomingOut, {});
    OnZoomOutStart.Raise();
    OnInTransitionChanged.Raise(true);
}

// Ignored unless the item is at rest and not zoomed, so it cannot break off a zoom. The position
// is kept and only the rotation changes.
void Item3dDisplay::ResetRotation() {
    if (ZoomStatus() == NoZoom)
        StartMove(ResettingRotation, {ItemHolder->LocalPosition(), {}});
}

void Item3dDisplay::SetRotation(const Engine::Quaternion& rotation) {
    ItemHolder->SetLocalRotation(rotation);
}

bool Item3dDisplay::IsMoving() const {
    return ZoomStatus() != NoZoom && ZoomStatus() != HasZoom;
}

void Item3dDisplay::UpdateTick(float dt) {
    // Left open, it would keep the room from turning and the level from being saved.
    if (HasLostCamera())
        return Hide(true);

    state.elapsed += dt;
    // Written as a negation so that a duration of 0 ends the move at once and the division below
    // is never reached. With duration 0.5, an elapsed time of 0.6 counts as over and the factor
    // becomes exactly 1, so the holder lands on `end`.
    const bool isOver = !(state.elapsed < state.duration);
    Placement::Lerp(state.start, state.end, isOver ? 1 : state.elapsed / state.duration).ApplyTo(*ItemHolder);
    if (!isOver)
        return;
    // Must come before the status is overwritten below. The controls stay off after a zoom in and
    // return only when the zoom out has finished.
    if (ZoomStatus() == ZoomingOut)
        controls->SetEnabled(true);
    state.zoomStatus = ZoomStatus() == ZoomingIn ? HasZoom : NoZoom;
    OnInTransitionChanged.Raise(false);
}

// On a 1920 by 1080 screen the vertical panel covers x above 1620, and the horizontal one y below
// 216.
bool Item3dDisplay::IsInInventoryPanelZone(const Engine::Vector2& position) const {
    const Engine::Vector2 size = screen->Size();
    return isVertical ? position.x > size.x - VerticalPanelWidth : position.y < size.y * HorizontalPanelShare;
}

void Item3dDisplay::SetDiff(const Engine::Vector2& position, float dx, float dy) {
    // Adds to the holder's current rotation, unlike `SetRotation`, which replaces the local one.
    // Drags of an inventory item and movement over the panel are left to the inventory.
    if (!inventory->IsDragging() && !IsInInventoryPanelZone(position))
        ItemHolder->SetRotation(Engine::FromEuler({speed * -dx, speed * dy, 0}) * ItemHolder->Rotation());
}

void Item3dDisplay::RotationFinished() {
    recorder->RecordItemRotationEnd(*ItemHolder);
}

void Item3dDisplay::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) {
    // A copy, so that clearing handles below affects the save and not the objects on display.
    Item3dDisplayData data = state;
    // An object without a GUID cannot be named in a save.
    for (auto* object : {&data.obj, &data.ui}) {
        if (*object && !guids.TryResolve(**object))
            *object = nullptr;
    }
    levelData.SetByType(SaveKey, std::move(data));
}

void Item3dDisplay::LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    const auto entry = levelData.TypeObjects.find(SaveKey);
    if (entry == levelData.TypeObjects.end())
        return;
    // What is shown now is about to be forgotten.
    Hide(true);
    // An entry of another type resets the state to its defaults. Loading replaces only `state` and
    // does not show the item again.
    const auto* data = entry->second.TryAs<Item3dDisplayData>();
    state = data ? *data : Item3dDisplayData();
}

// Registers a method instead of fields, so the reset can be reached by name.
void Item3dResetRotationBehaviour::Describe(Engine::Type<Item3dResetRotationBehaviour>& type) {
    type.Method("ResetRotation", &Item3dResetRotationBehaviour::ResetRotation);
}

}
