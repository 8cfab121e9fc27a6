#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer/PointerEvents.h"

namespace Engine {

class Physics;
class UISystem;

/// The switch of the canvas on its object: while it is disabled, touches pass through. A canvas without one always
/// takes them.
class GraphicRaycaster final : public Component {};

/// Lets touches reach the colliders that the camera on its object sees, while both are enabled.
class PhysicsRaycaster final : public Component {
public:
    void Construct(UISystem& system, Physics& physics);

    PointerHit Raycast(Vector2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    UISystem* system = nullptr;
    Physics* physics = nullptr;
};

}
