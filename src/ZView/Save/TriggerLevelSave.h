/*
 * Carries the on/off state of triggers between the world and the level data, through a
 * TriggersSaveData record. It holds the world and the GUID repository by reference, so both must
 * outlive it.
 */
#pragma once

#include "ZView/Save/Saving.h"
#include "ZView/Save/ViewSaveData.h"
#include "ZView/Triggers/TriggerComponents.h"
#include "ZView/World/EcsFilterExtensions.h"

namespace ZView {

/// Saves which triggers are switched on. Those without a GUID are left out.
class TriggerLevelSave final : public Engine::Object, public ILevelSave, public IBeforeLoad {
public:
    TriggerLevelSave(Engine::EntityWorld& world, IGuidRepository& guids);

    void UpdateLevelData(LevelData& levelData, const IGuidRepository&) override;
    void CheckLevelData(const LevelData& levelData, const IGuidRepository&) const override;
    void LoadFromLevelData(const LevelData& levelData, const IGuidRepository&) override;

    TriggersSaveData SaveTriggers() const;
    void LoadTriggers(const TriggersSaveData& saved);

private:
    // Empty for a trigger without a GUID, which has no name that would hold in another run.
    std::optional<Engine::Guid> GuidOf(const TriggerInfo& trigger) const;

    Engine::EntityWorld& world;
    const IGuidRepository& guids;
    // Built from `world`, so it must stay declared below it: members are initialised in the order
    // of declaration.
    Filter<TriggerInfo> triggers{world};
};

}
