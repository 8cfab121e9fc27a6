/*
 * Turns a list of points into a ribbon mesh. Changing the points only marks the mesh stale;
 * SharedMesh rebuilds it when next asked, and also compares the public width and loop with the
 * values last built, since they can change without a setter.
 */
#include "Engine/Graphics/LineRenderer.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    positions.resize(std::max(count, 0));
    isStale = true;
}

void LineRenderer::SetPositions(std::span<const Vector3> points) {
    if (std::ranges::equal(points, positions))
        return;
    positions.assign(points.begin(), points.end());
    isStale = true;
}

Mesh* LineRenderer::SharedMesh() {
    if (isStale || builtWidth != width || builtLoop != loop)
        Rebuild();
    return positions.size() < 2 ? nullptr : &mesh;
}

void LineRenderer::Rebuild() {
    isStale = false;
    builtWidth = width;
    builtLoop = loop;

    spare.Clear();
    spare.facing = Geometry::Facing::Ribbon;
    const int count = PositionCount();
    // A loop wraps round at both ends. An open line repeats its end points, so the direction there
    // comes from a single segment.
    const auto pointAt = [&](int i) { return positions[loop ? Wrap(i, count) : std::clamp(i, 0, count - 1)]; };
    // A loop of 4 points gets 5 pairs of vertices: the last lies on the first but has 1 as its
    // texture coordinate, not 0.
    const int last = loop ? count : count - 1;
    for (int i = 0; count >= 2 && i <= last; ++i) {
        const Vector3 direction = Normalized(pointAt(i + 1) - pointAt(i - 1));
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const std::uint32_t left = spare.AddVertex({pointAt(i), direction, {along, 0}, {-width / 2, 0}});
        spare.AddVertex({pointAt(i), direction, {along, 1}, {width / 2, 0}});
        if (i > 0)
            spare.AddQuad(left - 2, left - 1, left + 1, left);
    }
    mesh.Exchange(spare);
}

const Material& LineRenderer::DefaultMaterial() const {
    static const Material ink = [] {
        Material unlit;
        unlit.unlit = true;
        return unlit;
    }();
    return ink;
}

}
