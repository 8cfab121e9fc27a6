/*
 * Checks the two receivers of the engine's log calls: a reporter that keeps recent messages in
 * memory and a writer that puts them into a file. Each test creates its receiver before it logs,
 * then compares the text that was kept.
 */
#include "Engine/Core/Error.h"
#include "Engine/Core/Time.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Porvan/ReportLog/LogReporter.h"
#include "Porvan/ReportLog/LogWriter.h"
#include "support/FakeWallClock.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

#include <thread>

namespace {

using namespace Engine;
using namespace testing;
using Porvan::LogWriter;
using Porvan::ReportLog::LogReporter;

struct Drawer final : Object {
    std::string DebugName() const override { return "Desk/Drawer"; }
};

struct LogTest : Test {
    Testing::TestWorld world;
};

TEST_F(LogTest, ALineHasTheLocalTimeAndTheFrameOfTheLastTick) {
    LogReporter reporter(world.Resolve<Time>(), world.Clock());
    EXPECT_EQ(reporter.GetLog(), "");

    world.Step(7);
    reporter.Tick();
    // This moves on to frame 8 without a Tick of the reporter, so the lines below still carry
    // frame 7.
    world.Step();
    // Joining at once puts this line before the next one, which keeps the expected order fixed.
    std::jthread([] { Log::Warning("Ключ"); }).join();
    Log::Error(Drawer(), "stuck");
    const Drawer drawer;
    Log::Exception(Error("broken"), &drawer);

    EXPECT_EQ(reporter.GetLog(), "[2024-03-14 12:00:00][7] Warning - Ключ\n"
                                 "[2024-03-14 12:00:00][7] Error - Desk/Drawer: stuck\n"
                                 "[2024-03-14 12:00:00][7] Exception - broken - Desk/Drawer\n");
    world.TakeErrors();
}

TEST_F(LogTest, TheOldestMessageMakesRoomAndReadingRemovesNone) {
    const LogReporter reporter(world.Resolve<Time>(), world.Clock());
    // There is room for 350 messages, so number 351 pushes out number 1 and the log starts at 2.
    for (int i = 1; i <= 351; ++i)
        Log::Info("{}", i);

    const std::string log = reporter.GetLog();
    EXPECT_EQ(std::ranges::count(log, '\n'), 350);
    EXPECT_THAT(log, AllOf(StartsWith("[2024-03-14 12:00:00][0] Log - 2\n"), EndsWith(" - 351\n")));
    EXPECT_EQ(reporter.GetLog(), log);
}

TEST_F(LogTest, TheWriterKeepsTheMainThreadOfTheLastTwoRuns) {
    const Testing::TemporaryFolder folder;
    const Drawer drawer;
    for (const char* run : {"first", "second", "third"}) {
        // Each new writer moves the former log.txt to log_last.txt, so after three runs the first
        // is gone. Neither the line from another thread nor the one after Dispose may appear.
        LogWriter writer({.player = folder.path}, world.Clock());
        Log::Write(LogType::Warning, run, &drawer);
        std::jthread([] { Log::Info("elsewhere"); }).join();
        writer.Dispose();
        Log::Info("too late");
    }
    EXPECT_EQ(DiskFileSystem().Read(folder.path + "/log.txt"),
              "Log file created at: 2024-03-14 12:00:00\n[12:00:00] Warning :: third\nDesk/Drawer\n");
    EXPECT_THAT(DiskFileSystem().Read(folder.path + "/log_last.txt"), HasSubstr("second"));

    // The folder does not exist, and the writer logs an error instead of throwing.
    const LogWriter homeless({.player = folder.path + "/missing"}, world.Clock());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("missing/log.txt")));
}

}
