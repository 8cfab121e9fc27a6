/*
 * Reads the system clock as DateTime ticks, and derives local time by adding the time zone's
 * offset to UTC.
 */
#include "Engine/Core/WallClock.h"

#include <chrono>
#include <ctime>

namespace Engine {

DateTime SystemWallClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime().AddTicks(DateTime::UnixEpochTicks + sinceEpoch.count());
}

DateTime SystemWallClock::LocalNow() const {
    const DateTime utc = UtcNow();
    const std::time_t seconds = (utc.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    std::tm local{};
    // The offset is in seconds east of UTC and includes summer time. If the conversion fails, UTC
    // stands in.
    return localtime_r(&seconds, &local) ? utc.AddTicks(local.tm_gmtoff * DateTime::TicksPerSecond) : utc;
}

}
