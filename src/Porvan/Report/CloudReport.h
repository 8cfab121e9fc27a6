#pragma once

#include "Porvan/Report/CloudReportAuth.h"

namespace Porvan::Report {

/// The client for problem reports. Once signed in, it keeps the list of the player's reports up to date.
class CloudReport final : public Engine::Object {
public:
    CloudReport(const ReportLog::LogReporter& logReporter, Engine::IBackend& backend, const Engine::IWallClock& clock)
        : backend(backend), reportAuth(logReporter, backend, clock) {}

    /// Raises `OnLogin` when it has succeeded: at once if it already has. After a failure it can be called again.
    void SignIn();
    bool IsSignedIn() const { return isSignedIn; }
    const std::string& GetUserId() const { return reportAuth.GetUserId(); }
    /// Oldest first.
    const ReportList& Reports() const { return reports; }

    void PostReport(ReportHolder report, OnProgress onProgress, OnComplete onComplete);
    void PostChatMessage(const std::string& reportId, std::string message);

    Engine::Event<> OnLogin;
    Engine::Event<const ReportList&> UpdateReportList;

private:
    void OnSignInEnded(bool success);
    bool RequireSignIn() const;
    Engine::Task<> ReadReports();
    void OnReportsValueChanged(const Engine::DataSnapshot& snapshot);
    void ProcessReports(const Engine::DataSnapshot& snapshot);

    Engine::IBackend& backend;
    CloudReportAuth reportAuth;
    bool isSigningIn = false;
    bool isSignedIn = false;
    ReportList reports;
    Engine::Subscription listening;
};

/// Tries whether a node of reports can be read.
class CloudReportList {
public:
    CloudReportList(Engine::IBackend& backend, Engine::BackendPath node) : backend(backend), node(std::move(node)) {}

    /// Only a failure leaves a trace, in the log.
    void ReadReports() { Succeeds("ReadReports", backend.Get(node)); }

    ReportList reports;

private:
    Engine::IBackend& backend;
    Engine::BackendPath node;
};

}
