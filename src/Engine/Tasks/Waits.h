#pragma once

#include <cstdint>
#include <functional>
#include <variant>

namespace Engine {

class Time;

struct NextFrame {};

/// Scaled seconds; at least one frame.
struct WaitSeconds {
    float seconds = 0;
};

/// Seconds that ignore the time scale; at least one frame.
struct WaitRealSeconds {
    float seconds = 0;
};

/// Asked at once, and then once a frame.
struct WaitUntil {
    std::function<bool()> predicate;
};

using WaitCondition = std::variant<NextFrame, WaitSeconds, WaitRealSeconds, WaitUntil>;

/// A condition together with the moment from which it counts.
class Wait {
public:
    Wait() = default;
    Wait(WaitCondition condition, const Time& time);

    /// Whether there is no need to suspend at all.
    bool IsOverAtOnce() const;
    /// Never true in the frame in which the wait began.
    bool IsOver(const Time& time) const;

private:
    WaitCondition condition;
    std::int64_t frame = 0;
    double start = 0;
    double realStart = 0;
};

}
