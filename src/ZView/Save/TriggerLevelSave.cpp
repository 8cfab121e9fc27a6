/*
 * Saves which triggers are enabled and restores that on load, matching triggers by their guid. The
 * check and the load both build the same map from the saved list, so a list with duplicates is
 * refused in either. Loading first deals with waiting transition reports and only then applies the
 * saved states, so that the save has the last word.
 */
#include "ZView/Save/TriggerLevelSave.h"

#include "OstrelScript/LevelSave/LevelData.h"
#include "ZView/Triggers/TriggerSystems.h"

namespace ZView {

namespace {

constexpr const char* SaveKey = "TriggersSaveData";

std::map<Engine::Guid, bool> StatesOf(const TriggersSaveData& saved) {
    std::map<Engine::Guid, bool> states;
    for (const TriggerSaveData& trigger : saved.triggers) {
        // The emplace keeps the first entry and reports false for a second one with the same guid,
        // so two conflicting states never reach a trigger.
        if (!states.emplace(trigger.guid, trigger.isEnabled).second)
            throw Engine::Error("the save lists the trigger {} twice", trigger.guid.ToString());
    }
    return states;
}

}

TriggerLevelSave::TriggerLevelSave(Engine::EntityWorld& world, IGuidRepository& guids) : world(world), guids(guids) {
    guids.Add(Engine::Guid::Parse("3395d5f7-57e5-4029-8b24-d21bad59453f"), *this);
}

void TriggerLevelSave::UpdateLevelData(LevelData& levelData, const IGuidRepository&) {
    levelData.SetByType(SaveKey, SaveTriggers());
}

void TriggerLevelSave::CheckLevelData(const LevelData& levelData, const IGuidRepository&) const {
    // Called only for the error it throws on a duplicate; the map is dropped.
    if (const auto* saved = levelData.RequireByType(SaveKey).TryAs<TriggersSaveData>())
        StatesOf(*saved);
}

void TriggerLevelSave::LoadFromLevelData(const LevelData& levelData, const IGuidRepository&) {
    // When the save is loaded ahead of the first run, the report that opens the level is still waiting. It would undo
    // the load, so it has its say now.
    for (const Entity report : Filter<TransitionInfo>(world)) {
        SwitchTriggers(world, report);
        world.Destroy(report);
    }
    if (const auto* saved = levelData.RequireByType(SaveKey).TryAs<TriggersSaveData>())
        LoadTriggers(*saved);
}

// Gives nothing for a control without an object or for an object without a known guid. Such
// triggers are left out of the save and untouched by a load.
std::optional<Engine::Guid> TriggerLevelSave::GuidOf(const TriggerInfo& trigger) const {
    const Engine::Object* object = trigger.triggerControl.AsObject();
    return object ? guids.TryResolve(*object) : std::nullopt;
}

TriggersSaveData TriggerLevelSave::SaveTriggers() const {
    TriggersSaveData saved;
    for (const Entity entity : triggers) {
        const auto& trigger = world.Get<TriggerInfo>(entity);
        if (const auto guid = GuidOf(trigger))
            saved.triggers.push_back({*guid, trigger.triggerControl->GetEnable()});
    }
    return saved;
}

void TriggerLevelSave::LoadTriggers(const TriggersSaveData& saved) {
    // Built before the loop, so a duplicate throws before the first trigger is switched. If the
    // save lists only trigger A as off, A is disabled and a trigger B keeps its state; a saved
    // guid that no trigger has is ignored.
    const auto states = StatesOf(saved);
    for (const Entity entity : triggers) {
        const auto& trigger = world.Get<TriggerInfo>(entity);
        const auto guid = GuidOf(trigger);
        // Switching a close-up exit trigger, on or off, fires it.
        if (guid && states.contains(*guid) && trigger.triggerType != TriggerType::CloseupExitTrigger)
            trigger.triggerControl->SetEnable(states.at(*guid));
    }
}

}
