/*
 * Ends waits by frame count, scaled time or unscaled time, all counted from the values noted when
 * the wait was made; a predicate can also end one before any frame has passed.
 */
#include "Engine/Tasks/Waits.h"

#include "Engine/Core/Time.h"

namespace Engine {

namespace {

// Frame times are floats: without this, sixty frames of 1/60 s could fall short of a second.
constexpr double Tolerance = 1e-5;

}

Wait::Wait(WaitCondition condition, const Time& time)
    : condition(std::move(condition)), frame(time.FrameCount()), start(time.Now()), realStart(time.UnscaledNow()) {}

bool Wait::IsOverAtOnce() const {
    const auto* until = std::get_if<WaitUntil>(&condition);
    return until && until->predicate();
}

bool Wait::IsOver(const Time& time) const {
    if (time.FrameCount() == frame)
        return false;
    // The negated less-than means that a length of NaN ends the wait instead of holding it for
    // ever.
    if (const auto* scaled = std::get_if<WaitSeconds>(&condition))
        return !(time.Now() - start + Tolerance < scaled->seconds);
    if (const auto* real = std::get_if<WaitRealSeconds>(&condition))
        return !(time.UnscaledNow() - realStart + Tolerance < real->seconds);
    return std::holds_alternative<NextFrame>(condition) || IsOverAtOnce();
}

}
