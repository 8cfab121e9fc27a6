/*
 * Checks where log calls go with and without an analytics backend. Backend turns each call it
 * receives into one line of text, so a single ordered list shows what arrived. While the
 * BackendConnection lives, events and exceptions reach it; once it is gone, they are found in the
 * world's own log instead.
 */
#include "Engine/Services/IAnalytics.h"
#include "OstrelScript/ZLog.h"
#include "support/TestWorld.h"

namespace OstrelScript {
namespace {

using testing::ElementsAre;

struct Backend final : Engine::IAnalytics {
    void LogEvent(std::string_view name, const std::vector<Engine::AnalyticsParameter>& parameters) override {
        // Parameters are appended to this same entry, giving text such as "tap name=Door".
        std::string& line = calls.emplace_back(name);
        for (const auto& parameter : parameters)
            std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                       parameter.value);
    }
    void SetCrashKey(std::string_view name, std::string_view value) override {
        calls.push_back(fmt::format("key {}={}", name, value));
    }
    void ReportException(const std::exception& exception) override { calls.emplace_back(exception.what()); }

    std::vector<std::string> calls;
};

TEST(ZLogTest, TheBackendHearsOnlyWhileItIsConnected) {
    Testing::TestWorld world;
    Backend backend;
    {
        // The inner block ends the connection while backend itself lives on, so its list can still
        // be examined.
        const ZLog::BackendConnection connection(backend);
        ZLog::LogException(std::runtime_error("reported"));
        // A finished level sends a general event and one named after the level. Times are rounded
        // with halves going to the even number: 62.5 becomes 62 and 63.5 becomes 64.
        ZLog::LogLevelFinish(3, "Kitchen", 62.5f);
        ZLog::LogLevelFinish(4, "Hall", 63.5f);
        ZLog::LogCurrencyEvent(5, "hint", true, false);
        ZLog::SetLevel(2);
    }
    ZLog::LogException(std::runtime_error("logged"));
    ZLog::LogEvent("tap", "name", "Door");
    ZLog::SetScene("Menu");
    ZLog::Log(LogSys::SaveManager, "Load");

    EXPECT_THAT(backend.calls,
                ElementsAre("reported", "level_finished level=3 time=62", "level_finish_Kitchen level=3 time=62",
                            "level_finished level=4 time=64", "level_finish_Hall level=4 time=64",
                            "currency_spent item=hint value=5 currency=coins", "key level=2", "level_up level=2"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(testing::HasSubstr("logged")));
    EXPECT_TRUE(world.HasLogged("tap name=Door"));
    EXPECT_TRUE(world.HasLogged("SaveManager:: Load"));
}

}
}
