/*
 * Tests the local versions of the online services: the backend tree, uploads, analytics, and the
 * player account with its saved games. Calls return tasks that finish only while the world is
 * stepped, so the tests await each answer and read failures as text. The link sets how calls are
 * delayed, failed or left unanswered. The databases lie in a folder that outlives the world, so a
 * test can restart the world or open a second connection to see what was really stored.
 */
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Services/IAnalytics.h"
#include "Platform/Services/LocalAnalytics.h"
#include "Platform/Services/LocalBackend.h"
#include "Platform/Services/LocalGamesService.h"
#include "Platform/Services/ServiceLink.h"
#include "support/FakeWallClock.h"
#include "support/MemoryFileSystem.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace Platform {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// A world whose databases are real files, which a second run or connection can open.
struct OnlineServiceTest : testing::Test {
    OnlineServiceTest() { Restart(); }

    void Restart() {
        // The old world goes first, so that its databases are closed before the new one opens the
        // same files.
        world.reset();
        world.emplace(Testing::TestWorld::Options{
            .installPlatform = [this](Container& scope) { scope.BindValue(DatabaseFolder{folder.path}); }});
    }

    template <class T>
    T Await(const Task<T>& task) {
        // Holds every service to the rule that a call does not answer before the next step. It
        // also lets a test show that a delayed task is still waiting at the moment it is awaited.
        EXPECT_FALSE(task.IsDone()) << "answered inside the call";
        EXPECT_TRUE(world->StepUntil([&] { return task.IsDone(); }));
        // A failed task throws its error here, which is what FailureOf relies on.
        return task.Result();
    }

    template <class T>
    std::string FailureOf(const Task<T>& task) {
        try {
            Await(task);
        } catch (const Error& error) {
            return error.what();
        }
        return "no failure";
    }

    IBackend& Backend() { return world->Resolve<IBackend>(); }
    IGamesService& Games() { return world->Resolve<IGamesService>(); }
    ServiceLink& Link() { return world->Resolve<ServiceLink>(); }
    // Gives the root of the part of the tree that the user may reach; the second key is the user's
    // identifier, which other tests take from it.
    BackendPath SignIn() { return {{"reports", Await(Backend().SignInAnonymously()).id}}; }
    Connection Outside(std::string_view name) { return {{folder.path}, name, ""}; }
    SavedGame Open(ConflictResolution resolution = ConflictResolution::MostRecentlySaved) {
        return Await(Games().OpenSavedGame("save", resolution));
    }

    Testing::TemporaryFolder folder;
    std::optional<Testing::TestWorld> world;
};

TEST_F(OnlineServiceTest, TheLinkIsSlowFailingOrSilentByTheLongestMatch) {
    // The empty name applies to every call, and a longer matching name overrides it. The games
    // sign-in therefore fails, the dependency check takes two seconds and the backend sign-in does
    // not answer.
    Link().Set("", {.fails = true});
    Link().Set("Backend", {.delay = 2});
    Link().Set("Backend.SignIn", {.silent = true});
    EXPECT_FALSE(Await(Games().SignIn()));
    EXPECT_EQ(FailureOf(world->Resolve<IOnlineServices>().Initialize("production")), "NetworkError");

    const auto check = Backend().CheckDependencies();
    const auto signIn = Backend().SignInAnonymously();
    world->StepSeconds(1.9f);
    // After 1.9 of the 2 seconds the check must still be open, as Await expects, and finish in the
    // steps that follow.
    Await(check);
    world->StepSeconds(3);
    // The call made earlier is still waiting, and is answered once the link recovers, without
    // being made again.
    Link().Set("Backend.SignIn", {});
    EXPECT_NE(Await(signIn).id, "");
}

