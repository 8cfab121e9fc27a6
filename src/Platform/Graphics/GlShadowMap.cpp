#include "Platform/Graphics/GlShadowMap.h"

namespace Platform {

using namespace Engine;

void DrawTriangles(const MeshDraw& draw, GlUploads& uploads) {
    if (draw.material->doubleSided || draw.material->dissolve > 0 || draw.mesh->Facing() != Geometry::Facing::Fixed)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glFrontFace(glm::determinant(glm::mat3(draw.toWorld)) < 0 ? GL_CCW : GL_CW);
    uploads.Bind(*draw.mesh);
    glDrawElements(GL_TRIANGLES, draw.part->indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(draw.part->firstIndex * sizeof(std::uint32_t)));
}

GlShadowMap::Caster GlShadowMap::CasterOf(const MeshDraw* draw) {
    return {draw->mesh->GetLifetime(), draw->mesh->Version(), draw->part, draw->toWorld};
}

void GlShadowMap::Update(const View& view, int mapSize, GlUploads& uploads) {
    if (size == mapSize && worldToShadow == view.worldToShadow &&
        std::ranges::equal(drawn, view.casters, {}, {}, CasterOf))
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (size != mapSize)
        Resize(mapSize);
    worldToShadow = view.worldToShadow;
    drawn.clear();

    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // What lies beyond the map samples its rim, so the rim stays empty.
    glViewport(0, 0, size, size);
    glScissor(1, 1, size - 2, size - 2);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    program.Use();
    for (const MeshDraw* draw : view.casters) {
        program.Set(Uniform::toClip, worldToShadow * draw->toWorld);
        DrawTriangles(*draw, uploads);
        drawn.push_back(CasterOf(draw));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void GlShadowMap::Resize(int mapSize) {
    size = mapSize;
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

}
