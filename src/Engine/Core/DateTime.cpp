/*
 * Does calendar arithmetic on a single tick count. The shifting methods go through `AddTicks`,
 * which holds the result between 0 and `MaxTicks`; the other code relies on that range, since it
 * takes days and times of day by plain division and remainder. Calendar fields are worked out only
 * on construction and in `Format`.
 */
#include "Engine/Core/DateTime.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace Engine {

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = std::chrono::year(year) / month / day;
    if (year < 1 || year > 9999 || !date.ok())
        throw Error("There is no day {}-{}-{}", year, month, day);
    // Days before 1970 count as negative here, and the epoch offset brings them back to zero or
    // more. The time of day is added afterwards, so hour 24 gives the next midnight.
    ticks = UnixEpochTicks + std::chrono::sys_days(date).time_since_epoch().count() * TicksPerDay;
    *this = AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        return std::nullopt;
    return DateTime().AddTicks(ticks);
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Text after the number, as in "12x", is refused too.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return FromTicks(ticks);
}

DateTime DateTime::Date() const {
    return AddTicks(-(ticks % TicksPerDay));
}

DateTime DateTime::AddTicks(std::int64_t count) const {
    DateTime result;
    // Limiting the count rather than the sum keeps the addition from overflowing.
    result.ticks = ticks + std::clamp(count, -ticks, MaxTicks - ticks);
    return result;
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr std::int64_t wholeSeconds = MaxTicks / TicksPerSecond;
    constexpr double limit = static_cast<double>(wholeSeconds) + 1;
    double whole = 0;
    // NaN counts as zero. The limit spans the whole range, so a clamped value still reaches either
    // end, yet its ticks fit in 64 bits.
    const double fraction = std::modf(std::isnan(seconds) ? 0 : std::clamp(seconds, -limit, limit), &whole);
    // Whole seconds are multiplied as integers because a double can't hold every tick count of
    // this size exactly; 1.5 gives 10,000,000 + 5,000,000.
    return AddTicks(static_cast<std::int64_t>(whole) * TicksPerSecond + std::llround(fraction * TicksPerSecond));
}

std::string DateTime::Format(std::string_view pattern) const {
    using namespace std::chrono;
    const year_month_day date{sys_days(days(ticks / TicksPerDay - UnixEpochTicks / TicksPerDay))};
    const std::int64_t second = ticks % TicksPerDay / TicksPerSecond;
    constexpr std::string_view letters = "yMdHms";
    // The order must match `letters`. At 3,725 seconds into the day these are hour 1, minute 2 and
    // second 5.
    const std::int64_t fields[] = {int(date.year()), unsigned(date.month()), unsigned(date.day()),
                                   second / 3600,    second / 60 % 60,       second % 60};

    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        const std::size_t field = letters.find(run.front());
        // The run's length is a minimum width, so "yy" still writes 2024 in full. Other characters
        // are copied as they are.
        text += field == std::string_view::npos ? std::string(run) : fmt::format("{:0{}}", fields[field], run.size());
        pattern.remove_prefix(run.size());
    }
    return text;
}

}
