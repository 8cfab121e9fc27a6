/*
 * Ties a scene object to a simulated body that is built when first needed. Changes to the
 * colliders or to `isKinematic` raise `needsRebuild`, and `Sync`, which `Physics` calls after
 * syncing the colliders, then rebuilds the body, moves it to the transform or leaves it alone.
 * After a simulation `MoveTransform` carries the pose the other way. A kinematic one has no
 * simulated body, yet its colliders still belong to it.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Error.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("friction", &Rigidbody::friction)
        .Field("bounciness", &Rigidbody::bounciness);
}

void Rigidbody::OnLoaded() const {
    // Written as a negation so that NaN is refused as well.
    if (!(mass > 0))
        throw Error("the mass must be more than 0");
}

void Rigidbody::Construct(Physics& service) {
    physics = &service;
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(isKinematic, kinematic) == kinematic)
        return;
    // The velocity goes with the body, so one that stops being kinematic starts at rest. The
    // colliders are queued because whether they are obstacles depends on this flag.
    body.reset();
    MarkCollidersChanged();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    Push(force, std::nullopt, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    Push(force, position, mode);
}

Vector3 Rigidbody::Velocity() const {
    return body ? body->Velocity() : Vector3();
}

// Having no simulated body counts as sleeping, which keeps `Physics::Simulate` from calling
// `MoveTransform` without one.
bool Rigidbody::IsSleeping() const {
    return !body || !body->IsAwake();
}

void Rigidbody::OnEnable() {
    physics->bodies.push_back(this);
    MarkCollidersChanged();
}

void Rigidbody::OnDisable() {
    std::erase(physics->bodies, this);
    body.reset();
    for (Collider* collider : std::exchange(colliders, {})) {
        collider->body = nullptr;
        // Queued again, an enabled collider can find another body further up at the next sync.
        collider->MarkChanged();
    }
}

void Rigidbody::Push(const Vector3& force, const std::optional<Vector3>& position, ForceMode mode) {
    if (!std::isfinite(glm::length(force) + glm::length(position.value_or(Vector3()))))
        throw Error("{}: a force must be finite", DebugName());
    if (!IsActiveAndEnabled())
        return;
    // Builds or moves the body first, so a push works right after enabling. Kinematic bodies still
    // have none and ignore it.
    physics->Sync();
    if (!body)
        return;
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Modes that ignore mass multiply by it, as an impulse is divided by mass: a `VelocityChange`
    // of 3 on mass 2 is an impulse of 6, which adds a speed of 3.
    body->ApplyImpulse(force * (lasts ? PushSeconds : 1) * (ignoresMass ? mass : 1),
                       position.value_or(body->CenterOfMass()));
}

void Rigidbody::MarkCollidersChanged() {
    needsRebuild = true;
    for (Collider* collider : Owner().GetComponentsInChildren<Collider>())
        collider->MarkChanged();
}

void Rigidbody::Sync() {
    if (isKinematic)
        return;
    const bool wasMoved = std::exchange(syncedVersion, GetTransform().Version()) != GetTransform().Version();
    if (!needsRebuild && !wasMoved)
        return;
    const Pose pose = TransformPose();
    // Once the pose is finite again, the missing body alone is enough to cause a rebuild.
    if (!std::isfinite(glm::length(pose.position) + pose.rotation.w))
        body.reset();
    else if (needsRebuild || !body)
        Rebuild();
    else
        body->SetPose(pose);
}

void Rigidbody::Rebuild() {
    constexpr float Gravity = 9.81f;
    std::vector<IPhysicsShape*> parts;
    for (Collider* collider : colliders) {
        // A listed collider has its shape, since `Reshape` withdraws it from the list before
        // dropping the shape.
        if (!collider->isTrigger)
            parts.push_back(collider->shape.get());
    }
    const BodySettings settings{mass, drag, angularDrag, friction, bounciness, useGravity ? -Gravity * Up : Vector3()};
    // The old body lives on until its velocities are copied, so gaining or losing a part does not
    // stop the motion.
    const auto old = std::exchange(body, physics->world.AddBody(settings, TransformPose(), parts));
    if (old)
        body->SetVelocity(old->Velocity(), old->AngularVelocity());
    needsRebuild = false;
}

void Rigidbody::MoveTransform() {
    const Pose pose = body->GetPose();
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    // Otherwise the next `Sync` would take this write for a move made by the scene and set the
    // pose again.
    syncedVersion = GetTransform().Version();
}

Pose Rigidbody::TransformPose() const {
    return {GetTransform().Position(), GetTransform().Rotation()};
}

}
