/*
 * Gathers the state of five owners into one save record and hands a loaded record back to them.
 * After construction, an owner's OnDataChanged leads straight to Save, which writes to the disk
 * first, then tells the cloud if asked, then the other listeners. Merge goes the opposite way,
 * from the cloud into the owners, with the subscriptions off until it is done. The flags of each
 * Owner say whether it takes part in either direction.
 */
#include "Porvan/Save/SaveManager.h"

#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Save/CardCollection.h"
#include "Porvan/Save/PersistJsonFile.h"
#include "Porvan/Save/ProgressManager.h"
#include "Porvan/Services/LevelAccess.h"

#include <fmt/format.h>

namespace Porvan::Save {

namespace ZLog = OstrelScript::ZLog;
using OstrelScript::LogSys;

SaveManager::SaveManager(IPersistData& persist, ProgressManager& progressManager, Energy::IEnergyManager& energyManager,
                         CardCollection& cardCollection, OstrelScript::Services::AchievementService& achievementService,
                         Services::LevelAccess& levelAccess)
    : persist(persist),
      owners{{
          {.savable = progressManager, .mergesFromCloud = true, .updatesCloud = true},
          {.savable = energyManager, .mergesFromCloud = false, .updatesCloud = false},
          {.savable = cardCollection, .mergesFromCloud = true, .updatesCloud = true},
          {.savable = achievementService, .mergesFromCloud = true, .updatesCloud = true},
          {.savable = levelAccess, .mergesFromCloud = false, .updatesCloud = true},
      }} {
    // Loaded before subscribing, so that an owner that raises OnDataChanged while loading causes
    // no write of a half-loaded record.
    Load();
    Subscribe();
}

SaveManager::SaveData SaveManager::Save(bool updateCloud) {
    ZLog::Log(LogSys::SaveManager, fmt::format("Save, updateCloud:{}", updateCloud ? "True" : "False"));
    ZLog::LogEvent("saveManager_save");
    SaveData saveData;
    for (const Owner& owner : owners)
        owner.savable.Save(saveData);
    // If the disk fails, the cloud still gets the record: it may be the only copy.
    persist.Save(saveData);
    if (updateCloud)
        OnCloudDataChanged.Raise(saveData.ToCloudData());
    OnSaveDataChanged.Raise(saveData);
    return saveData;
}

std::optional<SaveManager::SaveData> SaveManager::Load() {
    ZLog::Log(LogSys::SaveManager, "Load");
    std::optional<SaveData> saveData = persist.Load();
    if (!saveData)
        return std::nullopt;
    saveData->IntegrityCheck();
    for (const Owner& owner : owners)
        owner.savable.Load(*saveData);
    OnSaveDataChanged.Raise(*saveData);
    return saveData;
}

void SaveManager::Merge(const OstrelScript::CloudSave::CloudData& cloudData) {
    ZLog::Log(LogSys::SaveManager, "Merge cloud data");
    // Otherwise an owner's event would write a half-merged record and could send it to the cloud.
    Unsubscribe();
    try {
        bool hasChanged = false;
        for (const Owner& owner : owners) {
            // The |= still calls Update after an earlier gain; a short-circuiting || would skip
            // the remaining owners.
            if (owner.mergesFromCloud)
                hasChanged |= owner.savable.Update(cloudData);
        }
        if (hasChanged)
            Save(false);
    } catch (...) {
        Subscribe();
        throw;
    }
    Subscribe();
}

void SaveManager::Subscribe() {
    Unsubscribe();
    // The callbacks refer to elements of the owners member, so they stay valid only while this
    // object stays in place.
    for (const Owner& owner : owners)
        subscriptions.push_back(owner.savable.OnDataChanged.Subscribe([this, &owner] { Save(owner.updatesCloud); }));
}

}
