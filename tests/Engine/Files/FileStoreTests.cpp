/*
 * Checks that stored files survive faults, keep the order of calls and are set aside when damaged,
 * and that preferences built on them save themselves. Most tests use a disk in memory that can
 * fail, crash, fill up or restart; one uses a real temporary folder for permissions and file
 * names. Asynchronous work moves on when Settle drives the scheduler.
 */
#include "Engine/Core/Time.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Files/Folders.h"
#include "Engine/Files/Preferences.h"
#include "Engine/Tasks/Scheduler.h"
#include "support/MemoryFileSystem.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using Testing::MemoryFileSystem;

struct FileStoreTest : testing::Test {
    // Flushes the scheduler and then advances time by 0.1 seconds, three times over, so that work
    // which starts further work or waits briefly gets its turn.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            scheduler.Flush();
            time.Advance(0.1f);
            scheduler.Step();
        }
    }

    Preferences OpenPreferences() { return {files, scheduler, Folders{.config = "/config"}}; }

    // The order of these members matters: the store refers to the disk and the scheduler, so it
    // must be destroyed before them.
    MemoryFileSystem disk;
    Time time;
    Scheduler scheduler{time};
    FileStore files{disk, scheduler};
};

using PreferencesTest = FileStoreTest;

TEST_F(FileStoreTest, AFaultAtAnyStepLeavesTheOldOrTheNewBytesAndSuccessIsDurable) {
    for (const auto fault : {&MemoryFileSystem::FailAfter, &MemoryFileSystem::CrashAfter}) {
        for (const auto names : {MemoryFileSystem::Names::Synced, MemoryFileSystem::Names::Latest}) {
            bool failed = true;
            // Moves the fault one step later in each round until the write finishes before
            // reaching it, so every step of a write gets its turn to fail.
            for (int step = 0; failed; ++step) {
                disk.Put("/player/save", "old");
                (disk.*fault)(step);
                const Task<> write = files.WriteAsync("/player/save", "newer");
                Settle();
                failed = write.IsFailed();
                ASSERT_EQ(failed, disk.FaultHappened());
                disk.Restart(names);
                // A failed write may leave either text, as the fault can strike after the
                // replacement. After success both choices read "newer".
                EXPECT_THAT(files.Read("/player/save"), AnyOf(failed ? "old" : "newer", "newer")) << step;
            }
        }
    }
}

TEST_F(FileStoreTest, AFullDiskKeepsTheOldFileAndNoLeftover) {
    files.Write("/player/save", "old");
    disk.SetCondition(MemoryFileSystem::Condition::Full);
    EXPECT_THROW(files.Write("/player/save", "new"), Error);
    EXPECT_EQ(files.Read("/player/save"), "old");
    EXPECT_THAT(disk.List("/player"), ElementsAre("save"));
}

TEST_F(FileStoreTest, CallsOnOnePathKeepTheirOrderBehindASlowWorker) {
    const auto queueWrite = [&](FileStore& store, std::string bytes) {
        // Keeps a worker busy for 10 milliseconds so that the write queued next is probably still
        // waiting when the following call arrives.
        scheduler.Background([] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
        store.WriteAsync("/player/save", std::move(bytes));
    };
    queueWrite(files, "1");
    EXPECT_EQ(files.Read("/player/save"), "1");
    queueWrite(files, "2");
    files.Write("/player/save", "3");
    const auto read = files.ReadAsync("/player/save");
    queueWrite(files, "4");
    files.Remove("/player/save");
    Settle();
    // The read was queued between writing "3" and "4", so it must see "3" even though the file is
    // gone by now.
    EXPECT_EQ(read.Result(), "3");
    EXPECT_EQ(files.Read("/player/save"), std::nullopt);
    {
        FileStore leaving(disk, scheduler);
        queueWrite(leaving, "5");
    }
    // No Settle runs here, so the store must finish its pending write while it is being destroyed.
    EXPECT_EQ(disk.Peek("/player/save"), "5");
}

TEST_F(FileStoreTest, OnTheRealDiskSecretsAreOwnerOnlyAndDamagedFilesPileUp) {
    namespace fs = std::filesystem;
    const Testing::TemporaryFolder folder;
    DiskFileSystem real;
    FileStore store(real, scheduler);
    const std::string keys = folder.path + "/a/keys";
    // The length is given because the leading zero byte would otherwise end the string at once.
    const std::string bytes("\0\xff\n", 3);
    for (int i = 0; i < 2; ++i) {
        store.Write(keys + "/key", bytes, FileStore::Access::OwnerOnly);
        EXPECT_EQ(store.Read(store.SetAside(keys + "/key").value()), bytes);
    }
    // The second damaged file takes a numbered name and does not replace the first.
    EXPECT_THAT(real.List(keys), ElementsAre("key.damaged", "key.damaged2"));
    EXPECT_EQ(fs::status(keys).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(keys + "/key.damaged").permissions(), fs::perms(0600));
    EXPECT_THROW(store.Write(keys + "/key.damaged/below", ""), Error);
    EXPECT_THROW(store.Read(keys), Error);
}

TEST_F(PreferencesTest, ChangesReachTheDiskByThemselvesAndOnExit) {
    {
        Preferences preferences = OpenPreferences();
        preferences.SetInt("FPS", 120);
        preferences.SetString("KEY", "x");
        Settle();
        // Read through a second instance while the first is still open, so the value must have
        // been saved without help from the destructor.
        EXPECT_EQ(OpenPreferences().GetInt("FPS"), 120);

        // Breaks the automatic save, which leaves the closing of this block to write the changes
        // again.
        disk.FailAfter(1);
        preferences.SetFloat("MUSIC_LEVEL", 0.1f);
        preferences.DeleteKey("KEY");
        Settle();
        ASSERT_TRUE(disk.FaultHappened());
    }
    disk.Restart();
    const Preferences reopened = OpenPreferences();
    EXPECT_EQ(reopened.GetFloat("MUSIC_LEVEL"), 0.1f);
    EXPECT_FALSE(reopened.HasKey("KEY"));
}

TEST_F(PreferencesTest, DamageReadsAsDefaults) {
    for (const char* text : {R"({"FPS": "x"})", R"({"FPS": 99999999999})", R"({"FPS": [1e300]})", R"({"FPS": 3)"}) {
        disk.Put("/config/preferences.json", text);
        EXPECT_EQ(OpenPreferences().GetInt("FPS", 60), 60) << text;
    }
    // The first three texts are valid JSON with unusable values and stay in place; only the last,
    // which is cut short, is moved aside.
    EXPECT_THAT(disk.List("/config"), ElementsAre("preferences.json.damaged"));
}

}
}
