/*
 * Checks the geometry of solid shapes and flat quads by measuring it, not by comparing vertices.
 * Solids are measured by the volume their triangles enclose, which comes out right only if the
 * surface is closed and faces outwards. Quads are measured by area and centre after clipping,
 * cropping and sweeping.
 */
#include "Engine/Core/Error.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Primitive.h"

#include <gmock/gmock.h>

#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

TEST(Primitives, AreClosedAndFaceOutwardsWithTheRightVolume) {
    using enum PrimitiveKind;
    // A rounding of 9 is limited to half the side, which turns the 2 x 2 x 2 box into a sphere of
    // radius 1. The cylinder of height 4 with full rounding keeps a straight part of 2 between two
    // half spheres. Thickness is the full width of the torus tube, so its radius is 0.5 and the
    // volume is 2 * Pi * Pi * 2 * 0.25.
    const std::pair<Primitive, float> cases[] = {
        {{.kind = Box, .size = {1, 2, 3}, .round = 0}, 6},
        {{.kind = Box, .stretch = {-1, 1, 1}, .size = {1, 2, 3}}, 6},
        {{.kind = Box, .size = {1, 2, 3}, .round = 0.05f}, 6},
        {{.kind = Box, .size = {2, 2, 2}, .round = 9}, 4 * Pi / 3},
        {{.kind = Cylinder, .turn = {30, 40, 50}, .radius = 1, .height = 2}, 2 * Pi},
        {{.kind = Cylinder, .radius = 1, .topRadius = 0, .height = 3}, Pi},
        {{.kind = Cylinder, .round = 1, .radius = 1, .height = 4}, 2 * Pi + 4 * Pi / 3},
        {{.kind = Cylinder, .round = 0, .radius = 1, .sides = 4}, 2},
        {{.kind = Sphere, .radius = 1}, 4 * Pi / 3},
        {{.kind = Torus, .radius = 2, .thickness = 1}, Pi * Pi},
        {{.kind = Lathe, .points = {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}}}, Pi},
        {{.kind = Prism, .depth = 1, .points = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}}}, 3},
    };
    for (auto [shape, volume] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(shape.kind) << ", volume " << volume);
        // Away from the origin, a hole or a flipped triangle changes the sum a lot.
        shape.at = {9, 7, 5};
        const Mesh mesh(shape.Build());
        // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of the
        // triple product. Over a closed surface the parts outside the shape cancel.
        float sum = 0;
        for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
            const auto corner = [&](int which) { return mesh.Vertices()[mesh.Indices()[i + which]].position; };
            sum += glm::dot(corner(0), glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 6;
        }
        // Flat facets cut off some of a curved surface, hence a margin of 8 percent.
        EXPECT_NEAR(sum, volume, volume * 0.08f);
        for (const MeshVertex& vertex : mesh.Vertices())
            ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3f);
    }
}

TEST(Primitives, RefusePointsThatMakeNoShapeBeforeTheyAreBuilt) {
    // In turn: two equal points, too few points for an area, and an outline whose edges cross. The
    // last one's points are accepted below once they are listed in order around the edge.
    const Primitive refused[] = {
        {.kind = PrimitiveKind::Lathe, .points = {{1, 1}, {1, 1}}},
        {.kind = PrimitiveKind::Prism, .points = {{0, 0}, {1, 1}}},
        {.kind = PrimitiveKind::Prism, .points = {{0, 0}, {3, 2}, {3, 0}, {0, 1}}},
    };
    for (const Primitive& shape : refused) {
        EXPECT_THROW(shape.Check(), Error);
        EXPECT_THROW(shape.Build(), Error);
    }
    EXPECT_NO_THROW((Primitive{.kind = PrimitiveKind::Prism, .points = {{0, 0}, {3, 0}, {3, 2}, {0, 1}}}.Check()));
    EXPECT_NO_THROW((Primitive{.kind = PrimitiveKind::Lathe, .points = {{0, 0}, {1, 0}, {0, 1}}}.Check()));
}

TEST(DrawList, CoversOnlyWhatClipCropAndSweepLeave) {
    const Rect square{{0, 0}, {10, 10}};
    // In the second case the square grows to 20 x 20 and moves to x = 100, and the clip leaves 110
    // to 120 by 0 to 5, an area of 50. A sweep starts at the top, clockwise when positive, so 0.75
    // leaves out only the upper left quarter.
    const std::tuple<Quad, float, Vector2> cases[] = {
        {{.rect = square}, 100, {5, 5}},
        {{.rect = square, .transform = {2, 0, 0, 2, 100, 0}, .clip = Rect{{110, 0}, {200, 5}}}, 50, {115, 2.5f}},
        {{.rect = square, .crop = Rect{{0, 0}, {3, 10}}}, 30, {1.5f, 5}},
        {{.rect = square, .sweep = 0.25f}, 25, {7.5f, 7.5f}},
        {{.rect = square, .sweep = -0.5f}, 50, {2.5f, 5}},
        {{.rect = square, .sweep = 0.75f}, 75, {5.833f, 4.167f}},
        {{.rect = square, .sweep = 0}, 0, {}},
        {{.rect = square, .clip = Rect{{20, 20}, {30, 30}}}, 0, {}},
    };
    for (const auto& [quad, area, center] : cases) {
        DrawList list;
        list.Add(quad);
        float sum = 0;
        Vector2 moment;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 3) {
            const auto corner = [&](int which) { return list.Vertices()[i + which].position; };
            // The absolute value means that the winding of the triangles plays no part here.
            const float part = std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
            sum += part;
            moment += (corner(0) + corner(1) + corner(2)) / 3.0f * part;
        }
        EXPECT_NEAR(sum, area, 0.01f);
        // Comparing the area-weighted sum avoids a division by zero where nothing is drawn.
        EXPECT_NEAR(glm::distance(moment, center * area), 0, 0.1f) << "area " << area;
    }
}

}
}
