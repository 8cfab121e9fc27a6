/*
 * Implements the engine's physics on Bullet: colliders become static collision objects, bodies
 * become compounds of convex copies of them, and both share one simulation. A collider must be
 * placed before a body copies it or a ray tests it, because placing sets its pose and size.
 * Stepping first calms the bodies and works out how finely to divide the time, then simulates and
 * gathers touching colliders after each part. Rays take candidates from Bullet's broadphase but
 * are measured shape by shape in local space. Resting bodies sleep, so moving or removing
 * something solid has to wake its surroundings.
 */
#include "Platform/Physics/BulletWorld.h"

#include "Engine/Core/Error.h"
#include "Platform/Physics/RayTests.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

namespace Platform {

using namespace Engine;

namespace {

/// Stands for an unlimited ray, which needs an end point here.
constexpr float LongestRay = 5000;
/// Half the least thickness that is simulated, and the rounding of hulls. Bullet's own 4 cm is too much for a key.
constexpr float Skin = 0.002f;
/// How near two surfaces count as touching.
constexpr float TouchDistance = 0.005f;
/// A body that strays no further than this for two seconds falls asleep.
constexpr float RestingDistance = 0.004f;
// The same rule for turning, in degrees; exceeding either limit starts the two seconds again.
constexpr float RestingDegrees = 3;
/// A body that rises or falls more slowly than this counts as rolling.
constexpr float LevelSpeed = 0.1f;
// Rate of exponential decay per second: after one second of rolling, exp(-2.5), or about 8%, of
// the spin is left.
constexpr float RollingDrag = 2.5f;
// Height of the centre of mass below which a body is put to sleep.
constexpr float LostDepth = -200;
// Caps the cost of a fast body. A step may cover a quarter of the body's width, so beyond about
// four widths in one call the steps get longer instead of more numerous.
constexpr int MostSteps = 16;

// Bullet pairs two objects when the group of each is in the mask of the other, so a mask of 0 on
// one side is enough to prevent contact.
constexpr int ShapeGroup = 1;
constexpr int BodyGroup = 2;

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// Bullet's quaternion takes w last, while the engine's constructor takes it first, so the order
// changes in both directions of the conversion.
btTransform ToBullet(const Pose& pose) {
    const Quaternion& q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.position));
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quaternion(q.w(), q.x(), q.y(), q.z())};
}

// The members are in order of dependence: the world points to the four before it and is destroyed
// first. Since boxes are not all refreshed in a step, whoever moves a sleeping object must update
// its box by hand.
struct Simulation {
    Simulation() {
        world.setForceUpdateAllAabbs(false);
        // Otherwise a body that sinks in as it lands is thrown back up.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = -Skin / 4;
    }

    /// Wakes the bodies that may have been resting on an object, or that it now pushes.
    void WakeAround(const btCollisionObject& object) {
        // The object must be in the world, or it has no broadphase handle. These are the bounds
        // last stored there, so a call before an update finds the neighbours at the old place.
        const btBroadphaseProxy& around = *object.getBroadphaseHandle();
        const auto& bodies = world.getNonStaticRigidBodies();
        for (int i = 0; i < bodies.size(); ++i) {
            const btBroadphaseProxy& body = *bodies[i]->getBroadphaseHandle();
            if (TestAabbAgainstAabb2(around.m_aabbMin, around.m_aabbMax, body.m_aabbMin, body.m_aabbMax))
                bodies[i]->activate();
        }
    }

    /// Bullet's default pools take 10 MB; a room has a few dozen contacts, and more than this come from the heap.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 128;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
        return info;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Holds a mesh and its search tree. The tree refers to the triangles instead of copying them, so
// they are declared before it and must stay at the same address.
struct TriangleTree {
    explicit TriangleTree(const MeshGeometry& mesh) : corners(mesh.corners) {
        if (corners.size() < 3)
            throw Error("A mesh collider needs a mesh with triangles");
        // Three corners make a triangle and an incomplete last one is dropped: 7 corners give 2
        // triangles.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
        tree.emplace(&triangles, true);
    }

