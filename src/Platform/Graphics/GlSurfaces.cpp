/*
 * Draws each mesh with a shader variant chosen from its material, its geometry, the view and the
 * quality. Begin keeps pointers to the view and quality, so it must come before any Draw. Draw
 * turns the mesh into a mask of features, fetches the program for it, notes the pipeline, and
 * sends the view's values if the program has not had them since Begin. The values of the object
 * follow, and then its triangles.
 */
#include "Platform/Graphics/GlSurfaces.h"

#include "Engine/Graphics/Gamma.h"
#include "Platform/Graphics/GlShadowMap.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Platform {

using namespace Engine;

namespace {

/// The waves of the dissolve pattern across an object.
constexpr float DissolveFrequency = 9;

constexpr unsigned If(bool condition, unsigned feature) {
    return condition ? feature : 0;
}

}

void GlSurfaces::Begin(const View& newView, const QualityLevel& newQuality) {
    view = &newView;
    quality = &newQuality;
    // The programs still hold the values of the last view, so each must be given the new ones
    // before it draws again.
    prepared.clear();
}

unsigned GlSurfaces::FeaturesOf(const MeshDraw& draw) const {
    using namespace Surface;
    const Material& material = *draw.material;
    const unsigned features = If(bool(material.texture), Textured) | If(draw.mesh->HasColors(), Colored) |
                              If(draw.IsBlended(), Blended) | If(material.alphaClip > 0 || material.dissolve > 0, Cut) |
                              If(view->fogDensity > 0, Fog) |
                              If(draw.mesh->Facing() == Geometry::Facing::Sprites, Sprites) |
                              If(draw.mesh->Facing() == Geometry::Facing::Ribbon, Ribbon);
    // An unlit material gets no lighting, shadow or lamp features, and Draw then skips
    // SetLighting.
    if (material.unlit)
        return features;
    const bool isShadowed = draw.receivesShadows && !view->casters.empty();
    // The lamp features add up: two lamps turn on OneLamp and TwoLamps, while three or four turn
    // on FourLamps as well. At most one of the two shadow features is on.
    return features | Lit | If(material.doubleSided || material.dissolve > 0, TwoSided) |
           If(quality->highlights && draw.sunlit && material.gloss > 0, Highlights) |
           If(isShadowed, quality->softShadows ? SoftShadows : Shadows) | If(draw.lampCount > 0, OneLamp) |
           If(draw.lampCount > 1, TwoLamps) | If(draw.lampCount > 2, FourLamps);
}

void GlSurfaces::Draw(const MeshDraw& draw) {
    const unsigned features = FeaturesOf(draw);
    const GlProgram& program = variants.Get(features);
    program.Use();
    using enum Pipeline::Picture;
    pipelines.Note({.shader = Pipeline::Shader::Surface,
                    .features = features,
                    .pass = draw.IsBlended() ? Pipeline::Pass::Blended : Pipeline::Pass::Solid,
                    .picture = !(features & Surface::Textured) ? None
                               : Fits(draw)                    ? Clamped
                                                               : Repeated});
    // Uniforms stay with their program, so one call for each view is enough. Comparing addresses
    // works because the map that holds the variants never moves its elements.
    if (std::ranges::find(prepared, &program) == prepared.end()) {
        SetView(program);
        prepared.push_back(&program);
    }
    program.Set(Uniform::toWorld, draw.toWorld);
    if (features & Surface::Lit)
        SetLighting(program, draw);
    SetMaterial(program, draw, features);
    DrawTriangles(draw, uploads);
}

void GlSurfaces::SetView(const GlProgram& program) const {
    // This goes from the world to clip space, as toWorld is sent separately for each mesh; the
    // shadow map instead sends both multiplied together under the same name.
    program.Set(Uniform::toClip, view->worldToClip);
    program.Set(Uniform::camera, view->cameraToWorld);
    program.Set(Uniform::ambient, std::array{Vector4(view->ambientAbove, 0), Vector4(view->ambientBelow, 0)});
    program.Set(Uniform::toSun, view->toSun);
    program.Set(Uniform::fog, Vector4(view->fogColor, view->fogDensity));
    program.Set(Uniform::toShadow, view->worldToShadow);
    // The size of one texel as a share of the map, guarded against a size of 0. With 2048 texels
    // and a shadow width of 40, a texel spans about 0.02, which gives a lift of about 0.025 for
    // soft shadows and 0.016 for hard ones.
    const float texel = 1.0f / static_cast<float>(std::max(quality->shadowMapSize, 1));
    // A surface looks at the map from a little above itself; a wider filter needs more room.
    const float lift = view->shadowWidth * texel * (quality->softShadows ? 1.3f : 0.8f);
    program.Set(Uniform::shadow, Vector4(view->shadowStrength, texel, lift, 0));
}

