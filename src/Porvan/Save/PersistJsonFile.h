#pragma once

#include "OstrelScript/CloudSave/SaveData.h"

#include <optional>

namespace Engine {
class Random;
}

namespace Porvan::Save {

class EncryptedFileManager;

/// Where the player's save is kept.
class IPersistData {
public:
    virtual ~IPersistData() = default;

    virtual void Save(OstrelScript::CloudSave::SaveData& saveData) = 0;
    virtual std::optional<OstrelScript::CloudSave::SaveData> Load() = 0;
};

/// Keeps the save as encrypted JSON.
class PersistJsonFile final : public IPersistData {
public:
    static constexpr const char* fname = "SaveData01.dat";

    PersistJsonFile(EncryptedFileManager& files, Engine::Random& random) : files(files), random(random) {}

    /// Draws a new `extraValue`. A failure is only logged.
    void Save(OstrelScript::CloudSave::SaveData& saveData) override;
    /// Always a record: a save that cannot be read is set aside, and the default one is written.
    std::optional<OstrelScript::CloudSave::SaveData> Load() override;

private:
    EncryptedFileManager& files;
    Engine::Random& random;
    /// Nothing is written over a save that could not be read.
    bool mustSetAside = false;
};

}