    // Kept because a body builds its convex hull from them.
    std::vector<Vector3> corners;
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> tree;
};

// A collider in the world. It exists outside the world until first placed, and whether it is
// inside is told by its broadphase handle. Rays use the true size, while Bullet gets one that is
// never thinner than the skin.
class Shape final : public IPhysicsShape {
public:
    Shape(Simulation& simulation, const ShapeGeometry& geometry, Collider& owner)
        : owner(owner), simulation(simulation) {
        if (const auto* box = std::get_if<BoxGeometry>(&geometry)) {
            unscaledHalfSize = glm::abs(box->size) / 2.0f;
            shape = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
            shape->setMargin(Skin);
        } else if (const auto* sphere = std::get_if<SphereGeometry>(&geometry)) {
            unscaledHalfSize = Vector3(std::abs(sphere->radius));
            shape = std::make_unique<btSphereShape>(1.0f);
        } else {
            mesh = std::make_unique<TriangleTree>(std::get<MeshGeometry>(geometry));
            shape = std::make_unique<btScaledBvhTriangleMeshShape>(&*mesh->tree, btVector3(1, 1, 1));
        }
        object.setCollisionShape(shape.get());
        object.setUserPointer(this);
        // Keeps Bullet from refreshing the box of a motionless object in every step; Place does it
        // when needed.
        object.setActivationState(ISLAND_SLEEPING);
        // Bullet multiplies those of the two surfaces, so this leaves them to the body.
        object.setFriction(1);
        object.setRestitution(1);
    }

    ~Shape() override { Leave(); }

    /// The shape behind one of the world's objects; null for a body.
    static Shape* Of(const btCollisionObject* object) {
        // Shapes and bodies both store themselves in the user pointer, under different types, so
        // the kind of object must be checked before the cast.
        return btRigidBody::upcast(object) ? nullptr : static_cast<Shape*>(object->getUserPointer());
    }

    void Place(const Pose& newPose, const Vector3& newScale) override {
        pose = newPose;
        Resize(newScale);
        object.setWorldTransform(ToBullet(pose));
        if (!object.getBroadphaseHandle())
            return Enter();
        // The first call wakes what rested at the old bounds, the second what the shape reaches at
        // the new ones. The box update must stay between them.
        Disturb();
        simulation.world.updateSingleAabb(&object);
        Disturb();
    }

    void Withdraw() override { Leave(); }

    void SetObstacle(bool obstacle) override {
        if (obstacle == isObstacle)
            return;
        // Groups are fixed when an object is added, so it has to leave and enter again. The flag
        // changes in between: a former obstacle still wakes what lay on it, and a new one wakes
        // what it now pushes.
        const bool wasInWorld = Leave();
        isObstacle = obstacle;
        if (wasInWorld)
            Enter();
    }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override {
        // The conjugate of a unit quaternion is its inverse. Rotating and shifting the ray keeps
        // lengths, so the local distance also holds in the world and only the normal has to be
        // turned back.
        const Quaternion toLocal = glm::conjugate(pose.rotation);
        const Ray local{toLocal * (ray.origin - pose.position), toLocal * ray.direction};
        const auto hit = mesh       ? RayMesh(local, std::min(maxDistance, LongestRay))
                         : IsBall() ? RaySphere(local, halfSize.x)
                                    : RayBox(local, halfSize);
        // Written as a negation so that a distance that is not a number is refused too. A hit at
        // exactly the greatest distance counts.
        if (!hit || !(hit->distance <= maxDistance))
            return std::nullopt;
        return RaycastHit{&owner, ray.At(hit->distance), pose.rotation * hit->normal, hit->distance};
    }

