#pragma once

#include <string>
#include <vector>

namespace Engine {
struct Folders;
class IFileSystem;
class SceneManager;
}

namespace OstrelScript::LevelSave {

/// Names the level saves and play records in the persistent data folder. "Current" is the active scene.
class FileManager {
public:
    FileManager(const Engine::Folders& folders, Engine::IFileSystem& files, Engine::SceneManager& scenes)
        : folders(folders), files(files), scenes(scenes) {}

    static std::string ToSaveFileName(const std::string& name);
    static std::string ToSaveFileName(const std::string& name, long long index);
    static std::string ToRecordFileName(const std::string& name);
    static std::string ToRecordFileName(const std::string& name, long long index);

    const std::string& SceneName() const;
    std::string GetFilePath(const std::string& fileName) const;
    std::string GetCurrentFilePath() const { return GetSaveFileFullName(SceneName()); }
    std::string GetCurrentFilePath(int index) const { return GetFilePath(ToSaveFileName(SceneName(), index)); }
    std::string GetSaveFileFullName(const std::string& scene) const { return GetFilePath(ToSaveFileName(scene)); }
    std::string GetCurrentRecordFilePath() const { return GetFilePath(ToRecordFileName(SceneName())); }

    bool IsFileExists(const std::string& filePath) const;
    bool HasCurrentSceneSave() const { return HasSave(SceneName()); }
    bool HasSave(const std::string& scene) const { return IsFileExists(GetSaveFileFullName(scene)); }

    /// The paths of the level saves whose names begin with the current scene's.
    std::vector<std::string> GetSaveFiles() const;
    /// One past the highest numbered save of the current scene.
    std::string GetNextIndexFileName() const;
    std::string GetNextIndexFilePath() const { return GetFilePath(GetNextIndexFileName()); }

private:
    const Engine::Folders& folders;
    Engine::IFileSystem& files;
    Engine::SceneManager& scenes;
};

}
