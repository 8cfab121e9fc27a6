#pragma once

#include "Engine/Graphics/Frame.h"
#include "Platform/Graphics/GlProgram.h"
#include "Platform/Graphics/GlUploads.h"

namespace Platform {

/// Draws meshes, each with the cheapest variant of the surface shader that shows it right.
class GlSurfaces {
public:
    explicit GlSurfaces(GlUploads& uploads) : uploads(uploads) {}

    /// Both must last for the draws that follow.
    void Begin(const Engine::View& newView, const Engine::QualityLevel& newQuality);
    void Draw(const Engine::MeshDraw& draw);

private:
    unsigned FeaturesOf(const Engine::MeshDraw& draw) const;
    void SetView(const GlProgram& program) const;
    void SetLighting(const GlProgram& program, const Engine::MeshDraw& draw) const;
    void SetMaterial(const GlProgram& program, const Engine::MeshDraw& draw, unsigned features);

    GlUploads& uploads;
    GlVariants variants{SurfaceShader};
    const Engine::View* view = nullptr;
    const Engine::QualityLevel* quality = nullptr;
    /// The variants that know this view.
    std::vector<const GlProgram*> prepared;
};

}