    // Appends to the list without clearing it, and leaves out colliders already in it. Overriding
    // the filter bypasses the groups, so shapes that are no obstacles are found as well.
    void FindOverlaps(const std::function<bool(const Collider&)>& accept, std::vector<Collider*>& found) override {
        struct Search final : btCollisionWorld::ContactResultCallback {
            Search(Shape& self, decltype(accept) accept, decltype(found) found)
                : self(self), accept(accept), found(found) {}

            bool needsCollision(btBroadphaseProxy* proxy) const override {
                // Bodies give null here and are skipped.
                const Shape* other = Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
                return other && accept(other->owner);
            }

            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                     const btCollisionObjectWrapper* b, int, int) override {
                // Bullet may pass the two objects in either order, so the other one is whichever
                // is not this shape.
                Collider* other = &Of((a->getCollisionObject() == &self.object ? b : a)->getCollisionObject())->owner;
                // Bullet also reports points where the surfaces are merely near, with a positive
                // distance, and may report several points for one pair.
                if (point.getDistance() <= 0 && std::ranges::find(found, other) == found.end())
                    found.push_back(other);
                return 0;
            }

            Shape& self;
            decltype(accept) accept;
            decltype(found) found;
        } search(*this, accept, found);
        simulation.world.contactTest(&object, search);
    }

    /// A convex copy at the present size, for a body.
    std::unique_ptr<btCollisionShape> MakeConvex() const {
        if (IsBall())
            return std::make_unique<btSphereShape>(std::max(halfSize.x, Skin));
        if (mesh) {
            auto hull = std::make_unique<btConvexHullShape>();
            // The bounds are not recalculated for each point, which would be slow for a large
            // mesh, so recalcLocalAabb has to follow. Optimising first drops the points inside the
            // hull.
            for (const Vector3& corner : mesh->corners)
                hull->addPoint(ToBullet(corner * scale), false);
            hull->setMargin(Skin);
            hull->optimizeConvexHull();
            hull->recalcLocalAabb();
            return hull;
        }
        // The size given includes the margin, and setMargin keeps the total: a half width of 0.05
        // stays 0.05, as a core of 0.048 with a skin of 0.002.
        auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(halfSize, Skin)));
        box->setMargin(Skin);
        return box;
    }

    Collider& owner;
    Pose pose;

private:
    bool IsBall() const { return shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }

    void Resize(const Vector3& newScale) {
        const Vector3 stretch = glm::abs(newScale);
        if (mesh) {
            // The tree is searched in unscaled space, which a scale of 0 has none of.
            for (int axis = 0; axis < 3; ++axis)
                scale[axis] = std::copysign(std::max(stretch[axis], 1e-5f), newScale[axis]);
            shape->setLocalScaling(ToBullet(scale));
        } else if (IsBall()) {
            // A ball stays round, so it takes its largest stretch: a radius of 0.5 scaled by (1,
            // 3, 2) becomes 1.5.
            halfSize = unscaledHalfSize * std::max({stretch.x, stretch.y, stretch.z});
            static_cast<btSphereShape&>(*shape).setUnscaledRadius(std::max(halfSize.x, Skin));
        } else {
            halfSize = unscaledHalfSize * stretch;
            // Bullet adds the margin to these dimensions, so it is taken off first. A box thinner
            // than the skin gets a core of 0 and still collides as 0.002 thick on either side.
            static_cast<btBoxShape&>(*shape).setImplicitShapeDimensions(ToBullet(glm::max(halfSize - Skin, 0.0f)));
        }
    }

    /// Searches in unscaled space, where mirroring cannot turn a front face into a back face.
    std::optional<SurfaceHit> RayMesh(const Ray& ray, float length) const {
        struct Nearest final : btTriangleRaycastCallback {
            using btTriangleRaycastCallback::btTriangleRaycastCallback;
            // Called for a triangle that is nearer than the best so far. The returned fraction
            // becomes the new limit, so the last normal stored belongs to the nearest hit.
            btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
                normal = FromBullet(hitNormal);
                return fraction;
            }
            std::optional<Vector3> normal;
        } nearest(ToBullet(ray.origin / scale), ToBullet(ray.At(length) / scale),
                  btTriangleRaycastCallback::kF_FilterBackfaces);
        mesh->tree->performRaycast(&nearest, nearest.m_from, nearest.m_to);
        if (!nearest.normal)
            return std::nullopt;
        // Scaling keeps the fraction along the ray: 0.25 of a length of 10 is 2.5. A normal is
        // divided by the scale instead of multiplied, which keeps it at right angles to the
        // stretched surface; mirrored axes flip with it.
        return SurfaceHit{nearest.m_hitFraction * length, Normalized(*nearest.normal / scale)};
    }

    // Shapes that are no obstacles hold nothing up, so they wake nobody.
    void Disturb() {
        if (isObstacle)
            simulation.WakeAround(object);
    }

    void Enter() {
        // A mask of 0 keeps bodies from touching a shape that is no obstacle, while rays and
        // overlap searches, which do not look at the masks, still find it.
        simulation.world.addCollisionObject(&object, ShapeGroup, isObstacle ? BodyGroup : 0);
        Disturb();
    }

    bool Leave() {
        if (!object.getBroadphaseHandle())
            return false;
        // Must come before the removal, which takes away the broadphase handle that the search for
        // neighbours reads.
        Disturb();
        simulation.world.removeCollisionObject(&object);
        return true;
    }

    Simulation& simulation;
    // The scaled shape points into this tree and the object points to the shape, so the three are
    // declared in that order and destroyed in reverse.
    std::unique_ptr<TriangleTree> mesh;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    Vector3 unscaledHalfSize;
    Vector3 halfSize;
    Vector3 scale{1};
    bool isObstacle = true;
};

