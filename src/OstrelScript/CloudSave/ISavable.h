#pragma once

#include "Engine/Core/Event.h"
#include "OstrelScript/CloudSave/SaveData.h"

#include <optional>

namespace OstrelScript::CloudSave {

/// Owns a part of the player's save.
class ISavable {
public:
    virtual ~ISavable() = default;

    virtual void Save(SaveData& saveData) const = 0;
    virtual void Load(const SaveData& saveData) = 0;
    /// Merges the cloud's record; true when either side gained something.
    virtual bool Update(const CloudData& cloudData) = 0;

    /// Asks for a save.
    Engine::Event<> OnDataChanged;
};

class ISaveManager {
public:
    virtual ~ISaveManager() = default;

    virtual SaveData Save(bool updateCloud) = 0;
    /// Nothing when the storage has no record; the owners then stay as they are.
    virtual std::optional<SaveData> Load() = 0;
    virtual void Merge(const CloudData& cloudData) = 0;

    Engine::Event<const CloudData&> OnCloudDataChanged;
    Engine::Event<const SaveData&> OnSaveDataChanged;
};

}
