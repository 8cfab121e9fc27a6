#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class FileStore;
struct Folders;
class Graphics;
class Mesh;
class Random;
class Texture;
class UIImage;
}

namespace OstrelGames {

/// Bakes how far the vertices of morphed meshes lie from those of a base mesh into a texture: a row of blocks for each
/// mesh, a block for each vertex. What does not fit is left out.
class DisplacementTextureEncoder final : public Engine::Component {
public:
    /// How many meshes, and vertices of each, fit.
    static constexpr int N = 64;
    /// The side of a block, in pixels.
    static constexpr int cell = 4;
    static constexpr int textureWidth = N * cell;

    static void Describe(Engine::Type<DisplacementTextureEncoder>& type);
    void Construct(const Engine::Graphics& drawing, Engine::FileStore& fileStore, const Engine::Folders& gameFolders,
                   Engine::Random& numbers);

    /// Makes a new texture, saves it and shows it.
    void Bake();
    /// Logs what each vertex decodes to.
    void CheckTexture();
    /// Paints a test gradient over the texture, shows it and saves it.
    void ColorLerpTexture();

    /// These two throw when the mesh has fewer vertices than the base.
    void MakeLine(int index, const Engine::Mesh& mesh);
    void CheckLine(int index, const Engine::Mesh& mesh) const;
    /// Under a random name in the content folder's "RenderOutput".
    void SaveTexture(const Engine::Texture& texture);

    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
    static float Remap2(float from, float fromMin, float fromMax, float toMin, float toMax) {
        return Remap(from, fromMin, fromMax, toMin, toMax);
    }

private:
    /// Scaled, so that the texture holds those within [-2, 2].
    std::vector<Engine::Vector3> Displacements(const Engine::Mesh& mesh) const;

    Engine::Handle<Engine::Mesh> baseMesh;
    /// With their vertices in the base's order.
    std::vector<Engine::Handle<Engine::Mesh>> morphedMeshList;
    Engine::Handle<Engine::UIImage> RawImage;
    Engine::Handle<Engine::Texture> texture2D;

    const Engine::Graphics* graphics = nullptr;
    Engine::FileStore* files = nullptr;
    const Engine::Folders* folders = nullptr;
    Engine::Random* random = nullptr;
};

}
