/*
 * Offers a camera's view to the UI system while the component is enabled, and finds the collider
 * under a screen point by a ray.
 */
#include "Engine/UI/Pointer/Raycasters.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

void PhysicsRaycaster::Construct(UISystem& uiSystem, Physics& scenePhysics) {
    system = &uiSystem;
    physics = &scenePhysics;
}

void PhysicsRaycaster::OnEnable() {
    system->raycasters.Add(*this);
}

void PhysicsRaycaster::OnDisable() {
    system->raycasters.Remove(*this);
}

PointerHit PhysicsRaycaster::Raycast(Vector2 screenPoint) const {
    const Camera& camera = Owner().RequireComponent<Camera>();
    if (!camera.IsActiveAndEnabled())
        return {};
    // The far plane and culling mask limit the ray, so that colliders beyond the camera's range or
    // on layers it leaves out are not hit.
    const auto hit = physics->Raycast(camera.ScreenPointToRay(screenPoint), camera.farClipPlane,
                                      static_cast<std::uint32_t>(camera.cullingMask));
    if (!hit)
        return {};
    return {hit->collider->Owner(), hit->point, glm::distance(GetTransform().Position(), hit->point)};
}

}
