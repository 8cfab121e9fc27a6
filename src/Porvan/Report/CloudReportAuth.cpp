/*
 * Signs in anonymously, derives the user's places in the backend from the user id, and writes
 * reports, their files and chat messages there. SighIn must have succeeded before anything is
 * posted, because the paths are built only then.
 */
#include "Porvan/Report/CloudReportAuth.h"

#include "Engine/Serialization/PlainJson.h"
#include "Porvan/ReportLog/LogReporter.h"

namespace Porvan::Report {

using namespace Engine;

Task<> CloudReportAuth::SighIn(OnComplete sighInCallback) {
    BackendUser user;
    try {
        user = co_await backend.SignInAnonymously();
    } catch (const std::exception& exception) {
        const bool isCanceled = dynamic_cast<const Cancelled*>(&exception) != nullptr;
        Log::Error("SignInAnonymouslyAsync  isCanceled. {}, isFaulted. {}", isCanceled ? "True" : "False",
                   isCanceled ? "False" : "True");
        if (!isCanceled)
            Log::Exception(exception);
        co_return sighInCallback(false);
    }
    userId = user.id;
    // The paths are set before the callback, which may use them at once, as CloudReport does to
    // start listening.
    userRoot = {{"reports", userId}};
    imageRoot = {{"images", userId}};
    saveRoot = {{"save", userId}};
    logRoot = {{"log", userId}};
    replayRoot = {{"replay", userId}};
    Log::Info("User signed in successfully: {} ({})", user.displayName, userId);
    sighInCallback(true);
}

Task<> CloudReportAuth::PostReport(ReportHolder report, OnProgress onProgress, OnComplete onComplete) {
    const std::string key = backend.NewPushKey();
    // One key names the record and all its files: K gives K.png, K.txt, K.levelSave and
    // K.recordSave. The name is set before the record is written, so that the record refers to its
    // image.
    report.report.screenshot = key + ".png";
    if (!co_await Succeeds("PostReport", backend.SetJson(userRoot / key, PlainJson::Write<ReportRecord>(report))))
        co_return onComplete(false);

    // Kept as a task and awaited last, so the other uploads are started without waiting for the
    // image.
    const Task<bool> screenshot =
        Succeeds("Screenshot upload", backend.Upload(imageRoot / report.report.screenshot, report.GetScreenshotBytes(),
                                                     "image/png", std::move(onProgress)));
    Succeeds("Log upload", backend.Upload(logRoot / (key + ".txt"), logReporter.GetLog(), "text/plain", {}));
    if (const auto& save = report.GetSceneSaveData())
        Succeeds("Save upload", backend.Upload(saveRoot / (key + ".levelSave"), *save, "application/json", {}));
    if (const auto& record = report.GetRecordSaveData())
        Succeeds("Replay upload", backend.Upload(replayRoot / (key + ".recordSave"), *record, "application/json", {}));
    onComplete(co_await screenshot);
}

void CloudReportAuth::PostChatMessage(const std::string& reportId, std::string message) {
    const std::string json = PlainJson::Write(ReportMessage::FromUser(std::move(message), clock));
    Succeeds("PostChatMessage", backend.SetJson(userRoot / reportId / "chat" / backend.NewPushKey(), json));
    // The value is JSON text, so the inner quotes are part of it.
    Succeeds("PostChatMessage", backend.SetJson(userRoot / reportId / "status", R"("user")"));
}

}