// A moving object made of convex copies of colliders, taken at construction; resizing or moving a
// collider later does not change it. Bullet sees the frame of the centre of mass, and fromCenter
// converts between that and the pose that callers use.
class Body final : public IPhysicsBody {
public:
    Body(Simulation& simulation, const BodySettings& settings, const Pose& pose, std::span<IPhysicsShape* const> shapes)
        : simulation(simulation) {
        const btTransform toLocal = ToBullet(pose).inverse();
        for (IPhysicsShape* shape : shapes) {
            // The cast is unchecked: the parts must be shapes made by this world's AddShape.
            const auto& source = static_cast<const Shape&>(*shape);
            parts.push_back({source.MakeConvex(), toLocal * ToBullet(source.pose), &source.owner});
        }

        // Bullet turns a body about its origin, so that goes to the middle of the parts.
        WeighParts();
        // Children keep the order of the parts, because ColliderOf uses the child index of a
        // contact to look up the part.
        for (const Part& part : parts)
            compound.addChildShape(fromCenter.inverse() * part.place, part.shape.get());
        // The fallback for a body without parts. A single ball is asked directly, as a compound
        // would give it the inertia of its bounding box and make it roll wrongly.
        btVector3 inertia(settings.mass, settings.mass, settings.mass);
        if (parts.size() == 1 && parts[0].shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
            parts[0].shape->calculateLocalInertia(settings.mass, inertia);
        else if (!parts.empty())
            compound.calculateLocalInertia(settings.mass, inertia);

        btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, &compound, inertia);
        info.m_startWorldTransform = ToBullet(pose) * fromCenter;
        // Bullet keeps (1 - damping) to the power of the time, so this gives a decay of exp(-drag
        // * time). A drag of 1 becomes a damping of about 0.63, and no drag gives 0.
        info.m_linearDamping = 1 - std::exp(-settings.drag);
        info.m_angularDamping = 1 - std::exp(-settings.angularDrag);
        info.m_friction = settings.friction;
        info.m_restitution = settings.bounciness;
        // Rest is judged by the pose, in `Calm`: the speed of a resting body flickers.
        info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = BT_LARGE_FLOAT;
        body.emplace(info);
        body->setUserPointer(this);
        simulation.world.addRigidBody(&*body, BodyGroup, parts.empty() ? 0 : ShapeGroup | BodyGroup);
        // Has to follow addRigidBody, which overwrites the body's gravity with the world's.
        body->setGravity(ToBullet(settings.gravity));
    }

    ~Body() override {
        // The neighbours are found through the broadphase handle, so they are woken before the
        // body is removed.
        simulation.WakeAround(*body);
        simulation.world.removeRigidBody(&*body);
    }

    Pose GetPose() const override { return FromBullet(body->getWorldTransform() * fromCenter.inverse()); }

    void SetPose(const Pose& pose) override {
        // Wakes the neighbours at the old place and the body itself, whose bounds overlap their
        // own. The velocity is kept.
        simulation.WakeAround(*body);
        body->setCenterOfMassTransform(ToBullet(pose) * fromCenter);
        simulation.world.updateSingleAabb(&*body);
    }

