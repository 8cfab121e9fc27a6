/*
 * Runs small scenes through the physics and checks ray hits, resting heights, forces and contact
 * callbacks against values worked out from the shapes. The fixture is itself a test world: a test
 * loads objects from JSON, often on a shared thin floor, steps time, and then reads positions, ray
 * hits or the notes that Witness components took. Raycasts are expected to reflect scene changes
 * without a step in between, while falling, sleeping and contacts need steps.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "support/AllocationCounter.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Records the contacts its object is told about, in order, under the name of the other collider's
// object. A test compares the whole list, so a repeated report fails as surely as a missing one.
struct Witness final : Component, ICollisionHandler {
    void OnTriggerEnter(Collider& other) override { Note("trigger", other); }
    void OnCollisionEnter(Collider& other) override { Note("collision", other); }

    void Note(const std::string& kind, Collider& other) {
        seen.push_back(kind + " " + other.Name());
        // Destroys the object holding the other collider from inside the callback, while the
        // contact is still being reported.
        if (destroysOther)
            other.Owner().DestroyImmediate();
    }

    std::vector<std::string> seen;
    bool destroysOther = false;
};

struct PhysicsTest : testing::Test, Testing::TestWorld {
    /// A floor whose top is at y = 0, and further objects.
    void LoadOnFloor(std::string_view objects) {
        // The box is 0.02 thick and centred at -0.01, which puts its top at 0. Doubled braces are
        // literal ones for fmt, and the last pair takes the further objects.
        Load(fmt::format(R"([{{"name": "Floor", "position": [0, -0.01, 0],
                             "components": [{{"$type": "BoxCollider", "size": [20, 0.02, 20]}}]}}, {}])",
                         objects));
    }

    std::string HitName(const Ray& ray, float maxDistance = 100, std::uint32_t mask = Physics::AllLayers) {
        const auto hit = Resolve<Physics>().Raycast(ray, maxDistance, mask);
        return hit ? hit->collider->Name() : "nothing";
    }

    Transform& Place(std::string_view path) { return Object(path).GetTransform(); }

    // The first step is needed because a body that slept before the scene was changed would still
    // read as sleeping, and the wait would end before it had moved.
    bool Settles(std::string_view path) {
        Step();
        return StepUntil([&] { return Get<Rigidbody>(path).IsSleeping(); }, 20);
    }
};

TEST_F(PhysicsTest, RaysMeetEachShapeAtItsSurface) {
    // Distances follow from the start at z = -5. In the first case the centre 1 and size 0.5
    // double with the scale, so the near face is at 2 - 0.5 = 1.5 and the distance is 6.5. A box
    // without a size takes the extent of the visible child: 2 - 0.25 + 5 = 6.75. A sphere grows by
    // the largest scale regardless of sign, so radius 1 under -3 is met at 2.
    struct Case {
        const char* object;
        // Empty means a miss: the ray starts inside the box, passes beside the shape or through
        // the ring's hole, or meets a card from behind.
        std::optional<float> distance;
    };
    // The ray runs from z = -5 along the z axis.
    const Case cases[] = {
        {R"("components": [{"$type": "BoxCollider", "center": [0, 0, 1], "size": 0.5}], "scale": 2)", 6.5f},
        {R"("components": [{"$type": "BoxCollider", "size": [4, 1, 1]}], "rotation": [0, 90, 0])", 3},
        {R"("components": [{"$type": "BoxCollider", "size": [1, 1, 0], "isTrigger": true}])", 5},
        {R"("components": [{"$type": "BoxCollider", "size": 0.02}], "position": [0.009, 0, 0])", 4.99f},
        {R"("components": [{"$type": "BoxCollider", "size": 0.02}], "position": [0.011, 0, 0])", {}},
        {R"("components": [{"$type": "BoxCollider", "size": 20}])", {}},
        {R"("components": [{"$type": "BoxCollider"}],
            "children": [{"name": "Look", "position": [0, 0, 2], "components": [{"$type": "Box", "size": 0.5}]}])",
         6.75f},
        {R"("components": [{"$type": "SphereCollider", "radius": 1}], "scale": [1, -3, 1])", 2},
        {R"("components": [{"$type": "SphereCollider"}], "position": [0.4, 0.4, 0])", {}},
        {R"("components": [{"$type": "Box"}, {"$type": "MeshCollider"}], "scale": [1, 1, 4])", 3},
        {R"("components": [{"$type": "Box"}, {"$type": "MeshCollider"}], "scale": [-1, 1, 4])", 3},
        {R"("components": [{"$type": "Card"}, {"$type": "MeshCollider"}])", 5},
        {R"("components": [{"$type": "Card"}, {"$type": "MeshCollider"}], "rotation": [0, 180, 0])", {}},
        {R"("components": [{"$type": "Torus"}, {"$type": "MeshCollider"}], "rotation": [90, 0, 0])", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.object);
        Load(fmt::format(R"([{{"name": "Target", {}}}])", test.object));
        const auto hit = Resolve<Physics>().Raycast({{0, 0, -5}, Forward});
        ASSERT_EQ(hit.has_value(), test.distance.has_value());
        if (hit) {
            EXPECT_NEAR(hit->distance, *test.distance, 1e-3);
            EXPECT_NEAR(hit->point.z, *test.distance - 5, 1e-3);
            EXPECT_NEAR(hit->normal.z, -1, 1e-3);
        }
    }
}

TEST_F(PhysicsTest, RaysTakeTheNearestOfWhatIsThereRightNow) {
    Load(R"([{"name": "Far", "position": [0, 0, 9], "layer": 5, "components": [{"$type": "SphereCollider"}]},
             {"name": "Shelf", "children": [
                 {"name": "Near", "position": [0, 0, 3], "components": [{"$type": "BoxCollider"}]}]}])");
    // Near's front face is at z = 2.5, so a reach of 2 stops short of it. The mask 1 << 5 leaves
    // just layer 5, where Far is.
    const Ray ray;
    EXPECT_EQ(HitName(ray), "Near");
    EXPECT_EQ(HitName(ray, 2), "nothing");
    EXPECT_EQ(HitName(ray, 100, 1 << 5), "Far");
    // Asking one collider directly ignores whatever stands in front of it.
    EXPECT_TRUE(Get<Collider>("Far").Raycast(ray));

    // Moving the parent has to carry the child's collider along with no step between. A NaN
    // position takes it out of the ray's way, and the final 0 shows that it recovers.
    for (const float x : {2.0f, 0.0f, std::nanf(""), 0.0f}) {
        Place("Shelf").SetLocalPosition({x, 0, 0});
        EXPECT_EQ(HitName(ray), x == 0 ? "Near" : "Far");
    }

    Get<Collider>("Near").SetEnabled(false);
    EXPECT_EQ(HitName(ray), "Far");
    EXPECT_FALSE(Get<Collider>("Near").Raycast(ray));
    // Moved while its collider is disabled, so enabling has to pick up the present position and
    // not the one it was disabled at.
    Place("Shelf").SetLocalPosition({2, 0, 0});
    Get<Collider>("Near").SetEnabled(true);
    EXPECT_EQ(HitName({{2, 0, 0}, Forward}), "Near");

    // Five wide around x = 2, the box spans -0.5 to 4.5 and covers the ray at x = 0 again.
    Get<BoxCollider>("Near").SetBox({}, {5, 1, 1});
    EXPECT_EQ(HitName(ray), "Near");
    Object("Shelf").DestroyImmediate();
    EXPECT_EQ(HitName(ray), "Far");
}

TEST_F(PhysicsTest, SmallBodiesLandOnAThinFloorAndFallAsleep) {
    // The three shapes each reach 0.03 from their centre, so one resting height serves them all. A
    // fall from 4 onto a floor 0.02 thick would pass through it if contacts were tested just at
    // the end positions of a step.
    for (const char* collider :
         {R"({"$type": "BoxCollider", "size": 0.06})", R"({"$type": "SphereCollider", "radius": 0.03})",
          R"({"$type": "Box", "size": 0.06}, {"$type": "MeshCollider"})"}) {
        SCOPED_TRACE(collider);
        LoadOnFloor(fmt::format(
            R"({{"name": "Die", "position": [0, 4, 0], "components": [{{"$type": "Rigidbody"}}, {}]}})", collider));
        Get<Rigidbody>("Die").AddForce({0.3f, 0, 0}, ForceMode::VelocityChange);
        ASSERT_TRUE(Settles("Die"));
        EXPECT_NEAR(Place("Die").Position().y, 0.03, 0.005);
        EXPECT_EQ(HitName({Place("Die").Position() + Up, -Up}), "Die");
    }
}

TEST_F(PhysicsTest, ABodyIsMadeOfTheCollidersBelowItAndWakesWhenItsSupportGoes) {
    LoadOnFloor(
        R"({"name": "Shelf", "position": [0, 1, 0], "components": [{"$type": "BoxCollider", "size": [2, 0.2, 2]}]},
        {"name": "Stool", "position": [0, 2, 0], "components": [{"$type": "Rigidbody"}], "children": [
            {"name": "Left", "position": [-0.4, -0.5, 0], "components": [{"$type": "BoxCollider", "size": 0.4}]},
            {"name": "Right", "position": [0.4, -0.5, 0], "components": [{"$type": "BoxCollider", "size": 0.4}]}]})");
    ASSERT_TRUE(Settles("Stool"));
    // The legs' undersides are 0.5 + 0.2 = 0.7 below the stool's origin. The shelf's top is at
    // 1.1, hence 1.8 here and 0.7 on the floor.
    EXPECT_NEAR(Place("Stool").Position().y, 1.8, 0.01);

    Place("Shelf").SetPosition({5, 1, 0});
    ASSERT_TRUE(Settles("Stool"));
    EXPECT_NEAR(Place("Stool").Position().y, 0.7, 0.01);

    // As when a save is loaded.
    Place("Stool").SetPosition({5, 3, 0});
    ASSERT_TRUE(Settles("Stool"));
    EXPECT_NEAR(glm::distance(Place("Stool").Position(), {5, 1.8, 0}), 0, 0.05);

    Object("Shelf").SetActive(false);
    ASSERT_TRUE(Settles("Stool"));
    EXPECT_NEAR(Place("Stool").Position().y, 0.7, 0.01);
}

TEST_F(PhysicsTest, ForcesMoveABodyOnceItIsNoLongerKinematic) {
    // Pairs a mode with the speed that 50 units give a mass of 2. An impulse is divided by the
    // mass, 25; an acceleration acts for one physics step of 0.02 s, 1; a force is subject to
    // both, 0.5.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 1},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 50}};
    Load(R"([{"name": "Crate", "components": [{"$type": "BoxCollider"},
                 {"$type": "Rigidbody", "isKinematic": true, "mass": 2, "useGravity": false}]}])");
    Rigidbody& body = Get<Rigidbody>("Crate");
    for (const auto& [mode, speed] : cases) {
        Place("Crate").SetPosition({});
        // Pushed upwards while kinematic: the force must be dropped, not saved up, or the distance
        // checked below would include a rise.
        body.AddForce(Up, mode);
        Step(5);
        body.SetKinematic(false);
        body.AddForce(Right * 50.0f, mode);
        Step(6);
        // Making the body kinematic again stops it, so the five further steps must add nothing to
        // the 0.1 s of travel.
        body.SetKinematic(true);
        Step(5);
        EXPECT_NEAR(glm::distance(Place("Crate").Position(), Right * speed * 0.1f), 0, 1e-3) << speed;
    }

    body.SetKinematic(false);
    // The impulse of 1 acts 0.5 from the centre. A unit cube of mass 2 has an inertia of 1/3, so
    // it turns at 1.5 rad/s, and 0.1 s gives 0.15 rad, about 8.6 degrees.
    body.AddForceAtPosition(Right, Place("Crate").Position() + Forward * 0.5f, ForceMode::Impulse);
    Step(6);
    EXPECT_NEAR(Place("Crate").EulerAngles().y, 8.6, 0.3);
    EXPECT_THROW(body.AddForce(Vector3(std::nanf(""))), Error);
}

TEST_F(PhysicsTest, TriggersAndCollisionsAreReportedOnceToBothSides) {
    LoadOnFloor(
        R"({"name": "Hoop", "position": [0, 0.5, 0], "components": [{"$type": "BoxCollider", "isTrigger": true, "size": 2}]},
        {"name": "Ball", "position": [0, 3, 0], "components": [{"$type": "Rigidbody"}],
         "children": [{"name": "Skin", "components": [{"$type": "SphereCollider", "radius": 0.1}]}]})");
    auto& hoop = Object("Hoop").AddComponent<Witness>();
    auto& floor = Object("Floor").AddComponent<Witness>();
    auto& ball = Object("Ball").AddComponent<Witness>();
    ASSERT_TRUE(Settles("Ball"));
    // The collider sits on the child, so the others hear of "Skin", while the Witness on the
    // body's own object hears what its child touched. The ball comes to rest inside the hoop
    // without a second report.
    EXPECT_THAT(hoop.seen, ElementsAre("trigger Skin"));
    EXPECT_THAT(floor.seen, ElementsAre("collision Skin"));
    EXPECT_THAT(ball.seen, ElementsAre("trigger Hoop", "collision Floor"));

    // A kinematic body enters triggers too, and a handler may destroy it.
    Get<Rigidbody>("Ball").SetKinematic(true);
    // Lifted clear of the hoop, which reaches up to 1.5, and stepped once so that leaving is
    // noticed. Without that the return to y = 1 would not count as a new entry.
    Place("Ball").SetPosition({0, 5, 0});
    Step();
    hoop.destroysOther = true;
    Place("Ball").SetPosition({0, 1, 0});
    Step(2);
    EXPECT_THAT(hoop.seen, ElementsAre("trigger Skin", "trigger Skin"));
    EXPECT_EQ(TryObject("Skin"), nullptr);
}

TEST_F(PhysicsTest, AStillSceneAllocatesNothing) {
    LoadOnFloor(
        R"({"name": "Box", "position": [0, 0.6, 0], "components": [{"$type": "BoxCollider"}, {"$type": "Rigidbody"}]})");
    ASSERT_TRUE(Settles("Box"));
    // Counting starts here, after loading and settling, which may allocate.
    const Testing::AllocationCounter allocations;
    Step(3);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(PhysicsTest, MistakesAreReportedWithTheirObject) {
    EXPECT_THROW(Load(R"([{"name": "Ghost", "components": [{"$type": "Rigidbody", "mass": 0}]}])"), Error);
    Load(R"([{"name": "Bare", "components": [{"$type": "MeshCollider"}]}])");
    // Several steps, to show that a collider without a mesh is reported once and not in each step.
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bare")));
}

}
}
