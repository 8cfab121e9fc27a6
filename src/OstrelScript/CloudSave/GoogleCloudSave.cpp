/*
 * Keeps the player's progress in the games service through coroutines that open the saved game and
 * then read, commit or delete it. Init enables this and subscribes to changes of the cloud data,
 * each of which leads to Save. Downloads and uploads share the isWorking flag, taken in TryBegin
 * and given back on every way out, while hasDownloaded decides whether Save may upload yet.
 */
#include "OstrelScript/CloudSave/GoogleCloudSave.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/WallClock.h"
#include "Engine/Serialization/GraphSerializer.h"
#include "Engine/Services/IGamesService.h"
#include "OstrelScript/ZLog.h"

namespace OstrelScript::CloudSave {

using namespace Engine;

namespace {

GraphSerializer::Options Binary() {
    // Another device may run a later version.
    return {
        .format = GraphSerializer::Format::Binary, .ignoreUnknownFields = true, .source = GoogleCloudSave::fileName};
}

}

void GoogleCloudSave::Init() {
    // Returns with nothing changed, so Init can be called again once a player has signed in.
    if (!games.IsSignedIn())
        return;
    isEnabled = true;
    cloudDataChanged = saveManager.OnCloudDataChanged.Subscribe([this](const CloudData& data) { Save(data); });
}

void GoogleCloudSave::Load() {
    if (TryBegin())
        Download();
}

void GoogleCloudSave::Save(const CloudData& cloudData) {
    if (!hasDownloaded)
        Load();
    else if (TryBegin())
        Upload(serializer.Write(cloudData, Binary()));
}

void GoogleCloudSave::DeleteSave() {
    if (isEnabled)
        Delete();
}

// On true the caller holds isWorking and must see it cleared; otherwise every later load and save
// is dropped.
bool GoogleCloudSave::TryBegin() {
    if (!isEnabled)
        return false;
    if (isWorking) {
        ZLog::LogEvent("cloud_already_working");
        return false;
    }
    isWorking = true;
    return true;
}

void GoogleCloudSave::Fail(const char* event) {
    isWorking = false;
    ZLog::LogEvent(event);
}

// Turns a failure to open into an empty result, so callers test the value instead of catching
// Error.
Task<std::optional<SavedGame>> GoogleCloudSave::Open(ConflictResolution resolution) {
    try {
        co_return co_await games.OpenSavedGame(fileName, resolution);
    } catch (const Error& status) {
        Log::Info("GoogleCloud:: Error opening game: {}", status.what());
        co_return std::nullopt;
    }
}

// Takes the bytes by value, so the coroutine keeps its own copy while it is suspended.
Task<> GoogleCloudSave::Upload(std::string bytes) {
    const std::optional<SavedGame> game = co_await Open(ConflictResolution::MostRecentlySaved);
    if (!game)
        co_return Fail("cloud_openForSave_error");
    Log::Info("GoogleCloud:: Opened game");
    try {
        co_await games.Commit(*game, std::move(bytes), "Saved game at " + clock.LocalNow().Format());
    } catch (const Error& status) {
        Log::Info("GoogleCloud:: Error saving game: {}", status.what());
        co_return Fail("cloud_openForSave_callback_error");
    }
    isWorking = false;
    Log::Info("GoogleCloud:: Saved game");
}

Task<> GoogleCloudSave::Download() {
    const std::optional<SavedGame> game = co_await Open(ConflictResolution::LongestPlayTime);
    if (!game)
        co_return Fail("cloud_openForLoad_error");
    std::string bytes;
    try {
        bytes = co_await games.Read(*game);
    } catch (const Error& status) {
        Log::Info("GoogleCloud:: Error reading game: {}", status.what());
        co_return Fail("cloud_openForLoad_callback_error");
    }
    isWorking = false;
    Merge(bytes);
    // Reached even when the record was empty or unreadable, because Merge only logs those. A
    // player with nothing in the cloud yet can therefore start uploading. A failed open or read
    // returns earlier, and the next Save tries the download again.
    hasDownloaded = true;
}

void GoogleCloudSave::Merge(const std::string& bytes) {
    if (bytes.empty())
        return Log::Info("GoogleCloud:: Error reading game: empty data ");
    Log::Info("GoogleCloud:: Loaded game");
    try {
        saveManager.Merge(serializer.Read<CloudData>(bytes, Binary()));
    } catch (const std::exception& exception) {
        Log::Info("GoogleCloud:: Fail to deserialize");
        Log::Warning("{}", exception.what());
    }
}

Task<> GoogleCloudSave::Delete() {
    if (const std::optional<SavedGame> game = co_await Open(ConflictResolution::LongestPlayTime))
        co_await games.Delete(*game);
}

}
