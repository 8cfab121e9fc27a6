/*
 * Opens a fresh log file and appends to it whatever the constructing thread logs, until Dispose.
 */
#include "Porvan/ReportLog/LogWriter.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/WallClock.h"
#include "Engine/Files/Folders.h"
#include "Engine/Reflection/Enum.h"

#include <filesystem>
#include <thread>

namespace Porvan {

LogWriter::LogWriter(const Engine::Folders& folders, const Engine::IWallClock& clock)
    : clock(clock), logPath(folders.player + "/log.txt"), log2Path(folders.player + "/log_last.txt") {
    if (!Engine::Guarded(nullptr, [this] { OpenFile(); }))
        return;
    // The thread that constructs the writer counts as the main one. Messages from others are
    // dropped, so the listener never uses the stream from two threads.
    listener.emplace([this, mainThread = std::this_thread::get_id()](const Engine::LogMessage& message) {
        if (std::this_thread::get_id() == mainThread)
            Log(message.text, message.context, message.type);
    });
}

void LogWriter::OpenFile() {
    // The rename replaces an older log_last.txt, so at most two runs are kept.
    if (std::filesystem::exists(logPath))
        std::filesystem::rename(logPath, log2Path);
    logFile.open(logPath, std::ios::app);
    // Flushed before the check, since a failed write may show only when the buffer is emptied.
    logFile << "Log file created at: " << clock.LocalNow().Format() << '\n' << std::flush;
    if (!logFile)
        throw Engine::Error("cannot write {}", logPath);
}

void LogWriter::Log(std::string_view condition, std::string_view stacktrace, Engine::LogType type) {
    logFile << fmt::format("[{}] {} :: {}\n", clock.LocalNow().Format("HH:mm:ss"), Engine::EnumName(type), condition);
    if (!stacktrace.empty())
        logFile << stacktrace << '\n';
    // The lines before a crash matter most.
    logFile.flush();
}

void LogWriter::Dispose() {
    // The listener goes first, so that no message reaches a closed file.
    listener.reset();
    logFile.close();
}

}
