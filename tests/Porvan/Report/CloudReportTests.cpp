/*
 * Runs the report client against a simulated backend whose operations can be made to fail by name,
 * and checks what is stored, uploaded, listed, logged and told to the caller. The fixture builds
 * the client on a log reporter and a backend from one simulated world. A test sets its faults,
 * makes a call, steps the world so that the requests can finish, and then reads the results.
 * Reports are refused until a user is signed in, so a test signs in before it expects a post to
 * succeed.
 */
#include "Engine/Core/Time.h"
#include "Platform/Services/ServiceLink.h"
#include "Porvan/Report/CloudReport.h"
#include "Porvan/ReportLog/LogReporter.h"
#include "support/FakeWallClock.h"
#include "support/MemoryFileSystem.h"
#include "support/TestWorld.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Engine;
using namespace Porvan::Report;
using namespace testing;

struct CloudReportTest : Test {
    void Settle() { world.Step(20); }
    void Fail(const std::string& operations, bool fails = true) {
        world.Resolve<Platform::ServiceLink>().Set(operations, {.fails = fails});
    }

    void SignIn() {
        client.SignIn();
        Settle();
    }

    // Empty means that the client never answered, which differs from an answer of false. The
    // completion callback refers to the local variable, so it has to run within Settle.
    std::optional<bool> Post(ReportHolder report = {"picture", "save", "record"}) {
        std::optional<bool> sent;
        client.PostReport(
            std::move(report), [this](float part) { progress = part; }, [&](bool success) { sent = success; });
        Settle();
        return sent;
    }

    // Built at each call rather than stored, because the fixture exists before anyone has signed
    // in.
    BackendPath Root() { return {{"reports", client.GetUserId()}}; }
    void Write(const BackendPath& path, std::string json) {
        backend.SetJson(path, std::move(json));
        Settle();
    }

    /// The contents of the uploaded files.
    std::vector<std::string> Uploads() {
        std::vector<std::string> contents;
        // The order of the areas is the order of the result, so a picture comes before a log.
        for (const char* area : {"images", "log", "save", "replay"}) {
            const std::string folder = fmt::format("/data/services/storage/{}/{}", area, client.GetUserId());
            for (const std::string& name : world.Disk().List(folder))
                contents.push_back(world.Disk().Read(folder + '/' + name));
        }
        return contents;
    }

    // The world comes first because the members below are resolved from it, and the log comes
    // before the client that takes it. They are destroyed in the reverse order.
    Testing::TestWorld world;
    IBackend& backend = world.Resolve<IBackend>();
    Porvan::ReportLog::LogReporter log{world.Resolve<Time>(), world.Clock()};
    CloudReport client{log, backend, world.Clock()};
    float progress = -1;
};

TEST_F(CloudReportTest, AFailedSignInIsTriedAgainAndAPendingOneIsNotDoubled) {
    int logins = 0;
    int updates = 0;
    const Subscription login = client.OnLogin.Subscribe([&] { ++logins; });
    const Subscription update = client.UpdateReportList.Subscribe([&](const ReportList&) { ++updates; });

    Fail("Backend.SignIn");
    SignIn();
    EXPECT_EQ(Post(), false);
    client.PostChatMessage("key", "Hello");
    // The failed sign-in accounts for the first three lines, the refused report and the refused
    // chat message for one each of the last two.
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("SignInAnonymouslyAsync  isCanceled. False, isFaulted. True", "NetworkError",
                            "User signed in failed", "User not signed in", "User not signed in"));

    Fail("Backend.SignIn", false);
    // No step runs between this call and the next, so the second one meets a sign-in that is still
    // pending. One login in total shows that it started no other.
    client.SignIn();
    SignIn();
    EXPECT_EQ(Post(), true);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(updates, 1);

    // With a user already signed in, OnLogin is raised within the call, before any step.
    client.SignIn();
    EXPECT_EQ(logins, 2);
}

TEST_F(CloudReportTest, AReportWithoutSaveHasTwoUploadsAndNoChatUntilThePlayerWrites) {
    SignIn();
    ReportHolder report("picture", std::nullopt, std::nullopt);
    report.status = "new";
    // A double near this value can only hold multiples of 128, so the final 1 survives only if the
    // ticks stay an integer all the way through the JSON.
    report.report.timestamp = 638'460'072'000'000'001;
    EXPECT_EQ(Post(report), true);
    EXPECT_EQ(progress, 1);
    EXPECT_THAT(Uploads(), ElementsAre("picture", HasSubstr("User signed in successfully")));

    const ReportHolder listed = client.Reports().at(0);
    EXPECT_EQ(listed.report.screenshot, listed.GetReportId() + ".png");
    EXPECT_EQ(listed.report.timestamp, report.report.timestamp);
    EXPECT_EQ(listed.status, "new");
    EXPECT_THAT(listed.GetChat(), IsEmpty());

    client.PostChatMessage(listed.GetReportId(), "Hello");
    const Task<DataSnapshot> stored = backend.Get(Root() / listed.GetReportId());
    Settle();
    const auto json = nlohmann::json::parse(stored.Result().json);
    EXPECT_EQ(json["status"], "user");
    // The message carries the local time, and an exact match after Settle relies on stepping the
    // world leaving this clock where it was.
    EXPECT_EQ(json["chat"].front(), (nlohmann::json{{"text", "Hello"},
                                                    {"command", ""},
                                                    {"image", ""},
                                                    {"user", true},
                                                    {"timestamp", world.Clock().LocalNow().Ticks()}}));
}

