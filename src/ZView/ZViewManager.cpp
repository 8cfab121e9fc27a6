/*
 * Turns requests about the view into signal entities in the ECS world, filling in from the view
 * settings what a request leaves open. Most methods only make a signal and log an event, so
 * nothing moves until a system reads that signal. Init is the exception: it makes the first room
 * view directly. IsInReach works the other way round: it reads the current view from the world,
 * then asks the camera, the UI and the physics ray caster whether an object can be seen or tapped
 * at its own point.
 */
#include "ZView/ZViewManager.h"

#include "Engine/Entities/Filter.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Pointer/Raycasters.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/Widgets/Graphic.h"
#include "OstrelScript/CameraView/CameraGimbal.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/CameraView/CloseupObject.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Instructions/View/ViewRequests.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Services/AmbientSettingsService.h"
#include "OstrelScript/ZLog.h"
#include "ZView/Inspection/InspectComponents.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/Triggers/TriggerSystems.h"
#include "ZView/World/Texts.h"
#include "ZView/World/ViewStack.h"

namespace ZView {

using namespace OstrelScript;
using namespace OstrelScript::CameraView;

namespace {

/// Close-up data and view settings name their four easings alike.
template <class Source>
void TakeEasings(CloseupSignal& signal, const Source& source) {
    signal.enterMoveEasing = source.EnterCloseUpMoveEasing;
    signal.enterRotateEasing = source.EnterCloseUpRotateEasing;
    signal.exitMoveEasing = source.ExitCloseUpMoveEasing;
    signal.exitRotateEasing = source.ExitCloseUpRotateEasing;
}

/// Whether something that takes taps there also shows, as a button, a cell of the bar or a panel does, on a screen
/// canvas drawn over a marker of that order. A page that takes every tap and draws nothing itself does not.
bool IsCoveredOver(const Engine::UISystem& ui, Vector2 point, int markerOrder) {
    // Each canvas is asked by itself, so a clear page on top does not keep a visible button on a
    // lower canvas from being found. With a marker of order 10, a canvas of order 10 is skipped
    // and one of order 11 is asked.
    return std::ranges::any_of(ui.canvases.All(), [&](Engine::Canvas* canvas) {
        if (canvas->SortOrder() <= markerOrder)
            return false;
        const Engine::PointerHit hit = canvas->Raycast(point);
        const auto* face = hit.object && hit.distance == 0 ? hit.object->GetComponent<Engine::Graphic>() : nullptr;
        // A graphic with an alpha of 0 takes the tap but hides nothing, so it does not count as
        // cover.
        return face && face->IsActiveAndEnabled() && face->GetColor().a > 0;
    });
}

// Gathers the camera poses, times and easings of a close-up into one signal. What the object marks
// as custom wins over the settings. Both cameras are dereferenced unchecked, so a close-up must
// have a left and a right one.
CloseupSignal SignalFor(const CloseupObject& closeup, const ViewSettings& settings) {
    const CloseupData& data = closeup.closeupData;
    const Engine::Transform& left = data.leftCamera->GetTransform();
    const Engine::Transform& right = data.rightCamera->GetTransform();
    const float duration = data.customDuration ? data.duration : settings.CloseupDuration;
    // The exit falls back on the duration chosen for entering, not on the settings: with a custom
    // duration of 2 and no custom exit duration, leaving takes 2 as well.
    CloseupSignal signal{.duration = duration,
                         .leftCameraPos = left.Position(),
                         .leftCameraRot = left.Rotation(),
                         .rightCameraPos = right.Position(),
                         .rightCameraRot = right.Rotation(),
                         .direction = data.direction,
                         .exitDuration = data.customExitDuration ? data.exitDuration : duration,
                         .viewId = closeup.InstanceID(),
                         .level = data.closeupLevel};
    if (data.customEasing)
        TakeEasings(signal, data);
    else
        TakeEasings(signal, settings);

    // The zoom travels with the close-up's own signal, which is why CloseupZoom can later send a
    // signal without data. Without a zoom object these fields keep their defaults.
    if (const CloseupZoomObject* zoom = closeup.closeupZoomObject.Get()) {
        signal.withZoom = true;
        signal.zoomId = zoom->GetInstanceId();
        signal.zoomLeft = zoom->zoomLeft;
        signal.zoomRight = zoom->zoomRight;
        signal.zoomLeftRot = zoom->rotationLeft;
        signal.zoomRightRot = zoom->rotationRight;
        signal.zoomDuration = zoom->customDuration ? zoom->duration : settings.CloseupZoomDuration;
    }
    return signal;
}

}

// The handler captures the ambient service by reference and no member keeps it, so that service
// must outlive the subscription.
ZViewManager::ZViewManager(Engine::EntityWorld& world, Services::InitService& initService, CameraGimbal& cameraGimbal,
                           RoomManager& roomManager, const ViewSettings& viewSettings,
                           Services::AmbientSettingsService& ambientSettingsService,
                           OstrelScript::Inventory::IInventorySubset& inventorySubset,
                           PlayRecorder::IPlayRecorder& playRecorder, const CameraSelector& cameraSelector,
                           const Engine::Screen& screen, const Engine::UISystem& ui)
    : world(world),
      cameraGimbal(cameraGimbal),
      roomManager(roomManager),
      viewSettings(viewSettings),
      inventorySubset(inventorySubset),
      playRecorder(playRecorder),
      cameraSelector(cameraSelector),
      screen(screen),
      ui(ui),
      roomChanged(roomManager.OnRoomChanged.Subscribe(
          [&ambientSettingsService](Room& room) { ambientSettingsService.OnRoomChanged(room); })) {
    // The first view is left to Init, so no current room is needed while this object is being
    // built.
    initService.Register(*this);
}

// Tags the new view as current, which is how SeenLevel finds it. The view, its base and the room's
// rotation must all start from the same index, here 0.
void ZViewManager::Init() {
    world.Add<CurrentViewTag>(MakeRoomView(world, roomManager.GetBaseViewFromCurrentRoom(0), 0));
    roomManager.SetCurrentRoom();
    roomManager.CurrentRoom().SetRotation(0);
}

// Unlike Rotate, this does not go to the play recorder.
void ZViewManager::SetView(int view) {
    entityBuilder.MakeSignal(SetRotationSignal{view});
    ZLog::LogEvent("view_set", "orientation", std::to_string(view));
}

// Shared by the three rotate requests. The recorder is told of the request itself, whether or not
// a system later acts on the signal.
void ZViewManager::Rotate(bool isLeft, int ttl) {
    playRecorder.RecordRotate(isLeft);
    entityBuilder.MakeSignal(RotateSignal{isLeft}, ttl);
    ZLog::LogEvent(isLeft ? "view_rotateLeft" : "view_rotateRight");
}

void ZViewManager::RotationStart() {
    entityBuilder.MakeSignal<RotateManualStartSignal>();
}

void ZViewManager::RotateDiff(float diffAngle) {
    entityBuilder.MakeSignal(RotateManualDiffSignal{diffAngle});
}

void ZViewManager::RotationFinish() {
    entityBuilder.MakeSignal<RotateManualFinishSignal>();
}

// The room must be set, for it is dereferenced at once. One flag, customTime, governs both times:
// a request with a custom duration of 2 and a delay left at 0 gets a delay of 0, not the one from
// the settings.
void ZViewManager::MoveRoom(const Instructions::View::RoomMoveData& roomMoveData) {
    Room& room = *roomMoveData.Room;
    entityBuilder.MakeSignal(
        MoveRoomSignal{.nextRoom = room,
                       .duration = roomMoveData.customTime ? roomMoveData.duration : viewSettings.MoveDuration,
                       .switchDelay = roomMoveData.customTime ? roomMoveData.delay : viewSettings.RoomSwitchDelay,
                       .jump = roomMoveData.restrictedJump ? roomMoveData.jump : 0});
    ZLog::LogEvent("view_moveRoom", "room", room.Name());
}

void ZViewManager::CloseUp(CloseupObject& closeupObject) {
    entityBuilder.MakeSignal(SignalFor(closeupObject, viewSettings));
    ZLog::LogEvent("view_closeup", "view", closeupObject.Name());
}

void ZViewManager::CloseupZoom(CloseupObject& closeupObject) {
    // Leaving here keeps isZoomed from being set on a close-up that has nothing to zoom to, and
    // protects the name lookup in the log call below.
    if (!closeupObject.closeupZoomObject) {
        ZLog::Log(LogSys::View, "No Zoom Object found");
        return;
    }
    // Set at the request, before any system has seen the signal.
    closeupObject.isZoomed = true;
    entityBuilder.MakeSignal<CloseupZoomSignal>();
    ZLog::LogEvent("view_closeupZoom", "view", closeupObject.closeupZoomObject->Name());
}

void ZViewManager::ExitCloseUp() {
    entityBuilder.MakeSignal<CloseupExitSignal>();
    ZLog::LogEvent("view_closeupExit");
}

void ZViewManager::ExitAllCloseUps(bool isInstant, bool toSide, Direction direction) {
    entityBuilder.MakeSignal(BackToTopSignal{isInstant, toSide, direction});
    ZLog::LogEvent("view_closeupAllExit", "instant", ToText(isInstant));
}

// Works out the path of the inspected object from its start to a pose before the camera. The
// inspected object must be set, and so must movePosition when moveBeforeInspect is on. The held
// pose is taken from the gimbal as it stands at the request.
void ZViewManager::InspectItem(InspectItemObject& itemObject) {
    InspectItemData& data = itemObject.inspectItemData;
    const Engine::Transform& object = *data.inspectedObject;
    const Engine::Transform& start = data.moveBeforeInspect ? *data.movePosition : object;
    const auto held = cameraGimbal.PlacementBeforeCamera(data.distance);

    // The delay is a share of the move time: a moveTime of 0.5 and a relativeDelay of 0.4 give
    // 0.2.
    InspectItemSignal signal{.duration = viewSettings.moveTime,
                             .delay = viewSettings.moveTime * viewSettings.relativeDelay,
                             .inspectedObject = data.inspectedObject,
                             .distance = data.distance,
                             .viewId = itemObject.InstanceID(),
                             .itemLightIntensity = data.lightIntensity,
                             .inspectPlacements = {start.Position(), start.Rotation(), held.Position, held.Rotation},
                             .moveBeforeInspect = data.moveBeforeInspect};
    // With a move beforehand, the inspection starts at movePosition, so the object's own pose has
    // to be kept separately as the one to go back to.
    if (data.moveBeforeInspect) {
        signal.inspectPreMove = {.backPosition = object.Position(),
                                 .backRotation = object.Rotation(),
                                 .duration = data.moveDuration,
                                 .use = true};
    }
    if (data.changeRoomLight) {
        // Notes how bright each light is now, as the start of its fade. It is written into the
        // item's own list, and must be there before the signal takes that list.
        for (LightSettings& fade : data.lights)
            fade.fromIntensity = fade.light->intensity;
        signal.lights = data.lights;
    }
    entityBuilder.MakeSignal(std::move(signal));
    ZLog::LogEvent("view_inspect", "view", itemObject.Name());
}

// The offset is turned by the pose's rotation, so it runs along that pose's own axes whichever way
// it faces, and adds no depth. The extra rotation is multiplied on the right, so it too turns
// about those axes.
void ZViewManager::InspectItemZoom(const Instructions::View::Item3dZoomData& zoomData) {
    const auto ahead = cameraGimbal.PlacementBeforeCamera(zoomData.distance);
    entityBuilder.MakeSignal(
        InspectItemZoomSignal{.position = ahead.Position + ahead.Rotation * Vector3(zoomData.offset, 0),
                              .rotation = ahead.Rotation * zoomData.rotation,
                              .duration = zoomData.customDuration ? zoomData.duration : viewSettings.itemZoomTime,
                              .onBackExitInspect = zoomData.onBackExitInspect});
    ZLog::LogEvent("view_inspectZoom");
}

void ZViewManager::ExitInspectItem() {
    entityBuilder.MakeSignal<InspectItemExitSignal>();
    ZLog::LogEvent("view_inspectExit");
}

void ZViewManager::ExitInspectItemZoom() {
    entityBuilder.MakeSignal<InspectItemZoomExitSignal>();
    ZLog::LogEvent("view_inspectZoomExit");
}

void ZViewManager::Exit() {
    entityBuilder.MakeSignal<BackSignal>();
    ZLog::LogEvent("view_back");
}

// The room goes into the signal as given, null included. The inventory is deselected at once, not
// when the signal is handled.
void ZViewManager::NormalizeView(ViewDirection viewDirection, Room* room) {
    entityBuilder.MakeSignal(NormalizeViewSignal{room, viewDirection});
    inventorySubset.Deselect();
    ZLog::LogEvent("view_normalize", "direction", ToString(viewDirection));
}

// A transition takes the current tag from the view it leaves and gets no Level when it is made, so
// the last lookup gives null while the camera is on its way. A drag by hand is looked at first,
// because it may stand still over its parent view.
const Level* ZViewManager::SeenLevel() const {
    const Entity current = Engine::Filter<CurrentViewTag>(world).First();
    if (const auto* drag = world.TryGet<AroundManualView>(current)) {
        // A finger that rests, as on a button, holds the room where it was.
        const Entity from = world.Get<Parent>(current).link;
        // The comparison is exact: for a view with rotation 1, a drag at 1 still counts as rest,
        // but one at 1.02 gives null.
        const auto* rest = world.TryGet<AroundView>(from);
        return rest && static_cast<float>(rest->rotation) == drag->rotation ? world.TryGet<Level>(from) : nullptr;
    }
    return world.TryGet<Level>(current);
}

// Tries the cheap match first, the close-up's own id against the view's, and only then walks
// through all triggers.
bool ZViewManager::IsOfView(const Engine::SceneObject& object, const Level& level) const {
    if (const auto* closeup = object.GetComponent<CloseupObject>(); closeup && closeup->InstanceID() == level.viewId)
        return true;
    for (const Entity entity : Engine::Filter<TriggerInfo>(world)) {
        const auto& control = world.Get<TriggerInfo>(entity).triggerControl;
        // A control need not be a component. One that is not has no place in the scene, so it
        // cannot belong to the object.
        const auto* owner = control ? dynamic_cast<const Engine::Component*>(control.Get()) : nullptr;
        // The trigger may sit on the object or below it; one on a parent does not count.
        if (owner && owner->Owner().IsSelfOrBelow(object) && IsSwitchedOnArriving(world, entity, level))
            return true;
    }
    return false;
}

// Rules out, in order, a view in motion, a point off the screen, and things in the way. Inside a
// close-up, objects of that view need only be uncovered; anything else must be the first thing a
// tap would meet.
bool ZViewManager::IsInReach(const Engine::Transform& target, int markerOrder) const {
    const Level* level = SeenLevel();
    // Between two views nothing stays where it is seen.
    if (!level)
        return false;

    // The marker stands at the object's own point: it must show there.
    const Engine::Camera& camera = cameraSelector.CurrentCamera();
    const Vector3 seen = camera.WorldToScreenPoint(target.Position());
    const Vector2 point(seen);
    // Depth is tested too, since a point behind the camera can still project to coordinates within
    // the screen.
    if (seen.z <= 0 || !Engine::Rect{{}, screen.Size()}.Contains(point))
        return false;

    // What the close-up that the player stands in holds needs no tap now, only a point that nothing hides. A scrim
    // drawn with the marker, as behind a question, only dims it.
    const Engine::SceneObject& object = target.Owner();
    // No ray is cast on this path, so an object without a collider can pass.
    if (level->level != CloseupLevel::NoCloseup && object.IsActiveInHierarchy() && IsOfView(object, *level))
        return !IsCoveredOver(ui, point, markerOrder);
    // Outside that case, a screen canvas hit blocks the object whatever its sort order, even if it
    // draws nothing.
    const Engine::PointerHit over = ui.Raycast(point);
    if (over.object && over.distance == 0)
        return false;

    // A finger there meets the object, or a part of it, first. The camera's ray caster is asked itself, since the
    // game switches it on only as a touch begins.
    const auto* taps = camera.GetComponent<Engine::PhysicsRaycaster>();
    // Without a ray caster on the camera the solid hit stays empty, and only UI standing in the
    // world can be met.
    const Engine::PointerHit solid = taps ? taps->Raycast(point) : Engine::PointerHit{};
    // The nearer hit wins: UI at 3 beats a solid at 5, while at equal distances the solid is
    // taken.
    const Engine::PointerHit& met = over.object && (!solid.object || over.distance < solid.distance) ? over : solid;
    return met.object && met.object->IsSelfOrBelow(target.Owner());
}

}
