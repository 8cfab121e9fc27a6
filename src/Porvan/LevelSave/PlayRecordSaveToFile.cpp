/*
 * Writes the play record to a file as JSON and reads it back. Errors end here: they are logged and
 * the caller gets an empty optional, which LevelSaveService takes as a sign not to write the
 * level's file, or to restore without a record.
 */
#include "Porvan/LevelSave/PlayRecordSaveToFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Serialization/GraphSerializer.h"
#include "OstrelScript/LevelSave/FileManager.h"

namespace Porvan::LevelSave {

using namespace Engine;
using PlayRecorder::PlayRecordData;

std::optional<std::string> PlayRecordSaveToFile::SaveToFile(const PlayRecordData& recordData,
                                                            const std::optional<std::string>& filePath) {
    // The current level's path is worked out even when a path is given, since value_or evaluates
    // its argument first.
    const std::string path = filePath.value_or(fileManager.GetCurrentRecordFilePath());
    // The record is serialized before Write is entered, so a record that cannot be serialized
    // leaves the existing file untouched.
    if (!Guarded(nullptr, [&] { files.Write(path, serializer.Write(recordData, {})); }))
        return std::nullopt;
    return path;
}

std::optional<PlayRecordData> PlayRecordSaveToFile::LoadFromFile(const std::string& filePath) {
    // Covers the missing event check too: a null event throws below and ends in this function's
    // own catch, so the whole record is refused.
    try {
        const std::optional<std::string> json = files.Read(filePath);
        if (!json) {
            Log::Info("File '{}' not exists", filePath);
            return std::nullopt;
        }
        // Read as an optional so that a JSON null gives an empty result, which is logged and
        // returned, and not an error.
        auto record = serializer.Read<std::optional<PlayRecordData>>(*json, {.source = filePath});
        if (!record)
            Log::Info("Failed to load record file: IS NULL");
        else if (std::ranges::count(record->playRecord, nullptr) > 0)
            throw Error("{}: an event is missing", filePath);
        return record;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return std::nullopt;
    }
}

// Reads from the path that SaveToFile uses when it is given none.
std::optional<PlayRecordData> PlayRecordSaveToFile::LoadCurrent() {
    return LoadFromFile(fileManager.GetCurrentRecordFilePath());
}

}
