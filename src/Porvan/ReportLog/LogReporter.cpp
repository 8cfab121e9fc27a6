/*
 * Collects the engine's log lines for use in a report. The listener reshapes each message and
 * stores it with the time and the frame number from the last Tick, and GetLog joins the stored
 * lines into one text.
 */
#include "Porvan/ReportLog/LogReporter.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/WallClock.h"
#include "Engine/Reflection/Enum.h"

namespace Porvan::ReportLog {

using Engine::LogType;

std::string LogMessage::ToString() const {
    const std::string line =
        fmt::format("[{}][{}] {} - {}", timestamp.Format(), frameNumber, Engine::EnumName(logType), logString);
    // Only exceptions print their trace.
    return logType == LogType::Exception ? line + " - " + stackTrace : line;
}

LogReporter::LogReporter(const Engine::Time& time, const Engine::IWallClock& clock)
    : time(time), clock(clock), listener([this](const Engine::LogMessage& message) {
          std::string text(message.text);
          // For an error with context "Door" and text "stuck", the stored text is "Door: stuck"
          // and the trace is empty.
          std::string context(message.context);
          // Other lines show no trace, and would lose the object that they are about.
          if (message.type != LogType::Exception && !context.empty())
              text = std::exchange(context, {}) + ": " + text;
          ApplicationOnlogMessageReceivedThreaded(std::move(text), std::move(context), message.type);
      }) {}

void LogReporter::Tick() {
    // Messages carry this number until the next Tick.
    frameNumber = static_cast<int>(time.FrameCount());
}

std::string LogReporter::GetLog() const {
    std::string text;
    // Walks a copy, so logging is not blocked while the lines are formatted.
    for (const LogMessage& message : cycleLog.ToList())
        text += message.ToString() + '\n';
    return text;
}

void LogReporter::ApplicationOnlogMessageReceivedThreaded(std::string condition, std::string stacktrace, LogType type) {
    cycleLog.Add({std::move(condition), type, std::move(stacktrace), frameNumber, clock.LocalNow()});
}

}
