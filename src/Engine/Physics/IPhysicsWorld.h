#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace Engine {

class Collider;

struct RaycastHit {
    /// Good until the end of the frame; keep a `Handle` for longer.
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

struct BoxGeometry {
    Vector3 size;
};

struct SphereGeometry {
    float radius = 0;
};

struct MeshGeometry {
    /// Three for each triangle, clockwise when seen from the front.
    std::vector<Vector3> corners;
};

using ShapeGeometry = std::variant<BoxGeometry, SphereGeometry, MeshGeometry>;

struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Pose&) const = default;
};

/// One collider. Rays and overlap tests see it from when it is placed until it is withdrawn or destroyed.
class IPhysicsShape {
public:
    virtual ~IPhysicsShape() = default;

    virtual void Place(const Pose& pose, const Vector3& scale) = 0;
    virtual void Withdraw() = 0;
    /// Whether bodies bump into it. Off for a trigger, and for a part of a body, which the body stands in for.
    virtual void SetObstacle(bool isObstacle) = 0;

    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;
    /// Appends those of the colliders that `accept` takes which touch this one.
    virtual void FindOverlaps(const std::function<bool(const Collider&)>& accept, std::vector<Collider*>& found) = 0;
};

struct BodySettings {
    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    float friction = 0;
    float bounciness = 0;
    Vector3 gravity;
};

/// A simulated body, until it is destroyed. All vectors are in world space; turning is in radians.
class IPhysicsBody {
public:
    virtual ~IPhysicsBody() = default;

    virtual Pose GetPose() const = 0;
    virtual void SetPose(const Pose& pose) = 0;
    virtual Vector3 CenterOfMass() const = 0;
    virtual Vector3 Velocity() const = 0;
    virtual Vector3 AngularVelocity() const = 0;
    virtual void SetVelocity(const Vector3& linear, const Vector3& angular) = 0;
    virtual void ApplyImpulse(const Vector3& impulse, const Vector3& point) = 0;
    virtual bool IsAwake() const = 0;
};

struct ColliderPair {
    Collider* first;
    Collider* second;

    bool operator==(const ColliderPair&) const = default;
};

/// What finds hits and moves bodies. It outlives its shapes and bodies.
class IPhysicsWorld {
public:
    virtual ~IPhysicsWorld() = default;

    virtual std::unique_ptr<IPhysicsShape> AddShape(const ShapeGeometry& geometry, Collider& owner) = 0;
    /// A body at `pose` with a copy of each part, as they are placed now. A mesh counts as its convex hull.
    virtual std::unique_ptr<IPhysicsBody> AddBody(const BodySettings& settings, const Pose& pose,
                                                  std::span<IPhysicsShape* const> parts) = 0;

    /// The nearest hit among the colliders that `accept` takes. A surface is not hit from behind or from inside.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                              const std::function<bool(const Collider&)>& accept) = 0;

    /// Moves the bodies and appends, perhaps more than once, each pair that touched; sleeping bodies count too.
    virtual void Step(float seconds, std::vector<ColliderPair>& touching) = 0;
};

}
