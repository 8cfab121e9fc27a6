#pragma once

#include "Engine/Tasks/Task.h"
#include "OstrelScript/LevelSave/LevelData.h"

namespace ZSystem::GameState {

class IFileLoader;

/// Turns a level's record into the text of its save file and back. Scene objects are stored as their GUIDs.
class Serializer {
public:
    explicit Serializer(const Engine::GraphSerializer& graph) : graph(graph) {}

    /// A failure is logged and gives nothing.
    std::optional<std::string> Serialize(const OstrelScript::LevelSave::LevelData& levelData,
                                         const OstrelScript::SceneGuid::IGuidRepository& guidRepository) const;
    /// A null record or one of an old version is logged and gives nothing; a malformed one throws.
    std::optional<OstrelScript::LevelSave::LevelData>
    Deserialize(std::string_view json, const OstrelScript::SceneGuid::IGuidRepository& guidRepository) const;

private:
    const Engine::GraphSerializer& graph;
};

/// Keeps the last snapshot of the level that is being played.
class ILevelDataHolder {
public:
    virtual ~ILevelDataHolder() = default;

    /// Takes a snapshot.
    virtual void UpdateLevelData() = 0;
    /// While it is set no snapshot is taken and nothing is saved: the scene is not one to continue from.
    virtual void SetLoading(bool isLoading) = 0;
    /// Whether the record holds the state of the level on screen.
    virtual bool CanSave() const = 0;
    /// Writes the last snapshot, if `CanSave`, with the length of the play record that goes with it; true when the file
    /// was written.
    virtual Engine::Task<bool> Save(std::string filePath, int recordLength) = 0;
    /// True when a save was read and applied, false when there is no usable one. The task fails when the file is
    /// malformed or a saver rejects it, and the level may then be half restored.
    virtual Engine::Task<bool> LoadAsync(std::string filePath) = 0;
    Engine::Task<bool> Load(std::string filePath) { return LoadAsync(std::move(filePath)); }
    /// Of the save that was read last; negative when it does not say.
    virtual int RecordLength() const = 0;
};

class LevelDataHolder final : public Engine::Object, public ILevelDataHolder {
public:
    LevelDataHolder(OstrelScript::SceneGuid::IGuidResolver& guidResolver, IFileLoader& fileLoader,
                    const Engine::GraphSerializer& graph)
        : guidResolver(guidResolver), fileLoader(fileLoader), serializer(graph) {}

    void UpdateLevelData() override;
    void SetLoading(bool isLoading) override { loading = isLoading; }
    bool CanSave() const override { return !loading && filledFrom; }
    Engine::Task<bool> Save(std::string filePath, int recordLength) override;
    Engine::Task<bool> LoadAsync(std::string filePath) override;
    int RecordLength() const override { return levelData.recordLength; }

private:
    OstrelScript::SceneGuid::IGuidResolver& guidResolver;
    IFileLoader& fileLoader;
    Serializer serializer;
    OstrelScript::LevelSave::LevelData levelData;
    /// The registry of the level that the record describes. It empties with that level, so the next starts afresh.
    Engine::Handle<OstrelScript::SceneGuid::IGuidRepository> filledFrom;
    bool loading = false;
};

}
