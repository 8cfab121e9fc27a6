/*
 * Writes events and crash reports into one table, where each kind is numbered and trimmed by
 * itself. The public calls turn their data into JSON text and pass it to Record, which writes on
 * the worker thread while the caller goes on. A write that fails with an engine error is dropped
 * and not reported to the game. Crash keys gather in memory and go out with each crash report.
 */
#include "Platform/Services/LocalAnalytics.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/WallClock.h"

#include <nlohmann/json.hpp>

namespace Platform {

namespace {

// Losing the last events to a power cut is better than a sync for every tap.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS records (
        kind TEXT, number INTEGER, time TEXT, name TEXT, details TEXT, PRIMARY KEY (kind, number)) WITHOUT ROWID;
)";

std::string ToText(const nlohmann::json& json) {
    // Broken UTF-8 in a name or value is replaced, as dump would otherwise throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}

LocalAnalytics::LocalAnalytics(Engine::Scheduler& scheduler, const DatabaseFolder& folder,
                               const Engine::IWallClock& clock)
    : database(scheduler, folder, "analytics", Schema), clock(clock) {}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<Engine::AnalyticsParameter>& parameters) {
    auto details = nlohmann::json::object();
    // A name that is given twice keeps its last value.
    for (const Engine::AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { details[parameter.name] = value; }, parameter.value);
    Record("event", MostEvents, std::string(name), ToText(details));
}

void LocalAnalytics::SetCrashKey(std::string_view name, std::string_view value) {
    crashKeys[std::string(name)] = value;
}

void LocalAnalytics::ReportException(const std::exception& exception) {
    Record("crash", MostCrashes, exception.what(), ToText(crashKeys));
}

Engine::Task<> LocalAnalytics::Record(std::string kind, int most, std::string name, std::string details) {
    try {
        // The time is taken here and not when the worker gets to the record. The texts are copied
        // into the work, which outlasts this call.
        co_await database.Use([=, time = clock.UtcNow().Format()](Connection& sql) {
            // The max of no rows is null, so the first record of a kind gets the number 1.
            sql.Run("INSERT INTO records SELECT ?1, coalesce(max(number), 0) + 1, ?2, ?3, ?4 FROM records "
                    "WHERE kind = ?1",
                    {kind, time, name, details});
            // With 5000 to keep and 5001 as the newest number, number 1 goes. A trim that failed
            // is made up for by the next.
            sql.Run("DELETE FROM records WHERE kind = ?1 "
                    "AND number <= (SELECT max(number) FROM records WHERE kind = ?1) - ?2",
                    {kind, most});
        });
        isFailing = false;
    } catch (const Engine::Error& error) {
        // The exchange gives the former value, so a run of failures warns once, until a success
        // clears the flag.
        if (!std::exchange(isFailing, true))
            Engine::Log::Warning("Analytics are being dropped: {}", error.what());
    }
}

}
