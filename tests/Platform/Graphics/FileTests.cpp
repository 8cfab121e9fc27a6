/*
 * Checks that models and pictures stored as content come out as meshes, textures and pixels, and
 * that damaged ones end in an error naming the file. The model tests share one small glTF text and
 * a fixture that stores the buffer and picture it refers to; they load the text whole or with one
 * fault put in. The image tests encode their own pictures and read them back, whole or cut short.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Graphics/Mesh.h"
#include "Platform/Graphics/ImageCodec.h"
#include "support/TestWorld.h"

namespace Platform {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Three corners of 12 bytes fill bytes 0 to 35 of the buffer and the indices start at 36. The
// outer node moves and the inner one scales, so the loader has to combine both.
constexpr std::string_view Model = R"({ "asset": { "version": "2.0" }, "scenes": [{ "nodes": [0] }],
    "nodes": [{ "translation": [10, 0, 0], "children": [1] }, { "mesh": 0, "scale": [1, 2, 1] }],
    "meshes": [{ "primitives": [{ "attributes": { "POSITION": 0 }, "indices": 1, "material": 0 }] }],
    "materials": [{ "pbrMetallicRoughness": { "baseColorFactor": [0.214, 1, 1, 1], "baseColorTexture": { "index": 0 } } }],
    "textures": [{ "source": 0 }], "images": [{ "uri": "../paint.png" }],
    "accessors": [{ "bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3" },
                  { "bufferView": 0, "byteOffset": 36, "componentType": 5121, "count": 3, "type": "SCALAR" }],
    "bufferViews": [{ "buffer": 0, "byteLength": 40 }], "buffers": [{ "uri": "flag.bin", "byteLength": 40 }] })";

struct ModelFiles : testing::Test {
    ModelFiles() {
        const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        // The index count is 3, so the 9 is read only when a fault shifts the offset by one.
        const std::string indices{0, 1, 2, 9};
        world.AddContent("models/flag.bin",
                         std::string(reinterpret_cast<const char*>(corners), sizeof corners) + indices);
        world.AddContent("paint.png", ImageCodec().EncodePng(Image(4, 2)));
    }

    Mesh& Load(std::string_view text) {
        world.AddContent("models/flag.gltf", std::string(text));
        return world.Resolve<Assets>().Load<Mesh>("models/flag.gltf");
    }

    Testing::TestWorld world;
};

TEST_F(ModelFiles, BecomeOneLeftHandedMeshWithTheirMaterials) {
    const Mesh& mesh = Load(Model);
    // Scaled and moved, the corners span x 10 to 11 and y 0 to 2; the change of handedness then
    // negates x.
    EXPECT_EQ(mesh.GetBounds(), (Bounds{{-11, 0, 0}, {-10, 2, 0}}));
    const auto corner = [&](int which) { return mesh.Vertices()[mesh.Indices()[which]]; };
    EXPECT_EQ(corner(0).normal, Forward);
    // With x negated but the corner order kept, this z would be -2, so the winding has to be
    // reversed as well.
    EXPECT_GT(glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position).z, 0);
    // The factor in the file is linear, and 0.214 is about 0.5 in sRGB.
    EXPECT_NEAR(mesh.Parts()[0].material->color.r, 0.5f, 0.01f);
    EXPECT_EQ(mesh.Parts()[0].material->texture->Width(), 4);
}

TEST_F(ModelFiles, ThatAreDamagedAreErrorsThatNameThem) {
    // Four corners need 48 of the 40 bytes, offset 37 reads the indices 1, 2, 9, and child 0 makes
    // the first node its own child.
    const std::array<std::string_view, 3> faults[] = {
        {R"("asset")", "asset", "not a glTF model"},
        {R"(5126, "count": 3)", R"(5126, "count": 4)", "beyond its buffer"},
        {R"("byteOffset": 36)", R"("byteOffset": 37)", "vertex 9 of 3"},
        {R"("children": [1])", R"("children": [0])", "occurs twice"},
        {R"("material": 0)", R"("material": 7)", "out of range"},
        {"flag.bin", "lost.bin", "lost.bin"},
        {"../paint.png", "flag.bin", "not a PNG"},
    };
    for (const auto& [from, to, complaint] : faults) {
        std::string text(Model);
        text.replace(text.find(from), from.size(), to);
        EXPECT_THAT([&] { Load(text); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr("models/flag.gltf"), HasSubstr(complaint))));
    }
}

TEST(ImageFiles, ComeBackAsTheyWereWritten) {
    for (const PixelFormat format : {PixelFormat::Rgba8, PixelFormat::Rgb16}) {
        Image image(3, 2, format);
        image.Fill({0.2f, 0.4f, 0.6f, 1});
        image.SetPixel(2, 0, {0.9f, 0, 7, 1});
        const Image back = ImageCodec().Decode(ImageCodec().EncodePng(image));
        EXPECT_EQ(back.GetPixel(0, 1), (Color{0.2f, 0.4f, 0.6f, 1}));
        // 0.9 * 255 is 229.5 and rounds up to 230, while the 7 is clamped to 1.
        EXPECT_EQ(back.GetPixel(2, 0), (Color{230 / 255.0f, 0, 1, 1}));
    }
}

TEST(ImageFiles, ThatAreDamagedAreErrorsThatNameThem) {
    Testing::TestWorld world;
    // Fifty bytes reach past the PNG signature and header, which take 33, so the size is known but
    // the picture is incomplete.
    for (const std::string& bytes : {std::string(), ImageCodec().EncodePng(Image(9, 9)).substr(0, 50)}) {
        world.AddContent("torn.png", bytes);
        EXPECT_THAT([&] { world.Resolve<Assets>().Load<Texture>("torn.png"); },
                    ThrowsMessage<std::exception>(HasSubstr("torn.png")));
    }
}

}
}
