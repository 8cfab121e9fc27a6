/*
 * Collects triangles, transforms them and hands them to a mesh. Geometry is the loose form that
 * generators fill; Mesh::Exchange checks it, swaps it in and then derives the bounds and flags
 * from the new vertices, so that these match what the mesh holds.
 */
#include "Engine/Graphics/Mesh.h"

#include "Engine/Core/Error.h"

#include <algorithm>

namespace Engine {

std::uint32_t Geometry::AddVertex(const MeshVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Geometry::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Splits the quad along the diagonal from a to c.
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void Geometry::Transform(const Matrix4& matrix) {
    if (matrix == Matrix4(1))
        return;
    const glm::mat3 linear(matrix);
    const bool mirrors = glm::determinant(linear) < 0;
    // The cofactors turn normals like the inverse transpose does, and exist for a flattening matrix too.
    const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1]));
    // Mirroring flips the cofactors as well, which the sign undoes. Dividing by the longest one
    // keeps tiny scales from shrinking the normals to almost nothing before they are normalized.
    const float unit = (mirrors ? -1.0f : 1.0f) / std::max({glm::length(cofactors[0]), glm::length(cofactors[1]),
                                                            glm::length(cofactors[2]), 1e-30f});
    for (MeshVertex& vertex : vertices) {
        vertex.position = matrix * Vector4(vertex.position, 1);
        vertex.normal = Normalized(cofactors * vertex.normal * unit);
    }
    for (std::size_t i = 0; mirrors && i + 2 < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    parts.clear();
}

void Mesh::Exchange(Geometry& other) {
    // All checks come before the swap, so a throw leaves both the mesh and the caller's geometry
    // as they were.
    const int indexCount = static_cast<int>(other.indices.size());
    if (indexCount % 3 != 0)
        throw Error("{} indices do not make whole triangles", indexCount);
    for (const std::uint32_t index : other.indices)
        At(other.vertices, index, "vertex of a triangle");
    for (const MeshPart& part : other.parts) {
        // Subtracting, rather than adding the two fields of the part, cannot overflow.
        if (part.firstIndex < 0 || part.indexCount < 0 || part.indexCount > indexCount - part.firstIndex)
            throw Error("a part of the mesh reaches beyond its {} indices", indexCount);
    }

    std::swap(geometry, other);
    if (geometry.parts.empty())
        geometry.parts.push_back({0, indexCount});
    bounds = {};
    hasColors = false;
    hasUnitUvs = true;
    for (const MeshVertex& vertex : geometry.vertices) {
        // Vertices that turn to the camera can move by `surface` in any direction, so the bounds
        // grow by its length on every side.
        const float reach = geometry.facing == Geometry::Facing::Fixed ? 0 : glm::length(vertex.surface);
        bounds.Include(Bounds{vertex.position - reach, vertex.position + reach});
        hasColors |= vertex.color != Vector4(1);
        hasUnitUvs &= std::abs(vertex.uv.x - 0.5f) < 0.501f && std::abs(vertex.uv.y - 0.5f) < 0.501f;
    }
    ++version;
}

}
