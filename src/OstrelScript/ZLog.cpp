/*
 * Passes events, exceptions and crash keys to an analytics backend that may come and go while the
 * program runs. The backend sits in one atomic pointer, set and cleared by a connection object.
 * Without one, events and keys are not queued for later, and exceptions go to the log.
 */
#include "OstrelScript/ZLog.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Enum.h"
#include "Engine/Services/IAnalytics.h"

namespace OstrelScript::ZLog {

using Engine::IAnalytics;

namespace {

std::atomic<IAnalytics*> connected = nullptr;

void Send(std::string_view name, const std::vector<Engine::AnalyticsParameter>& parameters) {
    // Reads the pointer once, so that a disconnect between the test and the call cannot turn it
    // into null.
    if (IAnalytics* backend = connected)
        backend->LogEvent(name, parameters);
}

}

BackendConnection::BackendConnection(IAnalytics& backend) {
    connected = &backend;
}

BackendConnection::~BackendConnection() {
    connected = nullptr;
}

bool BackendReady() {
    return connected != nullptr;
}

void Log(LogSys sys, const std::string& message) {
    Engine::Log::Info("{}:: {}", Engine::EnumName(sys), message);
}

void LogException(const std::exception& exception) {
    if (IAnalytics* backend = connected)
        backend->ReportException(exception);
    else
        Engine::Log::Exception(exception);
}

void LogEvent(const std::string& logString) {
    Engine::Log::Info("{}", logString);
    Send(logString, {});
}

void LogEvent(const std::string& logString, const std::string& paramName, const std::string& paramValue) {
    Engine::Log::Info("{} {}={}", logString, paramName, paramValue);
    Send(logString, {{paramName, paramValue}});
}

void LogLevelFinish(int levelIndex, const std::string& levelName, float levelTime) {
    // The time is rounded to a whole number, not cut off: 61.7 is sent as 62.
    const std::vector<Engine::AnalyticsParameter> parameters{{"level", levelIndex},
                                                             {"time", std::int64_t{std::llrint(levelTime)}}};
    // Sends two events with the same parameters, one common to all levels and one for this level:
    // a name of `attic` gives `level_finish_attic`.
    for (const std::string& name : {std::string("level_finished"), "level_finish_" + levelName}) {
        Engine::Log::Info("{}", name);
        Send(name, parameters);
    }
}

void LogCurrencyEvent(int value, const std::string& itemName, bool isSpend, bool isKeys) {
    // The direction lies in the event's name, not in the sign of `value`, which is passed on as it
    // is.
    Send(isSpend ? IAnalytics::SpendCurrencyEvent : IAnalytics::EarnCurrencyEvent,
         {{IAnalytics::ItemNameParameter, itemName},
          {IAnalytics::ValueParameter, value},
          {IAnalytics::CurrencyNameParameter, isKeys ? "keys" : "coins"}});
}

void SetUserProperty(const std::string& name, const std::string& property) {
    if (IAnalytics* backend = connected)
        backend->SetCrashKey(name, property);
}

void SetScene(const std::string& sceneName) {
    SetUserProperty("scene", sceneName);
}

void SetLevel(int lastFinished) {
    SetUserProperty("level", std::to_string(lastFinished));
    Send(IAnalytics::LevelUpEvent, {{IAnalytics::LevelParameter, lastFinished}});
}

}
