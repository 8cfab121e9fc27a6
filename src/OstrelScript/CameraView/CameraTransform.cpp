/*
 * Computes where the camera stands for a room and writes poses, field of view and background to
 * it. A room's settings give a base placement, which can be packed into a matrix and later turned
 * about an origin to reach other views. Computing a placement does not move the camera; that takes
 * a separate call to apply it.
 */
#include "OstrelScript/CameraView/CameraTransform.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Rooms/Room.h"

namespace OstrelScript::CameraView {

Placement PlacementBefore(const Engine::Transform& camera, float distance) {
    return {camera.Position() + camera.Forward() * distance, camera.Rotation()};
}

void CameraTransformData::Describe(Engine::Type<CameraTransformData>& type) {
    type.Field("position", &CameraTransformData::position)
        .Field("rotation", &CameraTransformData::rotation)
        .Field("fov", &CameraTransformData::fov);
}

CameraTransform::CameraTransform(const ViewSettings& settings, const SceneCameras& sceneCameras)
    : settings(settings), camera(*sceneCameras.mainCamera), transform(camera.GetTransform()) {}

Placement CameraTransform::DefaultRoomPlacement(const Room& toRoom, int view, bool useOffset) {
    // This changes the live camera at once, even if the caller never applies the returned
    // placement.
    ApplyFov(toRoom.GetFov(settings));
    const Engine::Vector3 target = useOffset ? toRoom.GetFullPosition(settings, view) : toRoom.GetBasePosition();
    // Along the diagonal, into the corner between +x and +z.
    const Engine::Quaternion rotation = Engine::FromEuler({toRoom.GetAngle(settings), 45, 0});
    // Steps back from the target against the viewing direction, so the target lies exactly in the
    // centre of the view.
    return {target - rotation * Engine::Forward * toRoom.GetDistance(settings), rotation};
}

Engine::Matrix4 CameraTransform::BaseRoomMatrix(const Room& room, int view) {
    // Goes through the default placement, so asking for the matrix also changes the camera's field
    // of view.
    const Placement base = DefaultRoomPlacement(room, view, true);
    return CalculateMatrix(base.Position, base.Rotation);
}

Placement CameraTransform::CalculatePlacement(float rotation, const Engine::Vector3& origin,
                                              const Engine::Matrix4& baseMatrix) {
    const Placement base(baseMatrix);
    // One view is 360 / 4 = 90 degrees, and fractions are allowed: a rotation of 1.5 turns by 135
    // degrees.
    const Engine::Quaternion turn = Engine::AngleAxis(rotation * 360 / ViewCount, Engine::Up);
    // The offset from the origin and the orientation get the same turn, so the camera keeps its
    // distance and still faces the same point relative to the origin.
    return {origin + turn * (base.Position - origin), turn * base.Rotation};
}

Engine::Matrix4 CameraTransform::CalculateMatrix(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    // Unit scale keeps the matrix a pure pose, which `CalculatePlacement` unpacks again.
    return Engine::Compose(position, rotation, Engine::Vector3(1));
}

Placement CameraTransform::CurrentPlacement() const {
    return {transform.Position(), transform.Rotation()};
}

Placement CameraTransform::PlacementBeforeCamera(float distance) const {
    return PlacementBefore(transform, distance);
}

void CameraTransform::ApplyPlacement(const Placement& placement) {
    transform.SetPositionAndRotation(placement.Position, placement.Rotation);
}

void CameraTransform::ApplyFov(float fov) {
    camera.fieldOfView = fov;
}

void CameraTransform::SetBackgroundSourceSkybox() {
    camera.clearFlags = Engine::CameraClearFlags::Skybox;
}

void CameraTransform::SetBackgroundSourceColor(const Room& room) {
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    if (room.customBackgroundColor)
        camera.backgroundColor = room.GetBackgroundColor();
}

Engine::Boxed CameraTransform::GetData() const {
    // The pose is relative to the camera's parent, unlike the world pose from `CurrentPlacement`.
    return Engine::Boxed(CameraTransformData{transform.LocalPosition(), transform.LocalRotation(), camera.fieldOfView});
}

void CameraTransform::SetData(const Engine::Boxed& data) {
    const auto& [position, rotation, fov] = data.As<CameraTransformData>();
    Placement(position, rotation).ApplyTo(transform);
    ApplyFov(fov);
}

}
