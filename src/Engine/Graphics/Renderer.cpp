/*
 * Works out which mesh and materials a renderer is drawn with. `MaterialOf` looks a material up
 * without copying, `Materials` turns the results into copies of the renderer's own, and from then
 * on the lookup finds those copies first. Primitive renderers obtain their mesh when `SharedMesh`
 * first finds none.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/RenderWorld.h"

namespace Engine {

void Renderer::OnEnable() {
    world->renderers.Add(*this);
}

void Renderer::OnDisable() {
    world->renderers.Remove(*this);
}

Bounds Renderer::WorldBounds() {
    const Mesh* mesh = SharedMesh();
    return mesh ? mesh->GetBounds().Transformed(ToWorld()) : Bounds();
}

std::span<const std::shared_ptr<Material>> Renderer::Materials() {
    const Mesh* mesh = SharedMesh();
    const std::size_t count = std::max<std::size_t>(mesh ? mesh->Parts().size() : 0, 1);
    // Copies are made in order of part, so `MaterialOf` finds no copy yet for the next index and
    // returns the shared material. If the mesh gains parts later, just the missing copies are
    // added.
    while (copies.size() < count) {
        auto copy = std::make_shared<Material>(MaterialOf(copies.size()));
        copy->color = copy->color * color;
        copies.push_back(std::move(copy));
        // Whitened after the last copy, so that each one gets the tint once and drawing does not
        // apply it again.
        if (copies.size() == count)
            color = Color::White();
    }
    return copies;
}

void Renderer::SetMaterial(const Handle<Material>& shared) {
    material = shared;
    materials.clear();
    // It may be one of the copies, and held by nothing else.
    for (const std::shared_ptr<Material>& copy : copies) {
        if (material == copy.get())
            material = copy;
    }
    // A tint multiplied into the copies goes with them; `color` is not restored.
    copies.clear();
}

// The first that exists wins: own copy, the entry for this part, the one for all parts, the mesh's
// own, the default.
const Material& Renderer::MaterialOf(std::size_t part) {
    if (part < copies.size())
        return *copies[part];
    if (part < materials.size() && materials[part])
        return *materials[part];
    if (material)
        return *material;
    const Mesh* mesh = SharedMesh();
    if (mesh && part < mesh->Parts().size() && mesh->Parts()[part].material)
        return *mesh->Parts()[part].material;
    return DefaultMaterial();
}

const Material& Renderer::DefaultMaterial() const {
    static const Material plain;
    return plain;
}

PrimitiveRenderer::PrimitiveRenderer(PrimitiveKind shape) {
    kind = shape;
    castShadows = shape != PrimitiveKind::Plane;
}

void PrimitiveRenderer::Construct(RenderWorld& renderWorld, PrimitiveLibrary& primitives) {
    Renderer::Construct(renderWorld);
    library = &primitives;
}

void PrimitiveRenderer::OnLoaded() const {
    // Reports unusable points at loading instead of when the mesh is first needed.
    Check();
}

Mesh* PrimitiveRenderer::SharedMesh() {
    // While a mesh is set, changed shape fields do not build a new one.
    if (!MeshRenderer::SharedMesh())
        SetMesh(library ? library->MeshOf(*this) : BuildMesh());
    return MeshRenderer::SharedMesh();
}

}
