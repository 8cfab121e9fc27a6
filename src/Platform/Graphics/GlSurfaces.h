#pragma once

#include "Engine/Graphics/Frame.h"
#include "Platform/Graphics/GlPipelines.h"
#include "Platform/Graphics/GlProgram.h"
#include "Platform/Graphics/GlUploads.h"

namespace Platform {

/// Draws meshes, each with the cheapest variant of the surface shader that shows it right.
class GlSurfaces {
public:
    GlSurfaces(GlUploads& uploads, GlPipelines& pipelines) : uploads(uploads), pipelines(pipelines) {}

    /// Both must last for the draws that follow.
    void Begin(const Engine::View& newView, const Engine::QualityLevel& newQuality);
    void Draw(const Engine::MeshDraw& draw);

    /// Bits that the shader does not have are left out.
    const GlProgram& Variant(unsigned features);
    std::size_t ProgramCount() const { return variants.Count(); }

private:
    /// Whether its texture is drawn once, edge to edge, so that its border can be clamped.
    static bool Fits(const Engine::MeshDraw& draw);
    unsigned FeaturesOf(const Engine::MeshDraw& draw) const;
    void SetView(const GlProgram& program) const;
    void SetLighting(const GlProgram& program, const Engine::MeshDraw& draw) const;
    void SetMaterial(const GlProgram& program, const Engine::MeshDraw& draw, unsigned features);

    GlUploads& uploads;
    GlPipelines& pipelines;
    GlVariants variants{SurfaceShader};
    const Engine::View* view = nullptr;
    const Engine::QualityLevel* quality = nullptr;
    /// The variants that know this view.
    std::vector<const GlProgram*> prepared;
};

}
