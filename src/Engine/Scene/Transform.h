#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Math.h"

#include <cstdint>

namespace Engine {

class SceneObject;

/// Where a scene object is. Without "Local", values are in world space.
class Transform final : public Object {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;

    SceneObject& Owner() const { return owner; }
    /// Null for a root.
    Transform* Parent() const;

    const Vector3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    const Vector3& LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(const Vector3& position);
    /// The rotation is normalised; the all-zero one counts as none.
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    const Quaternion& Rotation() const;
    /// The product of the scales up to the root; exact unless a turned child has an unevenly scaled parent.
    Vector3 Scale() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Right() const { return Rotation() * Engine::Right; }
    Vector3 Up() const { return Rotation() * Engine::Up; }
    Vector3 Forward() const { return Rotation() * Engine::Forward; }

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(const Vector3& local) const { return Vector3(LocalToWorld() * Vector4(local, 1)); }
    /// Along an axis whose scale is zero the result is zero.
    Vector3 InverseTransformPoint(const Vector3& world) const;

    /// Differs from its last reading whenever the world pose or scale may have changed since. Never 0.
    std::uint32_t Version() const {
        if (isStale)
            Refresh();
        return version;
    }

    std::string DebugName() const override;

    /// Raised at the first change of the world pose or scale since it was last read. A handler may only take note.
    Event<> OnStale;

private:
    friend class SceneObject;

    void MarkStale();
    void Refresh() const;

    SceneObject& owner;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    mutable Matrix4 localToWorld;
    mutable Quaternion worldRotation;
    mutable std::uint32_t version = 0;
    mutable bool isStale = true;
};

}
