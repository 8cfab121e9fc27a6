/*
 * Signs the player in, forwards posts to CloudReportAuth and keeps the local list of reports. The
 * list is filled by one read after sign-in and by a listener on the same place; both end in
 * ProcessReports, which rebuilds it and raises UpdateReportList.
 */
#include "Porvan/Report/CloudReport.h"

#include "Engine/Serialization/PlainJson.h"

namespace Porvan::Report {

using namespace Engine;

void CloudReport::SignIn() {
    if (isSignedIn)
        OnLogin.Raise();
    else if (!std::exchange(isSigningIn, true))
        reportAuth.SighIn([this](bool success) { OnSignInEnded(success); });
}

void CloudReport::OnSignInEnded(bool success) {
    // Cleared on failure too, or a later SignIn would do nothing.
    isSigningIn = false;
    if (!success)
        return Log::Error("User signed in failed");
    Log::Info("User signed in successfully");
    listening = backend.Listen(
        reportAuth.GetReportReference(), [this](const DataSnapshot& snapshot) { OnReportsValueChanged(snapshot); },
        [](const std::string& message) { Log::Error("{}", message); });
    ReadReports();
    // Set before OnLogin, so that its handlers can already post. The read is not awaited, so they
    // must not count on the list being filled.
    isSignedIn = true;
    OnLogin.Raise();
}

void CloudReport::PostReport(ReportHolder report, OnProgress onProgress, OnComplete onComplete) {
    if (RequireSignIn())
        reportAuth.PostReport(std::move(report), std::move(onProgress), std::move(onComplete));
    else
        onComplete(false);
}

void CloudReport::PostChatMessage(const std::string& reportId, std::string message) {
    if (RequireSignIn())
        reportAuth.PostChatMessage(reportId, std::move(message));
}

bool CloudReport::RequireSignIn() const {
    if (!isSignedIn)
        Log::Error("User not signed in");
    return isSignedIn;
}

Task<> CloudReport::ReadReports() {
    const Task<DataSnapshot> read = backend.Get(reportAuth.GetReportReference());
    if (!co_await Succeeds("GetReportReference", read))
        co_return;
    if (const DataSnapshot snapshot = read.Result(); !snapshot.children.empty())
        ProcessReports(snapshot);
}

void CloudReport::OnReportsValueChanged(const DataSnapshot& snapshot) {
    if (snapshot.children.empty())
        return;
    Log::Info("Reports updated");
    ProcessReports(snapshot);
}

void CloudReport::ProcessReports(const DataSnapshot& snapshot) {
    reports.clear();
    for (const auto& [key, json] : snapshot.children) {
        // The try is inside the loop so that one unreadable report is logged and the others are
        // still listed.
        try {
            reports.emplace_back(PlainJson::Read<ReportHolder>(json)).SetReportId(key);
        } catch (const std::exception& exception) {
            Log::Error("Report {} cannot be read: {}", key, exception.what());
        }
    }
    UpdateReportList.Raise(reports);
}

}
