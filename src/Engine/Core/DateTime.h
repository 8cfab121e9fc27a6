#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A date and time of the years 1 to 9999, in ticks of 100 ns since the start of year 1. It carries no zone.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t UnixEpochTicks = TicksPerDay * 719'162;
    static constexpr std::int64_t MaxTicks = TicksPerDay * 3'652'059 - 1;

    DateTime() = default;
    /// Throws when there is no such day.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Nothing when out of range.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    /// Reads a decimal tick count; nothing when it is no number or out of range.
    static std::optional<DateTime> ParseTicks(std::string_view text);

    std::int64_t Ticks() const { return ticks; }
    /// The midnight at which its day began.
    DateTime Date() const;

    /// These stop at the ends of the range.
    DateTime AddTicks(std::int64_t count) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(days * 86'400.0); }

    /// Whole days, rounded towards zero; negative when `earlier` is in fact later.
    int DaysSince(DateTime earlier) const { return static_cast<int>((ticks - earlier.ticks) / TicksPerDay); }
    double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond; }

    /// A run of y, M, d, H, m or s stands for that field, padded with zeros to the run's length.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

}
