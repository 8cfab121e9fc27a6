/*
 * Supplies the camera poses for close-ups and for their nearer zoom step, together with the tools
 * that author them. A close-up holds a left and a right camera, and the player's view decides
 * which one gives the pose. The zoom step derives its world positions and relative turns either
 * from cameras of its own or from a distance ahead of the close-up's cameras. Previews work by
 * activating one camera object among the close-up's two and the main one.
 */
#include "OstrelScript/CameraView/CloseupObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/CameraView/CameraTransform.h"
#include "OstrelScript/CameraView/FrustumHelper.h"
#include "OstrelScript/Rooms/Room.h"

namespace OstrelScript::CameraView {

namespace {

// Built from the forward directions alone, so a difference in roll between the two cameras is not
// carried over.
Engine::Quaternion TurnBetween(const Engine::Camera& from, const Engine::Camera& to) {
    return Engine::Quaternion(from.GetTransform().Forward(), to.GetTransform().Forward());
}

}

// The choice depends on whether view and direction differ in parity. With `TopLeft`, which is 0,
// views 0 and 2 use the left camera, 1 and 3 the right; an unreduced -1 is odd and also picks the
// right, as 3 does.
Placement CloseupData::Spot(int orientation, const Engine::Vector3& zoom) const {
    const Engine::Transform& spot =
        (UsesRightCamera(orientation, direction) ? rightCamera : leftCamera)->GetTransform();
    return {spot.TransformPoint(zoom), spot.Rotation()};
}

void CloseupData::Describe(Engine::Type<CloseupData>& type) {
    type.Field("leftCamera", &CloseupData::leftCamera)
        .Field("rightCamera", &CloseupData::rightCamera)
        .Field("direction", &CloseupData::direction)
        .Field("closeupLevel", &CloseupData::closeupLevel)
        .Field("customDuration", &CloseupData::customDuration)
        .Field("duration", &CloseupData::duration)
        .Field("customExitDuration", &CloseupData::customExitDuration)
        .Field("exitDuration", &CloseupData::exitDuration)
        .Field("customEasing", &CloseupData::customEasing)
        .Field("EnterCloseUpMoveEasing", &CloseupData::EnterCloseUpMoveEasing)
        .Field("EnterCloseUpRotateEasing", &CloseupData::EnterCloseUpRotateEasing)
        .Field("ExitCloseUpMoveEasing", &CloseupData::ExitCloseUpMoveEasing)
        .Field("ExitCloseUpRotateEasing", &CloseupData::ExitCloseUpRotateEasing)
        .Field("excludeTriggers", &CloseupData::excludeTriggers);
}

void CloseupZoomData::Describe(Engine::Type<CloseupZoomData>& type) {
    type.Field("moveZoom", &CloseupZoomData::moveZoom)
        .Field("customDuration", &CloseupZoomData::customDuration)
        .Field("duration", &CloseupZoomData::duration);
}

void CloseupZoomObject::Describe(Engine::Type<CloseupZoomObject>& type) {
    type.Field("zoomLeft", &CloseupZoomObject::zoomLeft)
        .Field("zoomRight", &CloseupZoomObject::zoomRight)
        .Field("rotationLeft", &CloseupZoomObject::rotationLeft)
        .Field("rotationRight", &CloseupZoomObject::rotationRight)
        .Field("customDuration", &CloseupZoomObject::customDuration)
        .Field("duration", &CloseupZoomObject::duration)
        .Field("allowedTriggers", &CloseupZoomObject::allowedTriggers)
        .Field("cameraZoomLeft", &CloseupZoomObject::cameraZoomLeft)
        .Field("cameraZoomRight", &CloseupZoomObject::cameraZoomRight)
        .Field("zoom", &CloseupZoomObject::zoom);
}

// Looks for the close-up on this same object and returns null unless both its cameras are set, so
// callers may dereference them. The pointer leads into that component and must not be kept beyond
// its life.
const CloseupData* CloseupZoomObject::CompleteCloseup() const {
    const CloseupObject* closeup = GetComponent<CloseupObject>();
    const bool isComplete = closeup && closeup->closeupData.leftCamera && closeup->closeupData.rightCamera;
    return isComplete ? &closeup->closeupData : nullptr;
}

void CloseupZoomObject::CalculateFromCameras() {
    const CloseupData* closeup = CompleteCloseup();
    if (!closeup || !cameraZoomLeft)
        return;
    // A single zoom camera serves both sides. The field itself is filled in, so later runs keep
    // using this camera for the right side until it is changed.
    if (!cameraZoomRight)
        cameraZoomRight = cameraZoomLeft;
    zoomLeft = cameraZoomLeft->GetTransform().Position();
    zoomRight = cameraZoomRight->GetTransform().Position();
    // Each side is measured from its own close-up camera, so the two turns can differ even when
    // both sides share one zoom camera.
    rotationLeft = TurnBetween(*closeup->leftCamera, *cameraZoomLeft);
    rotationRight = TurnBetween(*closeup->rightCamera, *cameraZoomRight);
}

void CloseupZoomObject::CalculateFromZoom() {
    const CloseupData* closeup = CompleteCloseup();
    if (!closeup)
        return;
    // With a zoom of 2 each spot lies two units straight ahead of its close-up camera.
    zoomLeft = PlacementBefore(closeup->leftCamera->GetTransform(), zoom).Position;
    zoomRight = PlacementBefore(closeup->rightCamera->GetTransform(), zoom).Position;
    // Moving straight ahead needs no turn, so this clears whatever an earlier calculation from
    // cameras left here.
    rotationLeft = rotationRight = Engine::Quaternion();
}

void CloseupObject::Describe(Engine::Type<CloseupObject>& type) {
    type.Field("closeupData", &CloseupObject::closeupData)
        .Field("closeupZoomObject", &CloseupObject::closeupZoomObject);
}

void CloseupObject::OnCreate() {
    // `UNSET` is the default, so this reports a close-up whose level was never chosen. It only
    // logs, and the object stays in use.
    if (closeupData.closeupLevel == CloseupLevel::UNSET)
        Engine::Log::Error(Owner(), "<b>BAKA-kun,</b> CloseupLevel is UNSET");
}

std::vector<Engine::InstanceId> CloseupObject::GetExcludeList() const {
    return InstanceIdsOf(closeupData.excludeTriggers);
}

Room* CloseupObject::GetRoom() const {
    return Owner().GetComponentInParent<Room>();
}

void CloseupObject::SetLeftCamera() {
    PreviewThrough(&closeupData.leftCamera->Owner());
}

void CloseupObject::SetRightCamera() {
    PreviewThrough(&closeupData.rightCamera->Owner());
}

void CloseupObject::SetMainCamera() {
    PreviewThrough(MainCameraObject());
}

// Does nothing for a close-up outside any room.
void CloseupObject::PreviewView(int view) {
    if (Room* room = GetRoom())
        room->SetViewEditor(view);
}

// Compares object addresses, so exactly the matching candidate becomes active. Both close-up
// cameras must be set, while the main one may be missing; if null is passed because it was not
// found, both close-up cameras are turned off.
void CloseupObject::PreviewThrough(const Engine::SceneObject* camera) {
    for (Engine::SceneObject* candidate :
         {&closeupData.leftCamera->Owner(), &closeupData.rightCamera->Owner(), MainCameraObject()}) {
        if (candidate)
            candidate->SetActive(candidate == camera);
    }
}

// Finds the main camera by its object name and caches it, so the scene is searched again only
// while the handle is empty. Returns null when no camera has that name.
Engine::SceneObject* CloseupObject::MainCameraObject() {
    if (!mainCamera) {
        // Inactive cameras have to be included, because a preview through a close-up camera turns
        // the main one off.
        for (const auto* camera : GetScene().FindComponents<Engine::Camera>(Engine::Inactive::Include)) {
            if (camera->Name() == "Main Camera")
                mainCamera = camera->Owner();
        }
    }
    return mainCamera.Get();
}

void CloseupHelperBehavior::Describe(Engine::Type<CloseupHelperBehavior>& type) {
    type.Field("distance", &CloseupHelperBehavior::distance)
        .Field("color", &CloseupHelperBehavior::color)
        .Field("customAspect", &CloseupHelperBehavior::customAspect)
        .Field("aspect", &CloseupHelperBehavior::aspect)
        .Field("drawAlways", &CloseupHelperBehavior::drawAlways);
}

std::array<Engine::Vector3, 4> CloseupHelperBehavior::FrameCorners() const {
    // The camera must sit on the same object as this helper.
    const auto& camera = Owner().RequireComponent<Engine::Camera>();
    const Engine::Transform& pose = GetTransform();
    // At distance 1 with a 90 degree field of view the height is 2 * tan(45°) = 2; an aspect of
    // 1.5 then gives a width of 3, so the corners lie 1.5 sideways and 1 up or down from the
    // centre.
    const float height = FrustumHelper::CalculateHeight(distance, camera.fieldOfView);
    const float width = FrustumHelper::FrustumWidth(height, customAspect ? aspect : camera.Aspect());
    const Engine::Vector3 center = PlacementBefore(pose, distance).Position;
    const Engine::Vector3 right = pose.Right() * (width / 2);
    const Engine::Vector3 up = pose.Up() * (height / 2);
    return {center - right + up, center + right + up, center + right - up, center - right - up};
}

}
