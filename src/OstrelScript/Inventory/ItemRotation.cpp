/*
 * Turns pointer drags into rotation. The press callbacks only mark where a drag begins and ends;
 * the frame update reads the pointer, takes the difference from the previous frame and hands it to
 * the `IDiffInput` on the same object. `Item3dRotate` is one such target and turns its holder by
 * that difference. Presses are heard only between enable and disable, and `Construct` has to come
 * before both.
 */
#include "OstrelScript/Inventory/ItemRotation.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/IInputBehaviour.h"
#include "OstrelScript/Inventory/IInventorySubset.h"

namespace OstrelScript::Inventory {

using Engine::Quaternion;
using Engine::Vector2;

namespace {

/// Pixels within one frame.
constexpr float MaxMoveOfTap = 0.1f;

}

void DebugItemDisplayMouseControl::Construct(Engine::InputActionAsset& actions, IInputBehaviour& inputBehaviour,
                                             const IInventorySubset& inventorySubset) {
    rotatePress = actions.GetAction("RotateItem/ContactPress");
    rotatePosition = actions.GetAction("RotateItem/ContactPosition");
    target = Owner().RequireComponent<IDiffInput>();
    input = &inputBehaviour;
    inventory = &inventorySubset;
}

void DebugItemDisplayMouseControl::OnEnable() {
    subscriptions.push_back(rotatePress->started.Subscribe([this](const Engine::InputContext&) {
        isRotating = true;
        // Without this, a new press would be measured from where the last one ended and the item
        // would jump.
        lastPosition.reset();
    }));
    subscriptions.push_back(rotatePress->canceled.Subscribe([this](const Engine::InputContext&) {
        isRotating = false;
        EnableClick();
        target->RotationFinished();
    }));
}

void DebugItemDisplayMouseControl::OnDisable() {
    subscriptions.clear();
    // The release will not be heard.
    if (std::exchange(isRotating, false))
        EnableClick();
}

void DebugItemDisplayMouseControl::OnUpdate() {
    if (!isRotating || inventory->IsDragging())
        return;
    const Vector2 position = rotatePosition->ReadPosition();
    // Points from the new position to the old one: a move from (100, 50) to (110, 50) gives (-10,
    // 0), hence `dx` 0 and `dy` -10. The first frame of a press gives zero.
    const Vector2 back = lastPosition.value_or(position) - position;
    lastPosition = position;
    target->SetDiff(position, back.y, back.x);
    // One frame above the limit is enough: clicks then stay off until the release, even if the
    // pointer comes to rest.
    if (glm::length(back) > MaxMoveOfTap)
        input->SetActiveClickAction(false);
}

void DebugItemDisplayMouseControl::EnableClick() {
    input->SetActiveClickAction(true);
}

void Item3dRotate::Describe(Engine::Type<Item3dRotate>& type) {
    type.Field("ItemHolder", &Item3dRotate::ItemHolder).Field("speed", &Item3dRotate::speed);
}

void Item3dRotate::SetDiff(const Vector2&, float dx, float dy) {
    const Engine::Transform& camera = cameras->MainCamera().GetTransform();
    const float step = speed * GetTime().UnscaledDeltaTime();
    // The new turns multiply from the left, so they act about the camera's axes in world space,
    // however the item is already turned.
    SetCurrentRotation(Engine::AngleAxis(step * dy, camera.Up()) * Engine::AngleAxis(step * -dx, camera.Right()) *
                       CurrentRotation());
}

Quaternion Item3dRotate::CurrentRotation() const {
    return ItemHolder ? ItemHolder->Rotation() : Quaternion();
}

void Item3dRotate::SetCurrentRotation(const Quaternion& rotation) {
    ItemHolder->SetRotation(rotation);
}

void Item3dRotate::LerpRotation(const Quaternion& a, const Quaternion& b, float t) {
    // Clamping `t` keeps the result between the two ends: 1.2 gives the same as 1.
    SetCurrentRotation(Engine::LerpUnclamped(a, b, Engine::Clamp01(t)));
}

}
