#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Services/IBackend.h"
#include "Porvan/Report/ReportRecords.h"

namespace Porvan::ReportLog {
class LogReporter;
}

namespace Porvan::Report {

/// Gets the part that is sent, in [0, 1].
using OnProgress = std::function<void(float)>;
/// Gets whether it succeeded.
using OnComplete = std::function<void(bool)>;

/// The connection to the backend: it signs in, and writes to the places of that user.
class CloudReportAuth final : public Engine::Object {
public:
    CloudReportAuth(const ReportLog::LogReporter& logReporter, Engine::IBackend& backend,
                    const Engine::IWallClock& clock)
        : logReporter(logReporter), backend(backend), clock(clock) {}

    Engine::Task<> SighIn(OnComplete sighInCallback);
    bool IsSignedIn() const { return backend.IsSignedIn(); }
    const std::string& GetUserId() const { return userId; }
    const Engine::BackendPath& GetReportReference() const { return userRoot; }

    /// The record and the screenshot decide the outcome; the failure of another upload is only logged.
    Engine::Task<> PostReport(ReportHolder report, OnProgress onProgress, OnComplete onComplete);
    void PostChatMessage(const std::string& reportId, std::string message);

private:
    const ReportLog::LogReporter& logReporter;
    Engine::IBackend& backend;
    const Engine::IWallClock& clock;
    std::string userId;
    Engine::BackendPath userRoot;
    Engine::BackendPath imageRoot;
    Engine::BackendPath saveRoot;
    Engine::BackendPath logRoot;
    Engine::BackendPath replayRoot;
};

/// Waits for a request to the backend; a failure is logged as an error of `operation`, and gives false.
template <class T>
Engine::Task<bool> Succeeds(const char* operation, Engine::Task<T> request) {
    try {
        co_await request;
        co_return true;
    } catch (const std::exception& exception) {
        Engine::Log::Error("{} encountered an error: {}", operation, exception.what());
        co_return false;
    }
}

}