void GlSurfaces::SetLighting(const GlProgram& program, const MeshDraw& draw) const {
    // Nudged, so that an object flattened by its scale still has normals.
    const glm::mat3 linear = glm::mat3(draw.toWorld) + glm::mat3(1e-7f);
    // The inverse transpose keeps normals at right angles to the surface under an uneven scale,
    // where the plain matrix would tilt them.
    program.Set(Uniform::normalToWorld, glm::inverseTranspose(linear));
    // Sent as black when the sun does not reach the mesh, since the program may still hold the
    // colour from an earlier draw.
    program.Set(Uniform::sunColor, draw.sunlit ? view->sunColor : Vector3());
    if (draw.lampCount == 0)
        return;
    // Each lamp takes two vectors, so lamp 1 fills entries 2 and 3. The lamp count must not exceed
    // MostLamps, or the writes would run past the array.
    std::array<Vector4, MeshDraw::MostLamps * 2> lamps{};
    for (int i = 0; i < draw.lampCount; ++i) {
        lamps[i * 2] = {draw.lamps[i]->position, draw.lamps[i]->fade};
        lamps[i * 2 + 1] = {draw.lamps[i]->color, 0};
    }
    program.Set(Uniform::lamps, lamps);
}

void GlSurfaces::SetMaterial(const GlProgram& program, const MeshDraw& draw, unsigned features) {
    const Material& material = *draw.material;
    const bool isTiled = material.tileSize > 0;
    // A tile size turns the tiling into repeats per unit of length: a tiling of 1 with tiles of 2
    // gives 0.5.
    const Vector2 repeats = isTiled ? material.tiling / material.tileSize : material.tiling;
    const float covers = material.blend == Material::Blend::Additive ? 0 : 1;
    program.Set(Uniform::baseColor, draw.color);
    // Made linear before the glow multiplies it, because scaling a gamma-coded colour would not
    // scale its light evenly.
    program.Set(Uniform::emission, Vector3(ToLinear(material.emission)) * material.glow);
    program.Set(Uniform::finish, Vector4(material.gloss, material.metal, material.rim, covers));
    // The shade is divided by the height, so a shade of 0.5 on an object 2 high gives 0.25 per
    // unit. The lower limit keeps a flat object from dividing by zero.
    program.Set(Uniform::foot,
                Vector3(draw.bounds.max.y, material.shade / std::max(draw.bounds.Size().y, 0.01f), isTiled));
    program.Set(Uniform::mapping, Vector4(repeats, material.offset));

    if (features & Surface::Cut) {
        // Dividing by the diagonal of the mesh's own bounds fits the pattern to its size: a
        // diagonal of 3 gives a frequency of 3, and one of 18 gives 0.5.
        const float across = std::max(glm::length(draw.mesh->GetBounds().Size()), 1e-4f);
        program.Set(Uniform::cut,
                    Vector4(material.alphaClip, std::max(material.dissolve, 0.0f), DissolveFrequency / across, 0));
        program.Set(Uniform::cutColor, Vector3(ToLinear(material.dissolveColor)));
    }
    if (features & Surface::Textured)
        uploads.Bind(*material.texture, Fits(draw) ? GlUploads::Wrap::Clamp : GlUploads::Wrap::Repeat);
}

const GlProgram& GlSurfaces::Variant(unsigned features) {
    // Without the mask, surplus bits would compile a second copy of the same program under another
    // key. With four features the mask is 15, so 31 becomes 15.
    return variants.Get(features & ((1u << SurfaceShader.features.size()) - 1));
}

bool GlSurfaces::Fits(const MeshDraw& draw) {
    const Material& material = *draw.material;
    // Tiling, shifting or coordinates outside the unit square would need the texture to wrap, so
    // any of them rules out clamping.
    return material.tileSize <= 0 && material.tiling == Vector2(1) && material.offset == Vector2() &&
           draw.mesh->HasUnitUvs();
}

}