TEST_F(OnlineServiceTest, TheTreeNestsReplacesAndOutlastsTheRunWithItsUser) {
    const BackendPath root = SignIn();
    const std::string first = Backend().NewPushKey();
    // Push keys sort in the order they were made. The second is written first, yet comes last
    // among the children below.
    const std::string second = Backend().NewPushKey();
    // The time is above 2^53, so it would lose its last digit if it passed through a double.
    Await(Backend().SetJson(root / second, R"({"status": "new", "time": 638460072000000001})"));
    // Replaces one leaf and leaves the time beside it alone. The apostrophe would break a
    // statement that pasted the value into its SQL.
    Await(Backend().SetJson(root / second / "status", R"("it's mine")"));
    Await(Backend().SetJson(root / first / "chat" / "a", "1"));
    // Writing an object replaces the whole subtree, so "chat" disappears; writing null then
    // removes the single key "gone".
    Await(Backend().SetJson(root / first, R"({"gone": 1, "kept": 2})"));
    Await(Backend().SetJson(root / first / "gone", "null"));

    Restart();
    EXPECT_EQ(SignIn().keys, root.keys);
    const DataSnapshot all = Await(Backend().Get(root));
    ASSERT_EQ(all.children.size(), 2);
    EXPECT_EQ(all.children[0].json, R"({"kept":2})");
    EXPECT_EQ(all.children[1].json, R"({"status":"it's mine","time":638460072000000001})");
    EXPECT_EQ(Await(Backend().Get(root / first / "kept")).json, "2");
}

TEST_F(OnlineServiceTest, AUserReachesOnlyTheirOwnAndNoKeyHoldsAPath) {
    // Before the sign-in there is no user, so an empty identifier must not count as a match.
    EXPECT_EQ(FailureOf(Backend().Get({{"reports", ""}})), "PermissionDenied");
    const BackendPath root = SignIn();
    // The first two paths are well formed but lie outside the user's own part. The others hold a
    // key that is empty, is ".." or contains a slash, and are refused as paths.
    const std::pair<BackendPath, std::string> cases[] = {{{{"reports"}}, "PermissionDenied"},
                                                         {{{"reports", "other", "a"}}, "PermissionDenied"},
                                                         {{{"..", root.keys[1], "a"}}, "InvalidPath"},
                                                         {root / "../other", "InvalidPath"},
                                                         {root / "", "InvalidPath"}};
    for (const auto& [path, failure] : cases) {
        EXPECT_EQ(FailureOf(Backend().SetJson(path, "1")), failure);
        EXPECT_EQ(FailureOf(Backend().Get(path)), failure);
        EXPECT_EQ(FailureOf(Backend().Upload(path, "x", "text/plain", {})), failure);
    }
    // The second text is valid JSON nested 99,999 deep, which must be refused as well and not
    // exhaust the stack.
    for (const std::string& json : {std::string("{"), std::string(99'999, '[') + std::string(99'999, ']')})
        EXPECT_EQ(FailureOf(Backend().SetJson(root, json)), "InvalidJson");
}

TEST_F(OnlineServiceTest, AListenerHearsEachChangeAndErrorOnceAlsoFromOutside) {
    const BackendPath root = SignIn();
    std::vector<std::string> heard;
    Subscription listening = Backend().Listen(
        root, [&](const DataSnapshot& value) { heard.push_back(value.json); },
        [&](const std::string& error) { heard.push_back(error); });
    // Writes a row past the service, as another program would, then waits three polling intervals
    // so that the listener has had time to notice.
    const auto insert = [&](const std::string& key, const char* json) {
        Outside("backend").Run("INSERT INTO nodes VALUES (?, ?)", {"reports/" + root.keys[1] + key, json});
        world->StepSeconds(3 * LocalBackend::PollSeconds);
    };
    // The first value, null for the empty tree, has to be delivered before the write, or the two
    // would not be heard apart.
    world->Step(5);
    Await(Backend().SetJson(root / "a", "1"));
    world->Step(5);
    EXPECT_THAT(heard, ElementsAre("null", R"({"a":1})"));

    heard.clear();
    // This path belongs to a user whose identifier merely starts with the same characters, so the
    // listener must stay silent.
    insert("2/b", "5");
    // A stored value that is not valid JSON reaches the listener as a string and does not stop it.
    insert("/b", "{oops");
    Link().Set("Backend.Listen", {.fails = true});
    // Several polls fail during this wait, but the error is heard once, and the new value not at
    // all.
    insert("/c", "3");
    listening.Reset();
    Link().Set("Backend.Listen", {});
    // The link works again, so only the ended subscription can keep this change from being heard.
    insert("/d", "4");
    EXPECT_THAT(heard, ElementsAre(R"({"a":1,"b":"{oops"})", "NetworkError"));
}

TEST_F(OnlineServiceTest, AnUploadIsAFileWithItsContentType) {
    const std::string user = SignIn().keys[1];
    std::vector<float> progress;
    Await(
        Backend().Upload({{"images", user, "a.png"}}, "pixels", "image/png", [&](float p) { progress.push_back(p); }));
    EXPECT_THAT(progress, ElementsAre(0, 1));
    EXPECT_EQ(world->Disk().Peek(world->Resolve<Folders>().services + "/storage/images/" + user + "/a.png"), "pixels");
    EXPECT_EQ(Outside("backend").Run("SELECT contentType FROM uploads").at(0)[0].text, "image/png");
}

TEST_F(OnlineServiceTest, AnalyticsKeepTheLatestRecordsAndReplaceADamagedFile) {
    // These bytes are no database. They are in place before the analytics are first resolved,
    // which then have to move the file aside and start a new one.
    DiskFileSystem().Write(folder.path + "/analytics.sqlite", std::string(4096, 'x'), IFileSystem::Access::Shared);
    IAnalytics& analytics = world->Resolve<IAnalytics>();
    analytics.LogEvent("level_finished", {{"level", 3}, {"name", "Study"}});
    analytics.SetCrashKey("scene", "Boot");
    // Two crashes too many push out crash 0 and crash 1, so the oldest one left is crash 2. The
    // crash key set before is attached to it.
    for (int i = 0; i < LocalAnalytics::MostCrashes + 2; ++i)
        analytics.ReportException(Error("crash {}", i));
    // Ending the world makes sure that everything logged has been written before the file is
    // opened from outside.
    world.reset();

    const auto rows = Outside("analytics").Run("SELECT name || details FROM records ORDER BY kind, number");
    ASSERT_EQ(rows.size(), LocalAnalytics::MostCrashes + 1);
    EXPECT_EQ(rows.front()[0].text, R"(crash 2{"scene":"Boot"})");
    EXPECT_EQ(rows.back()[0].text, R"(level_finished{"level":3,"name":"Study"})");
    EXPECT_TRUE(std::filesystem::exists(folder.path + "/analytics.sqlite.damaged"));
}

TEST_F(OnlineServiceTest, TheAccountNeedsASignInAndOutlastsTheRun) {
    EXPECT_EQ(FailureOf(Games().ReportProgress("day7", 100)), "NotSignedIn");
    ASSERT_TRUE(Await(Games().SignIn()));
    Await(Games().ReportProgress("day7", 100));
    // A lower report must not take back what was reached; the achievement is still complete after
    // the restart.
    Await(Games().ReportProgress("day7", 10));
    // Opening a game that was never saved gives an empty one, not a failure.
    EXPECT_EQ(Await(Games().Read(Open())), "");
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // Neither that byte nor ff may be altered in storage.
    const std::string bytes("a\0\xff", 3);
    Await(Games().Commit(Open(), bytes, "Saved today"));

    Restart();
    ASSERT_TRUE(Await(Games().SignIn()));
    EXPECT_TRUE(Await(Games().LoadAchievements()).at(0).IsCompleted());
    EXPECT_EQ(Open().description, "Saved today");
    EXPECT_EQ(Await(Games().Read(Open())), bytes);
    Await(Games().Delete(Open()));
    EXPECT_EQ(Await(Games().Read(Open())), "");
}

TEST_F(OnlineServiceTest, TwoCommitsOverOneVersionAreSettledAsAsked) {
    ASSERT_TRUE(Await(Games().SignIn()));
    Await(Games().Commit(Open(), "first", ""));
    for (const auto& [resolution, kept] : {std::pair(ConflictResolution::LongestPlayTime, "long"),
                                           std::pair(ConflictResolution::MostRecentlySaved, "late")}) {
        // Both commits below start from this one version, so the second meets a version it has not
        // seen. The conflict is settled at the next opening: "long" has 60 more play time, "late"
        // was saved last.
        const SavedGame base = Open();
        SavedGame played = base;
        played.playTime += 60;
        Await(Games().Commit(played, "long", ""));
        Await(Games().Commit(base, "late", ""));
        EXPECT_EQ(Await(Games().Read(Open(resolution))), kept);
        // The version opened before the commits has been replaced, so reading through it fails.
        EXPECT_EQ(FailureOf(Games().Read(base)), "Outdated");
    }
}

}
}
