#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Core/Log.h"

#include <fstream>
#include <optional>

namespace Engine {
struct Folders;
class IWallClock;
}

namespace Porvan {

/// Writes what the main thread logs to "log.txt" in the player's folder, and keeps the run before as "log_last.txt".
/// No shipped installer binds it.
class LogWriter final : public Engine::IDisposable {
public:
    /// A failure is logged, and nothing is written.
    LogWriter(const Engine::Folders& folders, const Engine::IWallClock& clock);

    void Log(std::string_view condition, std::string_view stacktrace, Engine::LogType type);
    void Dispose() override;

private:
    void OpenFile();

    const Engine::IWallClock& clock;
    std::string logPath;
    std::string log2Path;
    std::ofstream logFile;
    std::optional<Engine::LogListener> listener;
};

}
