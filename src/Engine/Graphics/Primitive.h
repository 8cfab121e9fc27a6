#pragma once

#include "Engine/Graphics/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {

enum class PrimitiveKind {
    /// `size`, `round`
    Box,
    /// `radius`, `topRadius`, `height`, `round`; it stands along y.
    Cylinder,
    /// `radius`
    Sphere,
    /// `radius` to the middle of the tube, `thickness`; it lies flat.
    Torus,
    /// `points` as (radius, y) from the bottom up, turned about y.
    Lathe,
    /// `points` as an outline in x and y that does not cross itself, `depth` along z, `round`.
    Prism,
    /// `extent` in x and z, facing up.
    Plane,
    /// `extent` in x and y, facing -z like a picture before an unturned camera.
    Card,
};

/// The recipe of a built-in mesh. Unless made from points, it is centred on `at`.
struct Primitive {
    Geometry Build() const;
    /// Throws what `Build` would for points that make no shape, without building it.
    void Check() const;
    /// With a coarse version where that saves triangles.
    std::shared_ptr<Mesh> BuildMesh() const;
    bool operator==(const Primitive&) const = default;

    PrimitiveKind kind = PrimitiveKind::Box;
    Vector3 at{0, 0, 0};
    /// Euler angles.
    Vector3 turn{0, 0, 0};
    Vector3 stretch{1, 1, 1};

    Vector3 size{1, 1, 1};
    Vector2 extent{1, 1};
    /// The radius of the edges.
    float round = 0.01f;
    float radius = 0.5f;
    /// Negative means the same as `radius`; 0 makes a cone.
    float topRadius = -1;
    float height = 1;
    float thickness = 0.1f;
    float depth = 0.1f;
    std::vector<Vector2> points;

    /// Around y, for the turned kinds. 0 picks a number to suit the radius; up to 8 are left as flat facets.
    int sides = 0;
    /// How many degrees of the turned kinds there are, from +x towards +z.
    float arc = 360;
};

/// Gives equal shapes one mesh for as long as any of them holds it.
class PrimitiveLibrary {
public:
    std::shared_ptr<Mesh> MeshOf(const Primitive& shape);

private:
    std::vector<std::pair<Primitive, std::weak_ptr<Mesh>>> known;
};

}
