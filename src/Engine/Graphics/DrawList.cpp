/*
 * Cuts quads into triangles and gathers them into batches in drawing order. `Add` decides whether
 * a quad needs its edge worked out for each pixel and splits large ones into a frame and a plain
 * inside. `AddPart` then crops, clips and cuts the sweep, and `Triangulate` appends the vertices.
 * The cutting happens in the quad's own units, and the transform is applied to the finished
 * corners.
 */
#include "Engine/Graphics/DrawList.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace Engine {

namespace {

/// Room around a shape for its anti-aliased edge.
constexpr float EdgeMargin = 2;
/// From this area on, the plain inside of a shape saves more than its extra draw call costs.
constexpr float LargeArea = 300 * 300;

/// A rectangle cut by at most six straight lines.
class Polygon {
public:
    // The corners go round in order, because `Cut` treats neighbours in the array as edges.
    explicit Polygon(const Rect& rect)
        : points{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}} {}

    /// Keeps the side where `distance` is not negative.
    template <class Distance>
    void Cut(Distance distance) {
        // The result overwrites `points`, so the old corners are read from a copy.
        const auto old = points;
        const std::size_t oldCount = std::exchange(count, 0);
        // One edge adds up to two points, so a round starts only with room for both.
        for (std::size_t i = 0; i < oldCount && count + 2 <= points.size(); ++i) {
            const Vector2 &from = old[i], &to = old[(i + 1) % oldCount];
            const float a = distance(from), b = distance(to);
            if (a >= 0)
                points[count++] = from;
            // A corner right on the line is kept above and adds no second point here; the strict
            // signs also keep `a - b` from being zero. With a = 3 and b = -1 the crossing lies 3/4
            // of the way along.
            if ((a > 0 && b < 0) || (a < 0 && b > 0))
                points[count++] = LerpUnclamped(from, to, a / (a - b));
        }
    }

    std::span<const Vector2> Points() const { return {points.data(), count}; }

private:
    // Each cut of a convex shape adds at most one corner: 4 + 6 = 10, and `Cut` wants two places
    // free.
    std::array<Vector2, 12> points;
    std::size_t count = 4;
};

Vector4 Premultiplied(const Color& color) {
    return Vector4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1) * Clamp01(color.a);
}

Vector2 Place(const Quad& quad, const Vector2& point) {
    return quad.transform * Vector3(point, 1);
}

float CornerRadius(const Quad& quad) {
    const Vector2 size = quad.rect.Size();
    return std::clamp(quad.cornerRadius, 0.0f, std::min(size.x, size.y) / 2);
}

void Clip(Polygon& polygon, const Quad& quad) {
    if (!quad.clip)
        return;
    for (const int axis : {0, 1}) {
        // The clip is in the list's units, so corners are placed before they are measured. This
        // also clips rotated quads correctly.
        polygon.Cut([&](const Vector2& point) { return Place(quad, point)[axis] - quad.clip->min[axis]; });
        polygon.Cut([&](const Vector2& point) { return quad.clip->max[axis] - Place(quad, point)[axis]; });
    }
}

/// Keeps the half turn that lies clockwise (`side` 1) or anticlockwise (-1) of the hand at `turns`.
void CutAtHand(Polygon& polygon, const Quad& quad, float turns, float side) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    // At 0 turns and side 1 this is (1, 0), which keeps the right half; at a quarter turn it is
    // (0, -1), the lower half.
    const Vector2 normal = Vector2(std::cos(angle), -std::sin(angle)) * side;
    polygon.Cut([&](const Vector2& point) { return glm::dot(point - quad.rect.Center(), normal); });
}

