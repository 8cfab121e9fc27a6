#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// One tinted, optionally textured and rounded rectangle. Lengths are in its own units, y up.
struct Quad {
    Rect rect;
    /// From its own units to those of the list: the x axis, the y axis and the origin.
    glm::mat3x2 transform{1, 0, 0, 1, 0, 0};

    Color color = Color::White();
    /// Shades from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
    /// Null for a plain shape. It is not kept alive: quads whose texture is gone are left out.
    const Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};

    /// At most half the short side takes effect, so a large radius gives a pill or a disc.
    float cornerRadius = 0;
    /// Inside the rectangle. With a clear `color` only the outline shows.
    float borderWidth = 0;
    Color borderColor;
    /// The width of the fade centred on the edge, as for a shadow; 0 is a crisp, anti-aliased edge.
    float softness = 0;

    /// In the list's units.
    std::optional<Rect> clip;
    /// In its own units: only this part shows, as of a bar that fills.
    std::optional<Rect> crop;
    /// The part of a turn that shows, clockwise from the top; negative goes anticlockwise.
    float sweep = 1;
};

/// Quads in drawing order, cut and batched once and then drawn every frame until the list changes.
class DrawList final : public Object {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        /// Premultiplied, like `borderColor`.
        Vector4 color;
        Vector4 borderColor;
        /// The offset from the quad's centre, then half its size.
        Vector4 box;
        /// Corner radius, border width, softness.
        Vector3 edge;
    };

    /// A run of triangles that one draw call covers.
    struct Batch {
        Handle<const Texture> texture;
        bool textured = false;
        /// Whether the edge is worked out for each pixel.
        bool shaped = false;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// Keeps the memory, so that filling it again allocates nothing.
    void Clear();
    void Add(const Quad& quad);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }
    std::uint64_t Version() const { return version; }

private:
    void AddPart(const Quad& quad, const Rect& part, bool shaped);
    Batch& BatchFor(const Texture* texture, bool shaped);

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::uint64_t version = 1;
};

}
