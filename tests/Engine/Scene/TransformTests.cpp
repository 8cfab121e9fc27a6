/*
 * Checks that world and local poses agree as objects move or change parents, and that sibling
 * order and ancestry stay valid. Each test loads the same family into its own world and then
 * changes it through the objects it looks up.
 */
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using Testing::IsAt;
using Testing::IsTurned;

constexpr auto Family = R"([
    {"name": "Parent", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2, "children": [
        {"name": "Child", "position": [0, 0, 1]}, {"name": "Second"}, {"name": "Third"}]}])";

TEST(Transform, AChildFollowsItsParentAndKeepsItsPoseWhenReparented) {
    Testing::TestWorld world;
    world.Load(Family);
    Transform& child = world.Object("Child").GetTransform();
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and added to the parent's
    // (1, 0, 0).
    EXPECT_THAT(child.Position(), IsAt(3, 0, 0));

    const auto version = child.Version();
    world.Object("Parent").GetTransform().SetPosition({1, 5, 0});
    EXPECT_NE(child.Version(), version);
    child.SetPosition({1, 5, 4});
    // The child is (0, 0, 4) from its parent; turning back gives (-4, 0, 0), and halving gives -2.
    EXPECT_THAT(child.LocalPosition(), IsAt(-2, 0, 0));

    child.Owner().SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsAt(1, 5, 4));
    EXPECT_THAT(child.LocalRotation(), IsTurned(0, 90, 0));
    EXPECT_THAT(child.LocalScale(), IsAt(2, 2, 2));
}

TEST(Transform, SiblingsReorderAndACycleIsRefused) {
    Testing::TestWorld world;
    Scene& scene = world.Load(Family);

    // Indexes out of range are clamped: -5 becomes 0, and 99 becomes 2, the last of three.
    scene.Find("Parent/Third")->SetSiblingIndex(-5);
    scene.Find("Parent/Child")->SetSiblingIndex(99);

    EXPECT_EQ(world.Object("Third").SiblingIndex(), 0);
    EXPECT_EQ(world.Object("Child").SiblingIndex(), 2);
    EXPECT_THROW(world.Object("Parent").SetParent(&world.Object("Child")), Error);
}

}
}
