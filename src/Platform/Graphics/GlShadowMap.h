#pragma once

#include "Engine/Graphics/Frame.h"
#include "Platform/Graphics/GlProgram.h"
#include "Platform/Graphics/GlUploads.h"

namespace Platform {

/// The depths that the sun sees. They are drawn again only when a caster or the sun has moved.
class GlShadowMap {
public:
    /// Leaves the map on `ShadowUnit`, and may leave its own framebuffer bound.
    void Update(const Engine::View& view, int mapSize, GlUploads& uploads);

private:
    struct Caster {
        std::shared_ptr<Engine::Lifetime> mesh;
        std::uint64_t version;
        const Engine::MeshPart* part;
        Engine::Matrix4 toWorld;

        bool operator==(const Caster&) const = default;
    };

    static Caster CasterOf(const Engine::MeshDraw* draw);
    void Resize(int mapSize);

    GlProgram program{ShadowShader, 0};
    GlTexture depths;
    GlFramebuffer framebuffer;
    int size = 0;
    Engine::Matrix4 worldToShadow;
    std::vector<Caster> drawn;
};

/// Draws the triangles of a part with the program in use.
void DrawTriangles(const Engine::MeshDraw& draw, GlUploads& uploads);

}
