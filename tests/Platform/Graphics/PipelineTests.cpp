/*
 * Tests the record of pipelines that one run writes so that the next can prepare them before it
 * draws. The first two tests use the record alone: pipelines are noted, saved as lines of text,
 * read by a new record and taken one by one. The last draws the same scene in three worlds that
 * share a record file, and compares their pixels and program counts.
 */
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Graphics.h"
#include "Platform/Graphics/GlPipelines.h"
#include "support/DrawnWorld.h"
#include "support/TemporaryFolder.h"

#include <GLES3/gl3.h>

#include <filesystem>
#include <fstream>

namespace Platform {
namespace {

using namespace Engine;
using enum Pipeline::Shader;
using enum Pipeline::Pass;
using enum Pipeline::Picture;

// A file that cannot be opened gives an empty string, because the iterator of a failed stream
// equals the end.
std::string Contents(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(PipelineRecord, ReadsBackWhatItWroteAndSkipsWhatIsNotAPipeline) {
    const Testing::TemporaryFolder folder;
    // The cache folder does not exist yet, so saving has to create it.
    const std::string path = folder.path + "/cache/pipelines";
    const Pipeline shadow{.shader = Shadow, .pass = Depth};
    const Pipeline wall{.shader = Surface, .features = 0x30c3, .pass = Solid, .picture = Repeated};
    const Pipeline text{.shader = Sheet, .features = 3, .pass = Overlay, .picture = Coverage};
    {
        GlPipelines record(path);
        EXPECT_TRUE(record.Note(shadow));
        EXPECT_TRUE(record.Note(wall));
        // A pipeline already noted in this run is not new, and adds no second line to the file.
        EXPECT_FALSE(record.Note(shadow));
        record.Save();
    }
    EXPECT_EQ(Contents(path), "Shadow 0 Depth None\nSurface 30c3 Solid Repeated\n");

    // Of these lines only the Sheet one is valid. The others lack a field, hold a bad hex digit,
    // have a field too many, name an unknown shader or are not text. The repeated line counts
    // once, which makes three with the two already saved.
    std::ofstream(path, std::ios::app)
        << "Surface 30c3 Solid\nSurface 3g Solid None\nSky 0 Backdrop None extra\n"
        << "Kettle 0 Solid None\nSheet 3 Overlay Coverage\n\xff\xfe\nSheet 3 Overlay Coverage\n";
    {
        GlPipelines record(path);
        EXPECT_EQ(record.ToPrepare(), 3u);
        // What this run draws with first needs no preparing, and comes first in the next record.
        record.Note(text);
        EXPECT_EQ(record.TakeNextToPrepare(), shadow);
        EXPECT_EQ(record.TakeNextToPrepare(), wall);
        EXPECT_EQ(record.TakeNextToPrepare(), std::nullopt);
        record.Note(wall);
        record.Save();
    }
    // The shadow was prepared and never drawn with.
    EXPECT_EQ(Contents(path), "Sheet 3 Overlay Coverage\nSurface 30c3 Solid Repeated\n");

    // The file now lists text and wall. Neither is prepared or drawn with here, yet both stay,
    // behind the newly noted shadow; only a pipeline that was prepared in vain is dropped.
    GlPipelines record(path);
    record.Note(shadow);
    record.EndStart();
    // Once the start has ended nothing more is recorded, so this one is missing from the file
    // below.
    EXPECT_FALSE(record.Note({.shader = Sky, .pass = Backdrop}));
    record.Save();
    EXPECT_EQ(Contents(path), "Shadow 0 Depth None\nSheet 3 Overlay Coverage\nSurface 30c3 Solid Repeated\n");
}

TEST(PipelineRecord, KeepsTheMostRecentAndGivesUpQuietlyWhereItCannotWrite) {
    const Testing::TemporaryFolder folder;
    const std::string path = folder.path + "/pipelines";
    {
        GlPipelines record(path);
        // Ten more than the limit are noted. The cut must not fall at the front, since features 0
        // is still the first to be prepared.
        for (unsigned features = 0; features < GlPipelines::MostKept + 10; ++features)
            record.Note({.features = features});
        record.Save();
    }
    GlPipelines record(path);
    EXPECT_EQ(record.ToPrepare(), GlPipelines::MostKept);
    EXPECT_EQ(record.TakeNextToPrepare(), Pipeline{.features = 0});

    // A folder in the place of the file makes every attempt to write fail.
    std::filesystem::create_directory(folder.path + "/file");
    int warnings = 0;
    const LogListener listener([&](const LogMessage& message) { warnings += message.type == LogType::Warning; });
    GlPipelines unwritable(folder.path + "/file");
    unwritable.Note({.shader = Sky, .pass = Backdrop});
    unwritable.Save();
    // A new pipeline gives the second save something to write; its failure must add no second
    // warning.
    unwritable.Note({.shader = Shadow, .pass = Depth});
    unwritable.Save();
    EXPECT_EQ(warnings, 1);
}

Image WindowPixels(glm::ivec2 size) {
    Image image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Writes four bytes per pixel, so the default format of the image has to hold as many. Rows
    // come in the order of OpenGL, which is harmless while such images are compared only with each
    // other.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    return image;
}

TEST(PipelineRecord, LetsTheNextRunPrepareEveryProgramBeforeItsFirstDrawWithoutChangingAPixel) {
    const Testing::TemporaryFolder folder;
    const std::string path = folder.path + "/pipelines";
    constexpr glm::ivec2 Size{108, 192};
    const auto showroom = [&](Testing::DrawnWorld& world) {
        world.App().Scenes().LoadScene("Showroom");
        world.Object("Sparks").SetActive(false);
        world.Resolve<Graphics>().SetShown(true);
        world.Step();
    };

    Image unprepared;
    std::size_t programs = 0;
    {
        Testing::DrawnWorld first(Size);
        // The path has to be set before the first draw, and the record has to be on disk by the
        // time this world is destroyed, because the next two read it.
        first.window.Device().Remember(path);
        showroom(first);
        unprepared = WindowPixels(Size);
        programs = first.window.Device().ProgramCount();
    }
    ASSERT_GT(programs, 3u);
    {
        // Preparing in the same frame as the first draw.
        Testing::DrawnWorld second(Size);
        second.window.Device().Remember(path);
        showroom(second);
        EXPECT_TRUE(WindowPixels(Size) == unprepared);
    }

    Testing::DrawnWorld third(Size);
    GlDevice& device = third.window.Device();
    device.Remember(path);
    third.Resolve<Graphics>().SetShown(true);
    // No scene is loaded yet, so the programs built here come from the record. The limit of 500
    // frames turns a stall into a failed expectation instead of an endless loop.
    for (int frame = 0; frame < 500 && device.PipelinesToPrepare() > 0; ++frame)
        third.Step();
    EXPECT_EQ(device.PipelinesToPrepare(), 0u);
    EXPECT_EQ(device.ProgramCount(), programs);
    showroom(third);
    // An unchanged count after drawing shows that no draw had to build a program of its own.
    EXPECT_EQ(device.ProgramCount(), programs);
    EXPECT_TRUE(WindowPixels(Size) == unprepared);
}

}
}
