#pragma once

#include "Engine/Tasks/Task.h"
#include "OstrelScript/CloudSave/ISavable.h"

namespace Engine {
enum class ConflictResolution;
class GraphSerializer;
class IGamesService;
class IWallClock;
struct SavedGame;
}

namespace OstrelScript::CloudSave {

/// Keeps the `CloudData` in the games service's saved game. One request runs at a time; another that comes meanwhile
/// is dropped. A failure is logged and leaves the local save as it was.
class GoogleCloudSave final : public Engine::Object {
public:
    static constexpr const char* fileName = "defaultSave";

    GoogleCloudSave(ISaveManager& saveManager, Engine::IGamesService& games, const Engine::GraphSerializer& serializer,
                    const Engine::IWallClock& clock)
        : saveManager(saveManager), games(games), serializer(serializer), clock(clock) {}

    /// Starts uploading the saves, if a player is signed in. Until then every request does nothing.
    void Init();
    /// Downloads the record and merges it into the local save.
    void Load();
    /// Until a download has been answered this downloads instead, so that a new device overwrites no progress.
    void Save(const CloudData& cloudData);
    void DeleteSave();

    bool IsEnabled() const { return isEnabled; }
    bool IsWorking() const { return isWorking; }

private:
    bool TryBegin();
    Engine::Task<std::optional<Engine::SavedGame>> Open(Engine::ConflictResolution resolution);
    Engine::Task<> Upload(std::string bytes);
    Engine::Task<> Download();
    Engine::Task<> Delete();
    void Merge(const std::string& bytes);
    void Fail(const char* event);

    ISaveManager& saveManager;
    Engine::IGamesService& games;
    const Engine::GraphSerializer& serializer;
    const Engine::IWallClock& clock;
    Engine::Subscription cloudDataChanged;
    bool isEnabled = false;
    bool isWorking = false;
    bool hasDownloaded = false;
};

}
