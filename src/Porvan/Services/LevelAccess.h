#pragma once

#include "OstrelScript/CloudSave/ISavable.h"

namespace OstrelScript::Services {
struct LevelAsset;
}

namespace Porvan::Services {

/// The levels that were started and not yet finished, by scene name.
class LevelAccess final : public OstrelScript::CloudSave::ISavable {
public:
    bool IsLevelUnlocked(const std::string& levelName) const;
    bool IsLevelUnlocked(const OstrelScript::Services::LevelAsset& levelAsset) const;
    void UnlockLevel(const std::string& levelName);
    void LockLevel(const OstrelScript::Services::LevelAsset& levelAsset);

    void Save(OstrelScript::CloudSave::SaveData& saveData) const override { saveData.openedLevels = openedLevels; }
    void Load(const OstrelScript::CloudSave::SaveData& saveData) override { openedLevels = saveData.openedLevels; }
    /// The saves of those levels stay on this device, so the list does too.
    bool Update(const OstrelScript::CloudSave::CloudData&) override { return false; }

private:
    std::vector<std::string> openedLevels;
};

}
