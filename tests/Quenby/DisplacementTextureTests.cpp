/*
 * Bakes the offsets between a base mesh and two morphed ones into a texture and reads single
 * pixels back. The fixture feeds in tiny text meshes through its own ".mesh" loader, builds a
 * scene with the encoder and its image, and bakes once before each test. Tests then look at the
 * image, the saved file and the logged messages, all of which already hold the results of that
 * first bake.
 */
#include "Engine/Graphics/Mesh.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "Quenby/Figures/DisplacementTextureEncoder.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/MemoryFileSystem.h"

namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;
using OstrelGames::DisplacementTextureEncoder;

/// A ".mesh" file is a count of vertices, then the one position that they all have.
std::shared_ptr<Asset> ReadMesh(std::string_view bytes, const std::string&, Assets&) {
    std::size_t count = 0;
    Vector3 position;
    std::istringstream(std::string(bytes)) >> count >> position.x >> position.y >> position.z;
    return std::make_shared<Mesh>(Geometry{.vertices = std::vector(count, MeshVertex{position})});
}

class DisplacementTexture : public Test {
protected:
    DisplacementTexture() {
        // 70 vertices are six more than a row holds: 256 pixels / 4 per cell = 64 cells.
        game.AddContent("base.mesh", "70 0 0 0");
        game.AddContent("near.mesh", "70 0.025 -0.025 0");
        game.AddContent("far.mesh", "70 0 0 -0.1");
        game.Load(R"([ { "name": "Encoder", "components": [ { "$type": "Canvas" }, { "$type": "Image", "$id": "image" },
            { "$type": "DisplacementTextureEncoder", "RawImage": { "$ref": "image" },
              "baseMesh": { "$asset": "base.mesh" },
              "morphedMeshList": [ { "$asset": "near.mesh" }, { "$asset": "far.mesh" } ] } ] } ])");
        Encoder().Bake();
    }

    DisplacementTextureEncoder& Encoder() { return game.Get<DisplacementTextureEncoder>("Encoder"); }

    Vector3 PixelAt(int x, int y) {
        const Color color = game.Get<UIImage>("Encoder").Sprite()->Pixels().GetPixel(x, y);
        return {color.r, color.g, color.b};
    }

    // The loader is registered as the game is built, before the constructor's body loads a scene
    // that refers to ".mesh" files.
    Game game{{}, {.registerTypes = [](TypeRegistry& types) { types.AddFileLoader(".mesh", &ReadMesh); }}};
};

TEST_F(DisplacementTexture, HoldsARowForEachMeshAndLeavesOutTheVerticesThatDoNotFit) {
    // The colours fit 0.5 + 10 * (base - morphed): 0.025 in x gives 0.25 and -0.025 in y gives
    // 0.75. For the far mesh z would come to 1.5, more than a channel holds, and reads 1.
    EXPECT_THAT((std::array{PixelAt(0, 0), PixelAt(255, 3)}), Each(IsAt(0.25f, 0.75f, 0.5f)));
    EXPECT_THAT((std::array{PixelAt(0, 4), PixelAt(255, 7)}), Each(IsAt(0.5f, 0.5f, 1)));
    EXPECT_THAT(PixelAt(0, 8), IsAt(0, 0, 0));

    const std::string folder = game.Resolve<Folders>().content + "/RenderOutput";
    EXPECT_THAT(game.Disk().List(folder), ElementsAre(MatchesRegex(".*R_[0-9]+\\.png")));
    EXPECT_THAT(game.Messages(),
                IsSupersetOf<Matcher<std::string>>({"Baking textureSize: 256, cellSize: 4, vertexCount: 70", "MAX: 1",
                                                    "MAX: 4", EndsWith("Kb was saved as: " + folder)}));

    Encoder().CheckTexture();
    // One message for each cell: 2 meshes * 64 cells. The last is read at the middle of its cell,
    // x = 63 * 4 + 2 = 254 and y = 4 + 2 = 6.
    EXPECT_THAT(game.Messages(), Contains(StartsWith("Pixel@")).Times(128));
    EXPECT_THAT(game.Messages().back(), AllOf(StartsWith("Pixel@(254,6)"), EndsWith("err: 2")));
}

TEST_F(DisplacementTexture, RefusesAMeshWithTooFewVertices) {
    EXPECT_THROW(Encoder().MakeLine(2, Mesh()), Error);
}

TEST_F(DisplacementTexture, TheGradientGrowsRedDownwardsAndGreenToTheRight) {
    Encoder().ColorLerpTexture();
    // Green is x / 256 and red is (256 - y) / 256, as y counts from the bottom: 64 / 256 = 0.25
    // and 128 / 256 = 0.5.
    EXPECT_THAT(PixelAt(64, 128), IsAt(0.5f, 0.25f, 0));
    EXPECT_THAT(PixelAt(0, 255), IsAt(1.0f / 256, 0, 0));
}

}
