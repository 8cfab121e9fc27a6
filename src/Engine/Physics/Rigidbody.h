#pragma once

#include "Engine/Physics/IPhysicsWorld.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Physics;

/// `Force` and `Acceleration` push for `Rigidbody::PushSeconds`; the other two act at once. `Acceleration` and
/// `VelocityChange` do the same to a body of any mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Lets its object fall and be pushed, in the shape of the colliders on it and below it.
class Rigidbody final : public Component {
public:
    /// Fixed, so that a push does the same at every frame rate.
    static constexpr float PushSeconds = 0.02f;

    static void Describe(Type<Rigidbody>& type);
    void OnLoaded() const;
    void Construct(Physics& physics);

    /// A kinematic body moves only with its transform, and takes no forces.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    /// In world space, at the centre of mass.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    Vector3 Velocity() const;
    /// Whether it is at rest, and so costs nothing.
    bool IsSleeping() const;

private:
    friend class Collider;
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    void Push(const Vector3& force, const std::optional<Vector3>& position, ForceMode mode);
    void MarkCollidersChanged();
    void Sync();
    void Rebuild();
    void MoveTransform();
    Pose TransformPose() const;

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounciness = 0;

    Physics* physics = nullptr;
    std::vector<Collider*> colliders;
    /// Null unless it is simulated.
    std::unique_ptr<IPhysicsBody> body;
    /// Of the transform when it last agreed with the body.
    std::uint32_t syncedVersion = 0;
    bool needsRebuild = true;
};

}