    Vector3 CenterOfMass() const override { return FromBullet(body->getCenterOfMassPosition()); }
    Vector3 Velocity() const override { return FromBullet(body->getLinearVelocity()); }
    Vector3 AngularVelocity() const override { return FromBullet(body->getAngularVelocity()); }

    void SetVelocity(const Vector3& linear, const Vector3& angular) override {
        // A sleeping body is not moved by Bullet, so a new velocity would have no effect without
        // this.
        body->activate();
        body->setLinearVelocity(ToBullet(linear));
        body->setAngularVelocity(ToBullet(angular));
    }

    void ApplyImpulse(const Vector3& impulse, const Vector3& point) override {
        body->activate();
        // The point is given in the world, but Bullet wants it relative to the centre of mass.
        body->applyImpulse(ToBullet(impulse), ToBullet(point) - body->getCenterOfMassPosition());
    }

    bool IsAwake() const override { return body->isActive(); }

    static Body& Of(const btCollisionObject* object) { return *static_cast<Body*>(object->getUserPointer()); }

    /// How many steps that time takes if the body is not to get past the middle of a thin shelf in one.
    int StepsFor(float seconds) const {
        // Adds half the speed of the body's outermost reach when it spins, so a long body that
        // turns in place also gets more steps.
        const float speed =
            glm::length(Velocity()) + glm::length(AngularVelocity()) * compound.getAngularMotionDisc() / 2;
        // At 10 m/s for 1/60 s a body covers 0.167 m. With a thickness of 0.05 that is 6.67
        // allowed stretches of 0.025 m, so 7 steps. A sleeping body asks for 1.
        return IsAwake() ? FloorToInt(std::min<float>(speed * seconds / (0.5f * thickness), MostSteps - 1)) + 1 : 1;
    }

    /// Brings to rest what would otherwise move for ever: a ball on a level floor, a body that has left the level.
    /// Bullet's rolling friction would leave the ball trembling.
    void Calm(float seconds) {
        if (!IsAwake())
            return;
        const Pose pose = FromBullet(body->getWorldTransform());
        // Compares with the pose where the count last began, not with the previous call, so slow
        // creep adds up: at 0.5 mm a call the limit of 4 mm is passed on the ninth.
        if (glm::distance(pose.position, restingPose.position) > RestingDistance ||
            Angle(pose.rotation, restingPose.rotation) > RestingDegrees) {
            restingPose = pose;
            body->setDeactivationTime(0);
        }
        // Bodies without gravity are left out, so that something floating keeps its spin.
        if (!body->getGravity().isZero() && std::abs(Velocity().y) < LevelSpeed)
            body->setAngularVelocity(body->getAngularVelocity() * std::exp(-RollingDrag * seconds));
        if (CenterOfMass().y < LostDepth)
            body->setActivationState(ISLAND_SLEEPING);
    }

    /// The collider behind one side of a contact.
    static Collider* ColliderOf(const btCollisionObject* object, int partIndex) {
        if (const Shape* shape = Shape::Of(object))
            return &shape->owner;
        return At(Of(object).parts, partIndex, "Part of a body").owner;
    }

private:
    struct Part {
        std::unique_ptr<btCollisionShape> shape;
        btTransform place;
        Collider* owner;
    };

    /// Finds the centre of mass and the thickness from the parts' bounds.
    void WeighParts() {
        btVector3 moment(0, 0, 0);
        float volume = 0;
        for (const Part& part : parts) {
            // Weighs by bounding box, not true volume. Boxes of volume 1 at x = 0 and 3 at x = 4
            // put the centre at (0 + 12) / 4 = 3.
            btVector3 low, high;
            part.shape->getAabb(btTransform::getIdentity(), low, high);
            const btVector3 size = high - low;
            const float partVolume = size.x() * size.y() * size.z();
            moment += part.place * ((low + high) / 2) * partVolume;
            volume += partVolume;
            thickness = std::max(thickness, size[size.minAxis()] / 2);
        }
        // Without parts the centre stays at the origin, and nothing is divided by 0.
        if (volume > 0)
            fromCenter.setOrigin(moment / volume);
    }

