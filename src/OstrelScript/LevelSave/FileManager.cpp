/*
 * Builds the names and paths of level saves and play records from the active scene's name, an
 * optional number and an extension. The disk is touched only to list the player folder and to test
 * whether a file exists; reading and writing are left to the callers. Numbered saves make a round
 * trip: the next free number comes from parsing the names that were built here.
 */
#include "OstrelScript/LevelSave/FileManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Files/Folders.h"
#include "Engine/Files/IFileSystem.h"
#include "Engine/Scene/SceneManager.h"

namespace OstrelScript::LevelSave {

namespace {

constexpr const char* SaveExtension = ".levelSave";
constexpr const char* RecordExtension = ".recordSave";

}

std::string FileManager::ToSaveFileName(const std::string& name) {
    return name + SaveExtension;
}

// "cave" with 3 gives "cave-3.levelSave". `GetNextIndexFileName` splits at the same dash, so the
// two must change together.
std::string FileManager::ToSaveFileName(const std::string& name, long long index) {
    return fmt::format("{}-{}{}", name, index, SaveExtension);
}

std::string FileManager::ToRecordFileName(const std::string& name) {
    return name + RecordExtension;
}

std::string FileManager::ToRecordFileName(const std::string& name, long long index) {
    return fmt::format("{}-{}{}", name, index, RecordExtension);
}

const std::string& FileManager::SceneName() const {
    return scenes.ActiveScene().Name();
}

std::string FileManager::GetFilePath(const std::string& fileName) const {
    return folders.player + "/" + fileName;
}

bool FileManager::IsFileExists(const std::string& filePath) const {
    return files.Exists(filePath);
}

std::vector<std::string> FileManager::GetSaveFiles() const {
    std::vector<std::string> paths;
    for (const std::string& name : files.List(folders.player)) {
        // A prefix test only: for the scene "cave" it also lets "cave2-9.levelSave" through, which
        // is why the numbering below compares the whole name again.
        if (name.starts_with(SceneName()) && name.ends_with(SaveExtension))
            paths.push_back(GetFilePath(name));
    }
    return paths;
}

// With "cave.levelSave", "cave-2.levelSave" and "cave-7.levelSave" the result is
// "cave-8.levelSave": gaps are not filled. Without numbered saves it starts at 1.
std::string FileManager::GetNextIndexFileName() const {
    int index = 0;
    for (const std::string& path : GetSaveFiles()) {
        const std::string stem = std::filesystem::path(path).stem();
        const std::size_t dash = stem.find('-');
        // The count comes first: a name without a dash is dropped here, so `dash` is a real
        // position when the suffix is cut.
        if (std::ranges::count(stem, '-') != 1 || stem.substr(0, dash) != SceneName())
            continue;

        const std::string_view suffix = std::string_view(stem).substr(dash + 1);
        int number = 0;
        const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), number);
        // The whole suffix must be a number that fits an `int`; "cave-", "cave-2b" and overlong
        // numbers are passed over.
        if (error != std::errc() || end != suffix.data() + suffix.size())
            continue;
        index = std::max(index, number);
        Engine::Log::Info("parts[0]: {} parts[1]: {}, index: {}, i: {}", SceneName(), suffix, index, number);
    }
    // The sum is done in `long long`, so the highest `int` does not overflow.
    return ToSaveFileName(SceneName(), index + 1LL);
}

}
