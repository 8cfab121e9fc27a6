#pragma once

#include "Engine/Graphics/Primitive.h"
#include "Engine/Graphics/Renderer.h"

namespace Engine {

/// Draws a model.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Mesh* SharedMesh() override { return mesh.Get(); }
    void SetMesh(const Handle<Mesh>& shared) { mesh = shared; }

private:
    Handle<Mesh> mesh;
};

/// Draws a built-in shape, whose mesh is made once, when it is first needed.
class PrimitiveRenderer : public MeshRenderer, public Primitive {
public:
    void Construct(RenderWorld& renderWorld, PrimitiveLibrary& primitives);
    /// Refuses points that make no shape.
    void OnLoaded() const;

    Mesh* SharedMesh() override;

protected:
    explicit PrimitiveRenderer(PrimitiveKind shape);

private:
    PrimitiveLibrary* library = nullptr;
};

/// Data names each kind as a component: "Box", "Cylinder" and so on.
template <PrimitiveKind Kind>
class PrimitiveOf final : public PrimitiveRenderer {
public:
    PrimitiveOf() : PrimitiveRenderer(Kind) {}

    static void Describe(Type<PrimitiveOf>& type);
};

}