TEST_F(CloudReportTest, EveryFailedWriteIsLoggedAndOnlyTheRecordOrTheScreenshotFailsAReport) {
    struct Case {
        const char* operation;
        const char* logged;
        bool sent;
        std::size_t records;
        std::size_t uploads;
    };
    SignIn();
    // A full report makes four uploads. If the record cannot be written, none of them happens; if
    // one upload fails, the record and the other three files remain, and only the screenshot turns
    // the answer to false.
    for (const Case& one :
         {Case{"Backend.Set", "PostReport", false, 0, 0},
          Case{"Backend.Upload.images", "Screenshot upload", false, 1, 3},
          Case{"Backend.Upload.log", "Log upload", true, 1, 3}, Case{"Backend.Upload.save", "Save upload", true, 1, 3},
          Case{"Backend.Upload.replay", "Replay upload", true, 1, 3}}) {
        SCOPED_TRACE(one.operation);
        // Reports pile up from case to case, so the growth is compared and not the total.
        const std::size_t records = client.Reports().size();
        const std::size_t uploads = Uploads().size();
        Fail(one.operation);
        EXPECT_EQ(Post(), one.sent);
        Fail(one.operation, false);
        EXPECT_THAT(world.TakeErrors(), ElementsAre(fmt::format("{} encountered an error: NetworkError", one.logged)));
        EXPECT_EQ(client.Reports().size() - records, one.records);
        EXPECT_EQ(Uploads().size() - uploads, one.uploads);
    }

    Fail("Backend.Set");
    client.PostChatMessage(client.Reports().at(0).GetReportId(), "Hello");
    Settle();
    EXPECT_THAT(world.TakeErrors(), AllOf(SizeIs(2), Each(StartsWith("PostChatMessage encountered an error"))));
}

TEST_F(CloudReportTest, AnUnreadableReportIsSkippedAndAnEmptyTreeKeepsTheList) {
    SignIn();
    // Report a has an unknown member and is still read, b has text where a number belongs, and c
    // is no object at all. The bad ones cost one error each and leave a and d in their order.
    Write(Root(), R"({ "a": { "report": { "header": "First" }, "later": 1 }, "b": { "report": { "coins": "many" } },
                       "c": "nonsense", "d": { "report": { "header": "Last" } } })");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(StartsWith("Report b "), StartsWith("Report c ")));
    Write(Root(), "null");

    ASSERT_THAT(client.Reports(), SizeIs(2));
    EXPECT_EQ(client.Reports()[0].report.header, "First");
    EXPECT_EQ(client.Reports()[1].GetReportId(), "d");
}

TEST_F(CloudReportTest, FailedReadsAreLoggedAndTheListenerRecovers) {
    Fail("Backend.Get");
    Fail("Backend.Listen");
    SignIn();
    // The list is a temporary destroyed at the end of this statement, before Settle, so a read
    // still under way has to complete without it.
    CloudReportList(backend, Root()).ReadReports();
    Settle();
    EXPECT_THAT(world.TakeErrors(), ElementsAre("NetworkError", "GetReportReference encountered an error: NetworkError",
                                                "ReadReports encountered an error: NetworkError"));
    // Backend.Get goes on failing, so the posted report reaches the list through the listener,
    // without another sign-in.
    Fail("Backend.Listen", false);
    Post();
    EXPECT_THAT(client.Reports(), SizeIs(1));
}

TEST(ReportRecords, TheChatIsInTimeOrderAndADateOutOfRangeIsEmpty) {
    ReportHolder report;
    // Sorted by time the order is d, c, a, b. The ticks -1 and MaxTicks + 1 lie just outside the
    // range of dates and give empty text, while 0 is still the valid first day of year 1.
    report.chat = {{"a", {.timestamp = DateTime(2024, 3, 4, 5, 6, 7).Ticks()}},
                   {"b", {.timestamp = DateTime::MaxTicks + 1}},
                   {"c", {.timestamp = 0}},
                   {"d", {.timestamp = -1}}};
    std::vector<std::string> dates;
    for (const ReportMessage& message : report.GetChat())
        dates.push_back(message.Date());
    EXPECT_THAT(dates, ElementsAre("", "0001-1-1 00:00:00", "2024-3-4 05:06:07", ""));
}

}
