/*
 * Moves a level's state between the live scene and its save file. A snapshot gathers the state
 * through the current GUID repository, `Save` turns the last snapshot into JSON and writes it, and
 * `LoadAsync` reads a file and applies it to the scene. The repository that a record came from is
 * remembered with it, because object references can be written only against that same level.
 */
#include "Porvan/GameState/LevelDataHolder.h"

#include "Engine/Core/Log.h"
#include "Porvan/GameState/FileLoader.h"

namespace ZSystem::GameState {

using namespace Engine;
using OstrelScript::LevelSave::LevelData;
using OstrelScript::SceneGuid::IGuidRepository;

std::optional<std::string> Serializer::Serialize(const LevelData& levelData,
                                                 const IGuidRepository& guidRepository) const {
    std::optional<std::string> json;
    // When the write throws, `json` is still empty, and `Save` then reports false without touching
    // the file.
    Guarded(nullptr, [&] { json = graph.Write(levelData, {.references = &guidRepository}); });
    return json;
}

std::optional<LevelData> Serializer::Deserialize(std::string_view json, const IGuidRepository& guidRepository) const {
    // Read as an optional, so that a JSON null gives an empty result here, apart from malformed
    // text, which throws.
    auto levelData = graph.Read<std::optional<LevelData>>(
        json, {.references = &guidRepository, .ignoreUnknownFields = true, .source = "level save"});
    if (!levelData) {
        Log::Error("Failed to load save file: IS NULL");
    } else if (!levelData->IsCompatible()) {
        Log::Error("Failed to load save file: NOT COMPATIBLE saveVer:{} fileVer:{}", LevelData::CURRENT_VERSION,
                   levelData->formatVersion);
        return std::nullopt;
    }
    return levelData;
}

void LevelDataHolder::UpdateLevelData() {
    IGuidRepository* guids = guidResolver.GuidRepository();
    // With no repository there is no level to describe, and the previous record stays as it was.
    if (loading || !guids)
        return;
    // On a copy: a saver that fails must not leave a record that is half of one moment and half of another.
    LevelData snapshot = filledFrom ? levelData : LevelData();
    snapshot.UpdateData(*guids);
    levelData = std::move(snapshot);
    filledFrom = guids;
}

Task<bool> LevelDataHolder::Save(std::string filePath, int recordLength) {
    levelData.recordLength = recordLength;
    std::optional<std::string> json = CanSave() ? serializer.Serialize(levelData, *filledFrom) : std::nullopt;
    return json ? fileLoader.SaveToFileAsync(std::move(*json), std::move(filePath)) : CompletedTask(false);
}

Task<bool> LevelDataHolder::LoadAsync(std::string filePath) {
    // Taken before the wait, so that a save never reaches a level that was loaded meanwhile.
    const Handle<IGuidRepository> guids = guidResolver.GuidRepository();
    const std::optional<std::string> json = co_await fileLoader.LoadFromFileAsync(std::move(filePath));
    // The handle may have emptied during the read, when its level went away.
    if (!json || !guids)
        co_return false;

    std::optional<LevelData> saved = serializer.Deserialize(*json, *guids);
    if (!saved || saved->GuidObjects.empty() || saved->TypeObjects.empty())
        co_return false;

    // Applied before it is kept: if this throws, the holder still has its former record and
    // repository.
    saved->LoadData(*guids);
    levelData = std::move(*saved);
    filledFrom = guids;
    co_return true;
}

}
