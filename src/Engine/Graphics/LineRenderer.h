#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Engine {

/// Draws a ribbon through points, always turned to the camera and, by default, unlit.
class LineRenderer final : public Renderer {
public:
    LineRenderer() { castShadows = false; }

    static void Describe(Type<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// New points are at the origin; a negative count is none.
    void SetPositionCount(int count);
    std::span<const Vector3> Positions() const { return positions; }
    /// Replaces the points and their count.
    void SetPositions(std::span<const Vector3> points);

    Mesh* SharedMesh() override;
    Matrix4 ToWorld() const override { return useWorldSpace ? Matrix4(1) : Renderer::ToWorld(); }

    /// In world units.
    float width = 0.02f;
    bool loop = false;
    bool useWorldSpace = false;

private:
    const Material& DefaultMaterial() const override;
    void Rebuild();

    std::vector<Vector3> positions;
    Mesh mesh;
    Geometry spare;
    bool isStale = true;
    float builtWidth = 0;
    bool builtLoop = false;
};

}
