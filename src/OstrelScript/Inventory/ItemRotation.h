#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class InputAction;
class InputActionAsset;
}

namespace OstrelScript {
class IInputBehaviour;
}

namespace OstrelScript::CameraView {
class CameraSelector;
}

namespace OstrelScript::Inventory {

class IInventorySubset;

/// Something that a drag turns.
class IDiffInput {
public:
    virtual ~IDiffInput() = default;

    /// In pixels, named after the axis that they turn about: `dx` is how far the finger went down, `dy` how far left.
    virtual void SetDiff(const Engine::Vector2& position, float dx, float dy) = 0;
    virtual void RotationFinished() = 0;
};

/// Passes the player's drags to the `IDiffInput` on its object, and keeps them from ending as taps.
class DebugItemDisplayMouseControl final : public Engine::Component {
public:
    void Construct(Engine::InputActionAsset& actions, IInputBehaviour& inputBehaviour,
                   const IInventorySubset& inventorySubset);

    void EnableClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Engine::Handle<Engine::InputAction> rotatePress;
    Engine::Handle<Engine::InputAction> rotatePosition;
    Engine::Handle<IDiffInput> target;
    IInputBehaviour* input = nullptr;
    const IInventorySubset* inventory = nullptr;
    Engine::Subscriptions subscriptions;

    bool isRotating = false;
    /// None in the first frame of a press.
    std::optional<Engine::Vector2> lastPosition;
};

/// Turns an object about the main camera's axes.
class Item3dRotate final : public Engine::Component, public IDiffInput {
public:
    static void Describe(Engine::Type<Item3dRotate>& type);
    void Construct(const CameraView::CameraSelector& cameraSelector) { cameras = &cameraSelector; }

    void SetDiff(const Engine::Vector2& position, float dx, float dy) override;
    void RotationFinished() override {}

    /// In world space; none without a holder.
    Engine::Quaternion CurrentRotation() const;
    void SetCurrentRotation(const Engine::Quaternion& rotation);
    void LerpRotation(const Engine::Quaternion& a, const Engine::Quaternion& b, float t);

    Engine::Handle<Engine::Transform> ItemHolder;
    /// Degrees per pixel and second of frame time.
    float speed = 1;

private:
    const CameraView::CameraSelector* cameras = nullptr;
};

}
