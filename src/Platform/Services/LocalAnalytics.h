/*
 * Declares the store for analytics that stay on this device.
 */
#pragma once

#include "Engine/Services/IAnalytics.h"
#include "Platform/Services/Database.h"

#include <map>

namespace Engine {
class IWallClock;
}

namespace Platform {

/// Keeps the latest events and crash reports in analytics.sqlite.
class LocalAnalytics final : public Engine::Object, public Engine::IAnalytics {
public:
    // The two limits are applied per kind, so a flood of events cannot push out crash reports.
    static constexpr int MostEvents = 5000;
    static constexpr int MostCrashes = 100;

    LocalAnalytics(Engine::Scheduler& scheduler, const DatabaseFolder& folder, const Engine::IWallClock& clock);

    void LogEvent(std::string_view name, const std::vector<Engine::AnalyticsParameter>& parameters) override;
    void SetCrashKey(std::string_view name, std::string_view value) override;
    void ReportException(const std::exception& exception) override;

private:
    Engine::Task<> Record(std::string kind, int most, std::string name, std::string details);

    Database database;
    const Engine::IWallClock& clock;
    // Kept for the life of the object and written into the details of each crash; setting a key
    // again replaces its value.
    std::map<std::string, std::string> crashKeys;
    // True from a failed write until the next one that succeeds.
    bool isFailing = false;
};

}