int Triangulate(const Polygon& polygon, const Quad& quad, std::vector<DrawList::Vertex>& vertices) {
    const Vector4 top = Premultiplied(quad.color), bottom = Premultiplied(quad.bottomColor.value_or(quad.color));
    const Vector2 size = quad.rect.Size();
    const auto vertexAt = [&](const Vector2& point) {
        // Measured against the whole quad, not the part, so texture and shading run on across the
        // pieces. In the margin it leaves 0 to 1, hence the unclamped blend.
        const Vector2 along = (point - quad.rect.min) / size;
        return DrawList::Vertex{Place(quad, point),
                                quad.uv.min + along * quad.uv.Size(),
                                LerpUnclamped(bottom, top, along.y),
                                Premultiplied(quad.borderColor),
                                Vector4(point - quad.rect.Center(), size / 2.0f),
                                {CornerRadius(quad), quad.borderWidth, quad.softness}};
    };
    const auto points = polygon.Points();
    int added = 0;
    // A fan from the first corner, which is right only for convex shapes: 6 corners give 4
    // triangles.
    for (std::size_t i = 2; i < points.size(); ++i, added += 3)
        vertices.insert(vertices.end(), {vertexAt(points[0]), vertexAt(points[i - 1]), vertexAt(points[i])});
    return added;
}

}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
    ++version;
}

void DrawList::Add(const Quad& quad) {
    const bool hasBorder = quad.borderWidth > 0 && quad.borderColor.a > 0;
    const bool hasFill = quad.color.a > 0 || (quad.bottomColor && quad.bottomColor->a > 0);
    if (quad.rect.IsEmpty() || !(hasFill || hasBorder))
        return;
    ++version;

    // A slanted x axis would show jagged edges, so a plain colour gets the shaped edge too.
    const bool tilted = quad.transform[0].y != 0 && !quad.texture;
    if (!(hasBorder || tilted || quad.cornerRadius > 0 || quad.softness > 0))
        return AddPart(quad, quad.rect, false);

    const float fade = std::max(quad.softness, 0.0f) / 2 + EdgeMargin;
    const Rect outer = quad.rect.Expanded(fade);
    // A rounded corner cuts in by about 0.29 of its radius on both axes, so a third clears it: at
    // radius 30 that is 8.8 against 10.
    const Rect inner = quad.rect.Expanded(-(fade + std::max(quad.borderWidth, 0.0f) + CornerRadius(quad) / 3));
    if (inner.IsEmpty() || inner.Size().x * inner.Size().y < LargeArea)
        return AddPart(quad, outer, true);

    // The four strips and the inside share borders but do not overlap, or a translucent colour
    // would blend twice.
    AddPart(quad, {outer.min, {outer.max.x, inner.min.y}}, true);
    AddPart(quad, {{outer.min.x, inner.max.y}, outer.max}, true);
    AddPart(quad, {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, true);
    AddPart(quad, {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, true);
    if (hasFill)
        AddPart(quad, inner, false);
}

void DrawList::AddPart(const Quad& quad, const Rect& part, bool shaped) {
    const Rect cropped = quad.crop ? part.Intersection(*quad.crop) : part;
    if (cropped.IsEmpty())
        return;
    Polygon whole(cropped);
    Clip(whole, quad);

    const auto emit = [&](const Polygon& polygon) {
        if (polygon.Points().size() < 3)
            return;
        // Comes before the vertices are added, since a new batch starts at the current end of the
        // list.
        Batch& batch = BatchFor(quad.texture, shaped);
        batch.vertexCount += Triangulate(polygon, quad, vertices);
    };
    const float sweep = std::abs(quad.sweep), side = quad.sweep < 0 ? -1.0f : 1.0f;
    if (sweep >= 1)
        return emit(whole);
    // A wedge is convex only up to half a turn.
    for (float from = 0; from < sweep; from += 0.5f) {
        Polygon wedge = whole;
        CutAtHand(wedge, quad, from * side, side);
        // A sweep of 0.75 gives a wedge from 0 to 0.5, left uncut here, and one from 0.5 that is
        // cut at 0.75.
        if (sweep < from + 0.5f)
            CutAtHand(wedge, quad, sweep * side, -side);
        emit(wedge);
    }
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, bool shaped) {
    // Looks at the last batch alone; joining an earlier one would change the drawing order.
    if (batches.empty() || batches.back().texture.Get() != texture || batches.back().shaped != shaped)
        batches.push_back({texture, texture != nullptr, shaped, static_cast<int>(vertices.size())});
    return batches.back();
}

}
