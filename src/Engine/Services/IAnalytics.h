/*
 * Sets the interface for sending events, crash details and exceptions to analytics, with shared
 * constants so that callers spell the common names alike.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

struct AnalyticsParameter {
    std::string name;
    // Fractions have no alternative here and must be made a whole number or a text first.
    std::variant<std::int64_t, std::string> value;

    // The kind of value counts too: the number 5 differs from the text "5".
    bool operator==(const AnalyticsParameter&) const = default;
};

/// The backend's analytics and crash reporting. No call blocks, fails or answers.
class IAnalytics {
public:
    static constexpr const char* LevelUpEvent = "level_up";
    static constexpr const char* EarnCurrencyEvent = "currency_earned";
    static constexpr const char* SpendCurrencyEvent = "currency_spent";
    static constexpr const char* LevelParameter = "level";
    static constexpr const char* ItemNameParameter = "item";
    static constexpr const char* ValueParameter = "value";
    static constexpr const char* CurrencyNameParameter = "currency";

    virtual ~IAnalytics() = default;

    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    /// Goes with every later crash report.
    virtual void SetCrashKey(std::string_view name, std::string_view value) = 0;
    virtual void ReportException(const std::exception& exception) = 0;
};

}
