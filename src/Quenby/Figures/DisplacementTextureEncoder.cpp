/*
 * Bakes vertex displacements into a texture as colours and can read them back to compare. Bake
 * makes the texture, and MakeLine fills one row of blocks per mesh from what Displacements
 * returns; CheckTexture computes the same displacements again and logs them beside the decoded
 * pixels. Both sides share Magnification and Reach, so encoding and decoding must change together.
 * Checking and painting the gradient work on the current texture2D, so one has to exist first.
 */
#include "Quenby/Figures/DisplacementTextureEncoder.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Files/Folders.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/Values/Text.h"

namespace OstrelGames {

using namespace Engine;

namespace {

// With a Reach of 2, a channel holds offsets up to 2 / 40 = 0.05 mesh units either way.
constexpr float Magnification = 40;
/// A channel spans the displacements from minus this to this.
constexpr float Reach = 2;

}

void DisplacementTextureEncoder::Describe(Type<DisplacementTextureEncoder>& type) {
    type.Field("baseMesh", &DisplacementTextureEncoder::baseMesh)
        .Field("morphedMeshList", &DisplacementTextureEncoder::morphedMeshList)
        .Field("RawImage", &DisplacementTextureEncoder::RawImage)
        .Field("texture2D", &DisplacementTextureEncoder::texture2D)
        .Method("Bake", &DisplacementTextureEncoder::Bake)
        .Method("ColorLerpTexture", &DisplacementTextureEncoder::ColorLerpTexture)
        .Method("CheckTexture", &DisplacementTextureEncoder::CheckTexture);
}

void DisplacementTextureEncoder::Construct(const Graphics& drawing, FileStore& fileStore, const Folders& gameFolders,
                                           Random& numbers) {
    graphics = &drawing;
    files = &fileStore;
    folders = &gameFolders;
    random = &numbers;
}

void DisplacementTextureEncoder::Bake() {
    Log::Info("Baking textureSize: {}, cellSize: {}, vertexCount: {}", textureWidth, cell, baseMesh->Vertices().size());
    texture2D = std::make_shared<Texture>(Image(textureWidth, textureWidth, PixelFormat::Rgb16));
    for (int index = 0; index < std::ssize(morphedMeshList); ++index)
        MakeLine(index, *morphedMeshList[index]);
    SaveTexture(*texture2D);
    RawImage->SetSprite(texture2D);
}

std::vector<Vector3> DisplacementTextureEncoder::Displacements(const Mesh& mesh) const {
    const auto base = baseMesh->Vertices();
    // Extra vertices are ignored, but a missing one would be read past the end below.
    if (mesh.Vertices().size() < base.size())
        throw Error("{} has {} vertices, and the base mesh {}", mesh.DebugName(), mesh.Vertices().size(), base.size());
    std::vector<Vector3> displacements;
    // Points from the morphed vertex to the base, so the morphed position is the base minus value
    // / 40.
    for (std::size_t vertex = 0; vertex < base.size(); ++vertex)
        displacements.push_back(Magnification * (base[vertex].position - mesh.Vertices()[vertex].position));
    return displacements;
}

void DisplacementTextureEncoder::MakeLine(int index, const Mesh& mesh) {
    Image& image = texture2D->Edit();
    // The largest size on one axis, after scaling. A logged value above 2 means that some channel
    // left the range 0 to 1.
    float largest = 0;
    for (int vertex = 0; const Vector3& displacement : Displacements(mesh)) {
        const Vector3 size = glm::abs(displacement);
        largest = std::max({largest, size.x, size.y, size.z});
        // Maps -2 to 0, 0 to 0.5 and 2 to 1; a displacement of 1 becomes (1 + 2) / 4 = 0.75.
        const Vector3 channels = (displacement + Reach) / (2 * Reach);
        // The whole block gets one colour: vertex 2 of mesh 1 fills x 8 to 11 and y 4 to 7.
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x)
                image.SetPixel(cell * vertex + x, cell * index + y, {channels.x, channels.y, channels.z, 1});
        }
        ++vertex;
    }
    Log::Info("MAX: {}", OstrelScript::ToText(largest));
}

void DisplacementTextureEncoder::CheckTexture() {
    for (int index = 0; index < std::ssize(morphedMeshList); ++index)
        CheckLine(index, *morphedMeshList[index]);
}

void DisplacementTextureEncoder::CheckLine(int index, const Mesh& mesh) const {
    using OstrelScript::ToText;
    const Image& image = texture2D->Pixels();
    // Samples inside the block, away from its neighbours: mesh 1 is read at y 6, its vertices at x
    // 2, 6, 10 and so on.
    const int y = cell * index + cell / 2;
    for (int x = cell / 2; const Vector3& expected : Displacements(mesh)) {
        // Vertex 64 would be at x 258, beyond the 256 pixels, so the rest of the mesh has nothing
        // to compare with.
        if (x >= image.Width() || y < 0 || y >= image.Height())
            return;
        const Color color = image.GetPixel(x, y);
        // Undoes the mapping in MakeLine: 0.75 gives 4 * 0.75 - 2 = 1.
        const Vector3 decoded = 2 * Reach * Vector3(color.r, color.g, color.b) - Reach;
        Log::Info("Pixel@({},{}) /{}- {} / = {}, err: {}", x, y, ToText(expected), ToText(decoded),
                  ToText(expected - decoded), ToText(glm::length(expected - decoded)));
        x += cell;
    }
}

void DisplacementTextureEncoder::ColorLerpTexture() {
    Image& image = texture2D->Edit();
    // Turns pixels into a part of the full width, so 128 gives 0.5.
    const auto share = [](int pixels) { return static_cast<float>(pixels) / textureWidth; };
    for (int y = textureWidth; y > 0; --y) {
        for (int x = 0; x < textureWidth; ++x)
            image.SetPixel(x, y, {share(textureWidth - y), share(x), 0, 1});
    }
    RawImage->SetSprite(texture2D);
    SaveTexture(*texture2D);
}

void DisplacementTextureEncoder::SaveTexture(const Texture& texture) {
    const std::string bytes = graphics->EncodePng(texture);
    const std::string folder = folders->content + "/RenderOutput";
    files->Write(fmt::format("{}/R_{}.png", folder, random->Range(0, 100'000)), bytes);
    Log::Info("{}Kb was saved as: {}", bytes.size() / 1024, folder);
}

}
