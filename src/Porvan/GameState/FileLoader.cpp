/*
 * Loads and saves whole files through the store, turning failures into log entries and an empty or
 * false result, so callers test the result instead of catching.
 */
#include "Porvan/GameState/FileLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Files/FileStore.h"

namespace ZSystem::GameState {

using namespace Engine;

namespace {

std::optional<std::string> ReportIfMissing(std::optional<std::string> bytes, const std::string& filePath) {
    // An empty string still counts as a value, so a file without content is not reported as
    // missing.
    if (!bytes)
        Log::Error("File '{}' not exists", filePath);
    return bytes;
}

}

// The path is taken by value because the coroutine uses it after the wait, when a referenced
// string might be gone.
Task<std::optional<std::string>> FileLoader::LoadFromFileAsync(std::string filePath) {
    Log::Info("Loading from file: {}", filePath);
    try {
        co_return ReportIfMissing(co_await files.ReadAsync(filePath), filePath);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        co_return std::nullopt;
    }
}

Task<bool> FileLoader::SaveToFileAsync(std::string data, std::string filePath) {
    try {
        co_await files.WriteAsync(std::move(filePath), std::move(data));
        co_return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        co_return false;
    }
}

std::optional<std::string> FileLoader::LoadFromFile(const std::string& filePath) {
    // Stays empty if the read throws, so a failed read and a missing file look alike to the
    // caller.
    std::optional<std::string> bytes;
    Guarded(nullptr, [&] { bytes = ReportIfMissing(files.Read(filePath), filePath); });
    return bytes;
}

bool FileLoader::SaveToFile(std::string_view data, const std::string& filePath) {
    return Guarded(nullptr, [&] { files.Write(filePath, data); });
}

void FileLoader::SetAside(const std::string& filePath) {
    Guarded(nullptr, [&] {
        if (const std::optional<std::string> kept = files.SetAside(filePath))
            Log::Warning("Kept the damaged file as '{}'", *kept);
    });
}

}
