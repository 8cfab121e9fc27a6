/*
 * Turns a lens and a pose into matrices, and converts points between the world and the screen. The
 * projection and the conversions take their framing from `HalfExtent`, so what is drawn and what
 * is touched agree. Enabled cameras are listed in the `RenderWorld`, so `Construct` must run
 * before `OnEnable`.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Graphics/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

namespace {

constexpr float Tiny = 1e-4f;

}

Vector2 Lens::HalfExtent(float distance, float pictureAspect) const {
    const float framed = orthographic ? std::max(orthographicSize, Tiny)
                                      : distance * std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) / 2);
    const float zoom =
        Lerp(1.0f, std::clamp(wideZoom, 1.0f, 1 / NarrowestAspect), InverseLerp(NarrowestAspect, 1, pictureAspect));
    // With `wideZoom` 1, an aspect of 0.45 makes the height 0.5625 / 0.45 = 1.25 times as large,
    // and the width stays at 0.5625 times `framed`.
    const float height = framed * std::max(NarrowestAspect / pictureAspect, 1.0f) / zoom;
    return {height * pictureAspect, height};
}

Matrix4 Lens::Projection(float pictureAspect) const {
    // Keeps the near plane above zero and the far one beyond it, as the matrices divide by their
    // difference.
    const float from = std::max(nearClipPlane, Tiny), to = std::max(farClipPlane, from * 2);
    // A frustum is given by its extent on the near plane, hence the distance `from`.
    const Vector2 half = HalfExtent(from, pictureAspect);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, from, to)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, from, to);
}

void Camera::Construct(RenderWorld& renderWorld, const Screen& window) {
    world = &renderWorld;
    screen = &window;
}

void Camera::OnEnable() {
    world->cameras.Add(*this);
}

void Camera::OnDisable() {
    world->cameras.Remove(*this);
}

float Camera::Aspect() const {
    return screen->Aspect();
}

void Camera::CopyFrom(const Camera& other) {
    GetTransform().SetPositionAndRotation(other.GetTransform().Position(), other.GetTransform().Rotation());
    Lens::operator=(other);
}

Matrix4 Camera::ToWorld() const {
    return Compose(GetTransform().Position(), GetTransform().Rotation(), Vector3(1));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Vector3 local = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
    // Avoids dividing by zero for a point level with the camera. Behind it, a perspective extent
    // is negative and mirrors x and y.
    const Vector2 half = HalfExtent(std::abs(local.z) < Tiny ? Tiny : local.z, Aspect());
    return {(Vector2(local) / half + 1.0f) / 2.0f * screen->Size(), local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    const Vector2 across = (Vector2(point) / screen->Size() * 2.0f - 1.0f) * HalfExtent(point.z, Aspect());
    return GetTransform().Position() + GetTransform().Rotation() * Vector3(across, point.z);
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    const Vector2 slope = (point / screen->Size() * 2.0f - 1.0f) * HalfExtent(1, Aspect());
    // Orthographic rays are parallel and differ just in where they start.
    const Vector3 direction = orthographic ? Forward : glm::normalize(Vector3(slope, 1));
    return {ScreenToWorldPoint({point, nearClipPlane}), GetTransform().Rotation() * direction};
}

Camera* RenderWorld::MainCamera() const {
    // The lowest `depth` wins, and among equals the first in the list.
    const auto first = std::ranges::min_element(cameras.All(), {}, [](const Camera* camera) { return camera->depth; });
    return first == cameras.All().end() ? nullptr : *first;
}

}
