#pragma once

#include "OstrelScript/CloudSave/ISavable.h"

#include <array>

namespace OstrelScript::Services {
class AchievementService;
}

namespace Porvan {
class CardCollection;
}

namespace Porvan::Energy {
class IEnergyManager;
}

namespace Porvan::Services {
class LevelAccess;
}

namespace Porvan::Save {

class IPersistData;
class ProgressManager;

/// Loads the player's save into its owners when it is made, and writes it at once whenever one of them changes.
class SaveManager final : public OstrelScript::CloudSave::ISaveManager {
public:
    using SaveData = OstrelScript::CloudSave::SaveData;

    SaveManager(IPersistData& persist, ProgressManager& progressManager, Energy::IEnergyManager& energyManager,
                CardCollection& cardCollection, OstrelScript::Services::AchievementService& achievementService,
                Services::LevelAccess& levelAccess);

    SaveData Save(bool updateCloud) override;
    std::optional<SaveData> Load() override;
    /// Writes once, and only if something was gained; the result is not sent back to the cloud.
    void Merge(const OstrelScript::CloudSave::CloudData& cloudData) override;

    void Subscribe();
    void Unsubscribe() { subscriptions.clear(); }
    void UpdateView(const SaveData& saveData) const { OnSaveDataChanged.Raise(saveData); }

private:
    struct Owner {
        OstrelScript::CloudSave::ISavable& savable;
        bool mergesFromCloud;
        bool updatesCloud;
    };

    IPersistData& persist;
    std::array<Owner, 5> owners;
    Engine::Subscriptions subscriptions;
};

}
