/*
 * Draws the depths of the casters into a square texture and later redraws just the rectangle where
 * they differ from the last time. Update asks Changes for that rectangle, resizes the map if
 * needed and lets Redraw clear and fill it. The size, the matrix and the two parallel lists of
 * casters and areas describe what the texture holds, so they have to change along with it.
 */
#include "Platform/Graphics/GlShadowMap.h"

namespace Platform {

using namespace Engine;

void DrawTriangles(const MeshDraw& draw, GlUploads& uploads) {
    if (draw.material->doubleSided || draw.material->dissolve > 0 || draw.mesh->Facing() != Geometry::Facing::Fixed)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // A negative determinant means that the transform mirrors the mesh, which reverses its
    // winding. Swapping the front face keeps the culling on the right side.
    glFrontFace(glm::determinant(glm::mat3(draw.toWorld)) < 0 ? GL_CCW : GL_CW);
    uploads.Bind(*draw.mesh);
    // The last argument is an offset in bytes into the bound index buffer: a first index of 6
    // gives 24.
    glDrawElements(GL_TRIANGLES, draw.part->indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(draw.part->firstIndex * sizeof(std::uint32_t)));
}

// Holding the lifetime keeps its address from being reused, so a new mesh can never compare equal
// to one that is gone.
GlShadowMap::Caster GlShadowMap::CasterOf(const MeshDraw* draw) {
    return {draw->mesh->GetLifetime(), draw->mesh->Version(), draw->part, draw->toWorld};
}

void GlShadowMap::Area::Include(const Area& other) {
    // A default area starts with its corners at the opposite extremes, so the first area included
    // replaces it, and including a default one changes nothing.
    from = glm::min(from, other.from);
    to = glm::max(to, other.to);
}

bool GlShadowMap::Area::Overlaps(const Area& other) const {
    return glm::all(glm::lessThan(from, other.to)) && glm::all(glm::lessThan(other.from, to));
}

GlShadowMap::Area GlShadowMap::AreaOf(const MeshDraw* draw) const {
    const Bounds seen = draw->mesh->GetBounds().Transformed(worldToShadow * draw->toWorld);
    if (seen.IsEmpty())
        return {};
    // Maps -1 to 1 onto 0 to the size. In a map of 1024, a caster from -0.5 to 0.25 covers 256 to
    // 640, which the spare texels widen to 255 and 641.
    const Vector2 scale(static_cast<float>(size) / 2);
    // A texel to spare on each side, so that rounding never leaves a covered texel out.
    const glm::ivec2 from = glm::ivec2(glm::floor((Vector2(seen.min) + 1.0f) * scale)) - 1;
    const glm::ivec2 to = glm::ivec2(glm::ceil((Vector2(seen.max) + 1.0f) * scale)) + 1;
    // The clamp keeps the rim out. A caster wholly beyond one side gets both ends clamped to the
    // same texel, so its area is empty and overlaps nothing.
    return {glm::clamp(from, 1, size - 1), glm::clamp(to, 1, size - 1)};
}

std::optional<GlShadowMap::Area> GlShadowMap::Changes(const View& view, int mapSize) const {
    // Casters are compared by their place in the list, so another count redraws everything.
    if (size != mapSize || worldToShadow != view.worldToShadow || drawn.size() != view.casters.size())
        return std::nullopt;
    Area changed;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i] == CasterOf(view.casters[i]))
            continue;
        // Both places count: the old one must be cleared of the caster and the new one must
        // receive it.
        changed.Include(areas[i]);
        changed.Include(AreaOf(view.casters[i]));
    }
    return changed;
}

void GlShadowMap::Update(const View& view, int mapSize, GlUploads& uploads) {
    const std::optional<Area> changes = Changes(view, mapSize);
    // An empty area means that nothing visible changed, whereas no area at all means that
    // everything must be drawn.
    if (changes && changes->IsEmpty())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (size != mapSize)
        Resize(mapSize);
    // Set only after Changes has compared it, and before Redraw, whose areas and draws use it.
    worldToShadow = view.worldToShadow;
    Redraw(view, changes, uploads);
}

void GlShadowMap::Prepare(int mapSize) {
    if (size == mapSize)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Resize(mapSize);
    // Nothing drawn yet, so the next update draws all of it.
    drawn.clear();
    areas.clear();
}

void GlShadowMap::Warm(int mapSize, const Mesh& mesh, GlUploads& uploads) {
    Prepare(mapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    program.Use();
    uploads.Bind(mesh);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void GlShadowMap::Redraw(const View& view, const std::optional<Area>& changes, GlUploads& uploads) {
    // What lies beyond the map samples its rim, so the rim stays empty.
    const Area area = changes.value_or(Area{{1, 1}, {size - 1, size - 1}});
    glViewport(0, 0, size, size);
    glScissor(area.from.x, area.from.y, area.to.x - area.from.x, area.to.y - area.from.y);
    // Clearing obeys the scissor, so a partial update clears just its rectangle. A full one clears
    // with the scissor off to empty the rim too, and turns it on afterwards to keep casters off
    // the rim.
    changes ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the depths away from the sun, more on steep slopes, so that surfaces do not shadow
    // themselves.
    glPolygonOffset(1.5f, 4);
    program.Use();
    drawn.clear();
    areas.clear();
    for (const MeshDraw* draw : view.casters) {
        // Recorded even when the caster is not drawn again, as the next comparison needs an entry
        // for every caster.
        areas.push_back(AreaOf(draw));
        drawn.push_back(CasterOf(draw));
        if (!areas.back().Overlaps(area))
            continue;
        program.Set(Uniform::toClip, worldToShadow * draw->toWorld);
        DrawTriangles(*draw, uploads);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void GlShadowMap::Resize(int mapSize) {
    size = mapSize;
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // The default filter expects mipmaps, and this texture has a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Uploads bind pictures to whichever unit is active, so that unit must be the picture's again.
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    // Attaches to the bound framebuffer, which both callers bind first.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

}
