#pragma once

#include "Porvan/PlayRecorder/PlayRecordData.h"

#include <optional>
#include <string>

namespace Engine {
class FileStore;
class GraphSerializer;
}

namespace OstrelScript::LevelSave {
class FileManager;
}

namespace Porvan::LevelSave {

/// The play record's file. A failure is logged and gives nothing.
class PlayRecordSaveToFile {
public:
    PlayRecordSaveToFile(Engine::FileStore& files, const Engine::GraphSerializer& serializer,
                         const OstrelScript::LevelSave::FileManager& fileManager)
        : files(files), serializer(serializer), fileManager(fileManager) {}

    /// Gives the path that was written; without one, that of the current level's record.
    std::optional<std::string> SaveToFile(const PlayRecorder::PlayRecordData& recordData,
                                          const std::optional<std::string>& filePath = std::nullopt);
    std::optional<PlayRecorder::PlayRecordData> LoadFromFile(const std::string& filePath);
    std::optional<PlayRecorder::PlayRecordData> LoadCurrent();

private:
    Engine::FileStore& files;
    const Engine::GraphSerializer& serializer;
    const OstrelScript::LevelSave::FileManager& fileManager;
};

}
