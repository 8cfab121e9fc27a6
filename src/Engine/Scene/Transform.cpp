/*
 * Keeps an object's local pose and works out its world pose when that is asked for. A setter that
 * changes a local value marks the transform and all below it stale; the next reading calls
 * `Refresh`, which brings the parents up to date first. A transform that is up to date therefore
 * has no stale parent.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

Transform* Transform::Parent() const {
    return owner.Parent() ? &owner.Parent()->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(const Vector3& position) {
    if (std::exchange(localPosition, position) != position)
        MarkStale();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (rotation == localRotation)
        return;
    // Compared again once normalised, since a different input can stand for the rotation already
    // held.
    if (const Quaternion unit = Normalized(rotation); std::exchange(localRotation, unit) != unit)
        MarkStale();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (std::exchange(localScale, scale) != scale)
        MarkStale();
}

const Quaternion& Transform::Rotation() const {
    if (isStale)
        Refresh();
    return worldRotation;
}

Vector3 Transform::Scale() const {
    return Parent() ? Parent()->Scale() * localScale : localScale;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // The world rotation is the parent's times the local one, so the parent's is undone from the
    // left. For a unit quaternion the conjugate is the inverse.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * Normalized(rotation) : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Matrix4& Transform::LocalToWorld() const {
    if (isStale)
        Refresh();
    return localToWorld;
}

// Undoes each level from the root down, without inverting a matrix. For an unrotated root at 10
// with scale 2, the world coordinate 14 gives (14 - 10) / 2 = 2.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

std::string Transform::DebugName() const {
    return owner.Path();
}

void Transform::MarkStale() {
    // Reading a pose refreshes its parents first, so all below a stale transform are stale already.
    if (std::exchange(isStale, true))
        return;
    for (SceneObject* child : owner.Children())
        child->GetTransform().MarkStale();
    OnStale.Raise();
}

void Transform::Refresh() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (const Transform* parent = Parent()) {
        // Must come before the next line: this call refreshes a stale parent, whose
        // `worldRotation` is then read directly.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    // After 4294967295 the sum wraps to 0, which `max` turns into 1.
    version = std::max(version + 1, 1u);
    isStale = false;
}

}
