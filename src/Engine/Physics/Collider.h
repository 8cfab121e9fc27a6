#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Physics/IPhysicsWorld.h"
#include "Engine/Scene/Component.h"

#include <limits>

namespace Engine {

class Mesh;
class Physics;
class Rigidbody;

/// For a component on the object of a collider, or on that of the collider's rigid body. At least one of the two
/// colliders must belong to a rigid body; a collision needs one that is not kinematic.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;

    /// A trigger and a solid collider began to overlap.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Two solid colliders began to touch.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
};

/// What rays hit and bodies bump into, while it is active and enabled. It costs nothing while it stands still.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    void Construct(Physics& physics);

    /// Bodies pass through a trigger; rays hit it all the same.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);

    /// In the object's own space.
    Bounds LocalBounds() const;
    /// Tests this collider alone.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

protected:
    struct Form {
        ShapeGeometry geometry;
        Vector3 center;
    };

    /// Has `MakeForm` asked again before the next ray or step.
    void Reshape();

private:
    friend class Physics;
    friend class Rigidbody;

    /// In the object's own space.
    virtual Form MakeForm() const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    void MarkChanged();
    void Sync();
    void Withdraw();
    void JoinBody(Rigidbody* newBody);

    bool isTrigger = false;

    Physics* physics = nullptr;
    std::unique_ptr<IPhysicsShape> shape;
    Vector3 shapeCenter;
    Subscription onMoved;
    /// The nearest active rigid body at or above the object.
    Rigidbody* body = nullptr;
    /// Where it was in that body's frame when the body was built.
    Pose poseInBody;
    Vector3 scaleInBody;
    bool isPlaced = false;
    bool isQueued = false;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    void SetBox(const Vector3& newCenter, const Vector3& newSize);

private:
    Form MakeForm() const override;

    Vector3 center;
    /// Without one, the box fits what the object and those below it show when the collider is first used.
    std::optional<Vector3> size;
};

class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    void SetSphere(const Vector3& newCenter, float newRadius);

private:
    Form MakeForm() const override;

    Vector3 center;
    /// Grows with the largest of the three scales.
    float radius = 0.5f;
};

/// The front faces of a mesh. As part of a moving body it collides as its convex hull.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    /// The mesh's texture coordinate where a ray hit it.
    Vector2 TextureCoordinateAt(const Vector3& worldPoint) const;

private:
    const Mesh& Source() const;
    Form MakeForm() const override;

    /// Without one, that of the object's renderer.
    Handle<Mesh> mesh;
};

}
