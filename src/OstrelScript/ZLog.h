#pragma once

#include <exception>
#include <string>

namespace Engine {
class IAnalytics;
}

namespace OstrelScript {

enum class LogSys {
    AdMob = 0,
    Backend = 1,
    Init = 3,
    PlayGames = 4,
    Energy = 5,
    Achievement = 6,
    SaveManager = 7,
    UI = 8,
    Stress = 9,
    Encrypt = 10,
    View = 11,
};

/// The one door to analytics and crash reporting. Until the backend is ready it writes to the log only.
namespace ZLog {

/// While one exists the backend is ready. Any thread may make it.
class BackendConnection {
public:
    explicit BackendConnection(Engine::IAnalytics& backend);
    BackendConnection(const BackendConnection&) = delete;
    ~BackendConnection();
};

bool BackendReady();

void Log(LogSys sys, const std::string& message);
/// Goes to crash reporting instead of the log once the backend is ready.
void LogException(const std::exception& exception);

void LogEvent(const std::string& logString);
void LogEvent(const std::string& logString, const std::string& paramName, const std::string& paramValue);
void LogLevelFinish(int levelIndex, const std::string& levelName, float levelTime);
void LogCurrencyEvent(int value, const std::string& itemName, bool isSpend, bool isKeys);

// The keys that crash reports carry.
void SetUserProperty(const std::string& name, const std::string& property);
void SetScene(const std::string& sceneName);
/// Also sends the level-up event.
void SetLevel(int lastFinished);

}
}
