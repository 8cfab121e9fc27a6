/*
 * Keeps a shape in the physics world in step with a collider's scene object. A change to the
 * transform or the settings merely queues the collider in `Physics::changed`; the next
 * `Physics::Sync` calls `Collider::Sync`, which builds the shape if there is none, finds the body
 * it belongs to and places it. `Withdraw` undoes the placing, and `JoinBody` keeps the collider's
 * `body` and the body's `colliders` in agreement. The concrete colliders supply their geometry
 * through `MakeForm`, and the box and sphere setters call `Reshape` to have it asked for again.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/Error.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

namespace {

// The search starts at the object itself and passes over disabled bodies, so a collider can belong
// to one further up.
Rigidbody* FindBody(const SceneObject& from) {
    for (const SceneObject* object = &from; object; object = object->Parent()) {
        Rigidbody* body = object->GetComponent<Rigidbody>();
        if (body && body->IsActiveAndEnabled())
            return body;
    }
    return nullptr;
}

bool IsNear(const Vector3& a, const Vector3& b) {
    return glm::distance(a, b) < 1e-3f;
}

/// Adds what an object and its active children show. Local transforms keep it right while a scale above is zero.
void IncludeShown(const SceneObject& object, const Matrix4& toBox, Bounds& bounds) {
    for (MeshRenderer* renderer : object.GetComponents<MeshRenderer>()) {
        if (const Mesh* mesh = renderer->SharedMesh())
            bounds.Include(mesh->GetBounds().Transformed(toBox));
    }
    for (const SceneObject* child : object.Children()) {
        const Transform& local = child->GetTransform();
        if (child->IsActiveSelf())
            IncludeShown(*child, toBox * Compose(local.LocalPosition(), local.LocalRotation(), local.LocalScale()),
                         bounds);
    }
}

}

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
}

void Collider::Construct(Physics& service) {
    physics = &service;
}

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    // `Rigidbody::Rebuild` leaves triggers out, so the body's parts change whichever way the flag
    // goes.
    if (body)
        body->needsRebuild = true;
    MarkChanged();
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsActiveAndEnabled())
        return std::nullopt;
    physics->Sync();
    // `isPlaced` is read after the sync, which may have placed or withdrawn the collider; while it
    // is true, `shape` is set.
    return isPlaced ? shape->Raycast(ray, maxDistance) : std::nullopt;
}

void Collider::Reshape() {
    // Must come before the reset, because it still calls the shape. It also forgets known
    // contacts, so a pair that still touches afterwards is reported as new.
    Withdraw();
    shape.reset();
    MarkChanged();
}

void Collider::OnEnable() {
    // Subscribing comes first: `MarkChanged` takes a live `onMoved` as the sign that the collider
    // is enabled and does nothing without it.
    onMoved = GetTransform().OnStale.Subscribe([this] { MarkChanged(); });
    MarkChanged();
}

void Collider::OnDisable() {
    onMoved.Reset();
    Withdraw();
    // `changed` holds raw pointers, so a disabled collider may not stay in it. The shape itself is
    // kept and can be placed again without another `MakeForm`.
    if (std::exchange(isQueued, false))
        std::erase(physics->changed, this);
}

void Collider::OnDestroy() {
    shape.reset();
}

void Collider::MarkChanged() {
    if (onMoved && !std::exchange(isQueued, true))
        physics->changed.push_back(this);
}

void Collider::Sync() {
    // Cleared before `MakeForm`, which may throw; a later change can then queue the collider
    // again.
    isQueued = false;
    if (!shape) {
        const Form form = MakeForm();
        shape = physics->world.AddShape(form.geometry, *this);
        shapeCenter = form.center;
    }

    // The centre goes through the whole transform, scale included: a centre of (1, 0, 0) on an
    // unrotated object at the origin with scale 2 lands at (2, 0, 0).
    const Pose pose{GetTransform().TransformPoint(shapeCenter), GetTransform().Rotation()};
    const Vector3 scale = GetTransform().Scale();
    // An infinite or NaN part of the position or scale makes its length, and so the sum,
    // non-finite. The collider then stays out of the world until another change queues it.
    if (!std::isfinite(glm::length(pose.position) + glm::length(scale) + pose.rotation.w))
        return Withdraw();

    // Has to precede the next line, which reads `body`. With no bodies at all the walk up the
    // parents is skipped.
    JoinBody(physics->bodies.empty() ? nullptr : FindBody(Owner()));
    const bool isBodyPart = body && !body->isKinematic && !isTrigger;
    shape->SetObstacle(!isTrigger && !isBodyPart);
    shape->Place(pose, scale);
    isPlaced = true;
    // An overlap counts only between colliders of different bodies, so without bodies there is
    // none to look for. Enabling a body queues the colliders below it again.
    if (!physics->bodies.empty())
        physics->moved.push_back(this);

    if (isBodyPart) {
        const Pose bodyPose = body->TransformPose();
        const Quaternion toBody = glm::conjugate(bodyPose.rotation);
        const Pose now{toBody * (pose.position - bodyPose.position), toBody * pose.rotation};
        // The comparison is with the pose at the last rebuild, not the last sync, so slow drift
        // adds up: creeping by 0.0004 a frame passes twice and triggers a rebuild at 0.0012. A
        // part that merely travels with its body keeps its relative pose and costs no rebuild.
        if (body->needsRebuild || !IsNear(now.position, poseInBody.position) || !IsNear(scale, scaleInBody) ||
            Angle(now.rotation, poseInBody.rotation) > 0.5f) {
            poseInBody = now;
            scaleInBody = scale;
            body->needsRebuild = true;
        }
    }
}

void Collider::Withdraw() {
    if (!std::exchange(isPlaced, false))
        return;
    JoinBody(nullptr);
    shape->Withdraw();
    physics->Forget(*this);
}

// Both the body left and the body joined must rebuild, since each holds copies of its parts.
void Collider::JoinBody(Rigidbody* newBody) {
    if (newBody == body)
        return;
    if (body) {
        std::erase(body->colliders, this);
        body->needsRebuild = true;
    }
    body = newBody;
    if (body) {
        body->colliders.push_back(this);
        body->needsRebuild = true;
    }
}

Bounds Collider::LocalBounds() const {
    const Form form = MakeForm();
    Vector3 half;
    // A negative size still gives ordered corners: (-2, 4, 6) becomes a half size of (1, 2, 3).
    if (const auto* box = std::get_if<BoxGeometry>(&form.geometry))
        half = glm::abs(box->size) / 2.0f;
    else if (const auto* sphere = std::get_if<SphereGeometry>(&form.geometry))
        half = Vector3(sphere->radius);
    const auto* mesh = std::get_if<MeshGeometry>(&form.geometry);
    if (!mesh)
        return {form.center - half, form.center + half};

    Bounds bounds;
    for (const Vector3& corner : mesh->corners)
        bounds.Include(corner);
    return bounds;
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void BoxCollider::SetBox(const Vector3& newCenter, const Vector3& newSize) {
    center = newCenter;
    size = newSize;
    Reshape();
}

Collider::Form BoxCollider::MakeForm() const {
    if (size)
        return {BoxGeometry{*size}, center};
    Bounds shown;
    // Measuring starts from the identity, leaving out the object's own scale, because `Sync` hands
    // that to `Place` separately. If nothing is shown the box is a unit cube.
    IncludeShown(Owner(), Matrix4(1), shown);
    return {BoxGeometry{shown.IsEmpty() ? Vector3(1) : shown.Size()}, center + shown.Center()};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetSphere(const Vector3& newCenter, float newRadius) {
    center = newCenter;
    radius = newRadius;
    Reshape();
}

Collider::Form SphereCollider::MakeForm() const {
    return {SphereGeometry{radius}, center};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>().Field("mesh", &MeshCollider::mesh);
}

const Mesh& MeshCollider::Source() const {
    const Mesh* source = mesh ? mesh.Get() : Owner().RequireComponent<MeshRenderer>().SharedMesh();
    if (!source)
        throw Error("A mesh collider needs a mesh, or a renderer that has one");
    return *source;
}

Vector2 MeshCollider::TextureCoordinateAt(const Vector3& worldPoint) const {
    const Vector3 point = GetTransform().InverseTransformPoint(worldPoint);
    const auto vertices = Source().Vertices();
    const auto indices = Source().Indices();
    Vector2 uv;
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex& a = vertices[indices[i]];
        const MeshVertex& b = vertices[indices[i + 1]];
        const MeshVertex& c = vertices[indices[i + 2]];
        // The corners' weights, brought into the triangle when the point lies beside it.
        const Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
        const auto weight = [&](const MeshVertex& from, const MeshVertex& to) {
            return std::max(glm::dot(normal, glm::cross(from.position - point, to.position - point)), 0.0f);
        };
        Vector3 weights(weight(b, c), weight(c, a), weight(a, b));
        const float sum = weights.x + weights.y + weights.z;
        // A triangle without area has a zero normal and so zero weights; skipping it avoids
        // dividing by zero.
        if (sum <= 0)
            continue;
        weights /= sum;
        const float distance = glm::distance(point, glm::mat3(a.position, b.position, c.position) * weights);
        if (distance < nearest) {
            nearest = distance;
            uv = a.uv * weights.x + b.uv * weights.y + c.uv * weights.z;
        }
    }
    return uv;
}

Collider::Form MeshCollider::MakeForm() const {
    const Mesh& source = Source();
    MeshGeometry geometry;
    // Shared vertices are written out once per use, so that every three corners form a triangle.
    for (const std::uint32_t index : source.Indices())
        geometry.corners.push_back(source.Vertices()[index].position);
    return {std::move(geometry), {}};
}

}
