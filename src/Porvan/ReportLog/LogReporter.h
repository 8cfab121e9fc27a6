#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Porvan/ReportLog/CycleLog.h"

#include <atomic>

namespace Engine {
class IWallClock;
class Time;
}

namespace Porvan::ReportLog {

struct LogMessage {
    /// Only an exception's line has the trace.
    std::string ToString() const;

    std::string logString;
    Engine::LogType logType = Engine::LogType::Log;
    /// The engine unwinds no stack: this is the object out of which an exception came.
    std::string stackTrace;
    int frameNumber = 0;
    /// Local.
    Engine::DateTime timestamp;
};

/// Keeps the last messages of the run, from every thread, for problem reports.
class LogReporter final : public Engine::ITickable {
public:
    static constexpr int Capacity = 350;

    LogReporter(const Engine::Time& time, const Engine::IWallClock& clock);

    void Tick() override;
    /// A line for each message, oldest first.
    std::string GetLog() const;

private:
    void ApplicationOnlogMessageReceivedThreaded(std::string condition, std::string stacktrace, Engine::LogType type);

    const Engine::Time& time;
    const Engine::IWallClock& clock;
    CycleLog<LogMessage> cycleLog{Capacity};
    /// A copy of the frame count that other threads may read.
    std::atomic<int> frameNumber = 0;
    /// Last, so that it hears only while the rest stands.
    Engine::LogListener listener;
};

}
