#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Math/Bounds.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal{0, 1, 0};
    Vector2 uv;
    /// The place on the surface in world units, for textures that repeat at a fixed size.
    Vector2 surface;
    /// Linear, with straight alpha.
    Vector4 color{1};
};

/// A run of indices that share a material.
struct MeshPart {
    int firstIndex = 0;
    int indexCount = 0;
    /// What the model file gave it, if anything.
    Handle<Material> material;
};

/// Triangles, clockwise when seen from the front.
struct Geometry {
    /// How the vertices turn to the camera.
    enum class Facing {
        Fixed,
        /// `surface` moves each vertex across the view.
        Sprites,
        /// `normal` is the direction of a line and `surface.x` moves the vertex sideways from it.
        Ribbon,
    };

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Left empty, all indices are one part.
    std::vector<MeshPart> parts;
    Facing facing = Facing::Fixed;

    std::uint32_t AddVertex(const MeshVertex& vertex);
    /// Keeps the order of the corners, which run round the quad.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Moves, turns and stretches the vertices, and mends the winding after a mirroring.
    void Transform(const Matrix4& matrix);
    /// Keeps the memory.
    void Clear();
};

/// Geometry that has been checked and measured: a glTF asset, a built-in shape or what a renderer generates.
class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(Geometry geometry) { Exchange(geometry); }

    std::span<const MeshVertex> Vertices() const { return geometry.vertices; }
    /// Three for each triangle, all in range.
    std::span<const std::uint32_t> Indices() const { return geometry.indices; }
    std::span<const MeshPart> Parts() const { return geometry.parts; }
    Geometry::Facing Facing() const { return geometry.facing; }
    const Bounds& GetBounds() const { return bounds; }
    /// Whether any vertex is other than white.
    bool HasColors() const { return hasColors; }
    /// Whether all texture coordinates stay within one copy of the texture.
    bool HasUnitUvs() const { return hasUnitUvs; }

    /// Takes the geometry and hands back the old one, whose memory can be filled again. Throws when an index or a
    /// part is out of range.
    void Exchange(Geometry& other);
    std::uint64_t Version() const { return version; }

    /// A simpler version with the same parts, drawn where `coarseError` is too small to see.
    std::shared_ptr<Mesh> coarse;
    /// How far the two surfaces lie apart at most.
    float coarseError = 0;

private:
    Geometry geometry;
    Bounds bounds;
    bool hasColors = false;
    bool hasUnitUvs = true;
    std::uint64_t version = 1;
};

}