    // Declared so that the Bullet body goes first, then the compound, then the part shapes, which
    // the compound refers to but does not own.
    Simulation& simulation;
    std::vector<Part> parts;
    btCompoundShape compound;
    /// Half the least width of the thickest part.
    float thickness = Skin;
    /// From the centre of mass's frame into that of the body's object.
    btTransform fromCenter = btTransform::getIdentity();
    Pose restingPose;
    std::optional<btRigidBody> body;
};

class World final : public IPhysicsWorld {
public:
    std::unique_ptr<IPhysicsShape> AddShape(const ShapeGeometry& geometry, Collider& owner) override {
        return std::make_unique<Shape>(simulation, geometry, owner);
    }

    std::unique_ptr<IPhysicsBody> AddBody(const BodySettings& settings, const Pose& pose,
                                          std::span<IPhysicsShape* const> parts) override {
        return std::make_unique<Body>(simulation, settings, pose, parts);
    }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                      const std::function<bool(const Collider&)>& accept) override {
        struct Search final : btBroadphaseRayCallback {
            Search(const Ray& ray, float reach, decltype(accept) accept) : ray(ray), reach(reach), accept(accept) {
                for (int axis = 0; axis < 3; ++axis) {
                    // The broadphase expects these fields to be filled in by the caller. An axis
                    // along which the ray does not move gets a huge inverse instead of a division
                    // by 0.
                    m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
                    m_signs[axis] = m_rayDirectionInverse[axis] < 0;
                }
                m_lambda_max = reach;
            }

            bool process(const btBroadphaseProxy* proxy) override {
                const Shape* shape = Shape::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
                if (!shape || !accept(shape->owner))
                    return true;
                if (const auto hit = shape->Raycast(ray, reach)) {
                    nearest = hit;
                    // Later candidates must be at least this near. The broadphase keeps its first
                    // limit and may still offer farther ones, which the shape's own test then
                    // refuses.
                    reach = hit->distance;
                }
                return true;
            }

            const Ray& ray;
            float reach;
            decltype(accept) accept;
            std::optional<RaycastHit> nearest;
        } search(ray, std::min(maxDistance, LongestRay), accept);
        simulation.broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.At(search.reach)), search);
        return search.nearest;
    }

    void Step(float seconds, std::vector<ColliderPair>& touching) override {
        // Bullet's own guard against passing through things skips compound shapes, which all of these are.
        const auto& bodies = simulation.world.getNonStaticRigidBodies();
        int steps = 1;
        for (int i = 0; i < bodies.size(); ++i) {
            // Calming comes first: a body that it puts to sleep asks for no extra steps.
            Body::Of(bodies[i]).Calm(seconds);
            steps = std::max(steps, Body::Of(bodies[i]).StepsFor(seconds));
        }
        for (int step = 0; step < steps; ++step) {
            // With 0 substeps Bullet advances by exactly the time given, instead of saving it up
            // for fixed steps of its own.
            simulation.world.stepSimulation(seconds / static_cast<float>(steps), 0);
            // Looks after each step, so that a brief touch between two steps is not lost. The same
            // pair may therefore be added several times.
            FindTouching(touching);
        }
    }

private:
    void FindTouching(std::vector<ColliderPair>& touching) {
        for (int i = 0; i < simulation.dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *simulation.dispatcher.getManifoldByIndexInternal(i);
            for (int n = 0; n < manifold.getNumContacts(); ++n) {
                const btManifoldPoint& point = manifold.getContactPoint(n);
                // A contact counts if it is near enough or if it has pushed, which catches a
                // bounce whose surfaces are farther apart.
                if (point.getDistance() > TouchDistance && point.getAppliedImpulse() <= 0)
                    continue;
                touching.push_back({Body::ColliderOf(manifold.getBody0(), point.m_index0),
                                    Body::ColliderOf(manifold.getBody1(), point.m_index1)});
                // One contact is enough to report the pair of this manifold.
                break;
            }
        }
    }

    // Shapes and bodies keep a reference to this and use it in their destructors, so they must be
    // destroyed before the world.
    Simulation simulation;
};

}

std::unique_ptr<IPhysicsWorld> MakeBulletWorld() {
    return std::make_unique<World>();
}

}
