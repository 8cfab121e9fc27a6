/*
 * Checks the arithmetic of camera poses: blending two placements, reading one from a matrix,
 * comparing and hashing them, and the relation between view height, distance and field of view. No
 * world is needed, as all of it works on plain values.
 */
#include "OstrelScript/CameraView/Placement.h"

#include "OstrelScript/CameraView/FrustumHelper.h"

#include <gtest/gtest.h>

namespace OstrelScript::CameraView {
namespace {

using Engine::Angle;
using Engine::FromEuler;

const Placement From{{0.7f, 0, 0}, FromEuler({0, 0, 0})};
const Placement To{{0.1f, 2, 0}, FromEuler({0, 90, 0})};

TEST(Placement, LerpNeverLeavesTheWayBetweenItsEnds) {
    // Factors outside 0 to 1 stop at the ends. In float arithmetic 0.7 + (0.1 - 0.7) gives about
    // 0.10000002, so that formula alone does not land on To.
    EXPECT_EQ(Placement::Lerp(From, To, 1.7f).Position, To.Position);
    EXPECT_EQ(Placement::Lerp(From, To, -0.3f).Position, From.Position);

    // Position and rotation are eased separately. Back::Out is about 1.088 at 0.5, which is cut to
    // 1, while the linear rotation stands halfway at 45 degrees.
    const Placement eased = Placement::Lerp(From, To, 0.5f, Easing::Back::Out, Easing::Linear);
    EXPECT_EQ(eased.Position, To.Position);
    EXPECT_NEAR(Angle(eased.Rotation, FromEuler({0, 45, 0})), 0, 0.1);
}

TEST(Placement, ReadsThePoseOfAScaledMatrix) {
    const Engine::Quaternion rotation = FromEuler({20, 130, -40});
    // The unequal scale stretches the matrix axes, and none of that may leak into the rotation.
    const Placement placement(Engine::Compose({1, 2, 3}, rotation, {2, 3, 4}));
    EXPECT_EQ(placement.Position, Engine::Vector3(1, 2, 3));
    EXPECT_NEAR(Angle(placement.Rotation, rotation), 0, 0.1);
}

TEST(Placement, EqualPlacementsHashAlike) {
    // Under IEEE rules -0 equals 0 though their bits differ, and NaN does not equal itself.
    // Equality here accepts both pairs, so the hash has to treat them alike too.
    const Placement a{{0, 1, 2}, {1, 0, NAN, 0}};
    const Placement b{{-0.0f, 1, 2}, {1, 0, -NAN, 0}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_NE(From, To);
    EXPECT_NE(From.GetHashCode(), To.GetHashCode());
}

TEST(FrustumHelper, HeightDistanceAndFieldOfViewAgree) {
    // Height is 2 * distance * tan(angle / 2): 2 * 3 * tan 45 = 6. The other two calls solve the
    // same equation for the remaining values.
    EXPECT_NEAR(FrustumHelper::CalculateHeight(3, 90), 6, 1e-5);
    EXPECT_NEAR(FrustumHelper::CalculateDistance(6, 90), 3, 1e-5);
    EXPECT_NEAR(FrustumHelper::CalculateFieldOfView(6, 3), 90, 1e-4);
}

}
}
