#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class RenderWorld;

/// Draws a mesh with one material for each of its parts.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);
    void Construct(RenderWorld& renderWorld) { world = &renderWorld; }

    /// Null when there is nothing to draw.
    virtual Mesh* SharedMesh() = 0;
    /// From the space of the mesh.
    virtual Matrix4 ToWorld() const { return GetTransform().LocalToWorld(); }
    Bounds WorldBounds();

    /// This renderer's own copy of its first material, made on first use and safe to change.
    Material& GetMaterial() { return *Materials().front(); }
    /// Its own copies for all parts; at least one.
    std::span<const std::shared_ptr<Material>> Materials();
    /// Shares another material for all parts and lets go of the copies.
    void SetMaterial(const Handle<Material>& shared);
    /// What a part is drawn with, without making a copy.
    const Material& MaterialOf(std::size_t part);

    /// Multiplies the material's colour. It passes into the copies when they are made, and is white from then on.
    Color color = Color::White();
    bool castShadows = true;
    bool receiveShadows = true;

protected:
    /// For a part that neither the data nor the model gave a material.
    virtual const Material& DefaultMaterial() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderWorld* world = nullptr;
    Handle<Material> material;
    /// By part; where it has none, `material` holds.
    std::vector<Handle<Material>> materials;
    std::vector<std::shared_ptr<Material>> copies;
};

}
