#pragma once

#include "Engine/Graphics/Frame.h"
#include "Platform/Graphics/GlProgram.h"
#include "Platform/Graphics/GlUploads.h"

namespace Platform {

/// The depths that the sun sees. Only where a caster has moved are they drawn again, unless the sun moved.
class GlShadowMap {
public:
    /// Leaves the map on `ShadowUnit`, and may leave its own framebuffer bound.
    void Update(const Engine::View& view, int mapSize, GlUploads& uploads);
    /// Puts a map of this size on `ShadowUnit`, for surfaces to read before anything is drawn into it.
    void Prepare(int mapSize);
    /// Draws the mesh's first triangle with no pixel inside the scissor, so that what drawing needs is made. Leaves
    /// the map's framebuffer bound.
    void Warm(int mapSize, const Engine::Mesh& mesh, GlUploads& uploads);

private:
    struct Caster {
        std::shared_ptr<Engine::Lifetime> mesh;
        std::uint64_t version;
        const Engine::MeshPart* part;
        Engine::Matrix4 toWorld;

        bool operator==(const Caster&) const = default;
    };

    /// Texels, from the first to past the last.
    struct Area {
        glm::ivec2 from{std::numeric_limits<int>::max()};
        glm::ivec2 to{std::numeric_limits<int>::lowest()};

        bool IsEmpty() const { return from.x >= to.x || from.y >= to.y; }
        void Include(const Area& other);
        bool Overlaps(const Area& other) const;
    };

    static Caster CasterOf(const Engine::MeshDraw* draw);
    Area AreaOf(const Engine::MeshDraw* draw) const;
    /// Where the map must change, or nothing when all of it must.
    std::optional<Area> Changes(const Engine::View& view, int mapSize) const;
    void Redraw(const Engine::View& view, const std::optional<Area>& changes, GlUploads& uploads);
    void Resize(int mapSize);

    GlProgram program{ShadowShader, 0};
    GlTexture depths;
    GlFramebuffer framebuffer;
    int size = 0;
    Engine::Matrix4 worldToShadow;
    std::vector<Caster> drawn;
    std::vector<Area> areas;
};

/// Draws the triangles of a part with the program in use.
void DrawTriangles(const Engine::MeshDraw& draw, GlUploads& uploads);

}
