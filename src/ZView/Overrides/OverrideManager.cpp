/*
 * Queues override requests as signals and keeps one status entity per subsystem, which it also
 * saves and restores. Push and Pop change no status themselves; the override systems do that
 * later, in the order given by the sequence numbers. PreInit has to run before saving or loading,
 * because both reach the statuses through the entities made there.
 */
#include "ZView/Overrides/OverrideManager.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/LevelSave/LevelData.h"

namespace ZView {

namespace {

constexpr const char* SaveKey = "OverrideManager";

}

void OverrideSaveData::Describe(Engine::Type<OverrideSaveData>& type) {
    type.Field("inventory", &OverrideSaveData::inventory)
        .Field("input", &OverrideSaveData::input)
        .Field("backButton", &OverrideSaveData::backButton);
}

void OverrideManager::Construct(OstrelScript::Services::InitService& initService, Engine::EntityWorld& viewWorld,
                                IGuidRepository& guids) {
    world = &viewWorld;
    initService.Register(*this);
    guids.Add(Engine::Guid::Parse("63313b51-ff6d-4333-87dd-7e60ce5409d9"), *this);
}

void OverrideManager::PreInit() {
    // Each status starts with its defaults, enabled and interactable with nothing to pop, and
    // differs only in its subsystem.
    const auto makeStatus = [this](SubSystem subSystem) {
        return EntityBuilder(*world).NewEntity().Add(OverriderStatusData{.subSystem = subSystem}).Current();
    };
    entInv = makeStatus(SubSystem::Inventory);
    entBack = makeStatus(SubSystem::BackButton);
    entInput = makeStatus(SubSystem::Input);
}

void OverrideManager::Push(const OstrelScript::Overrides::OverridesData& overridesData) {
    // OverridesData decides only what is enabled, so interactable is passed as true for all three.
    RequestPush(SubSystem::Inventory, overridesData.inventory, true);
    RequestPush(SubSystem::Input, overridesData.input, true);
    RequestPush(SubSystem::BackButton, overridesData.backButton, true);
}

// Pops all three subsystems because Push pushes all three; this keeps their lists equally deep.
void OverrideManager::Pop() {
    for (const SubSystem subSystem : {SubSystem::Inventory, SubSystem::Input, SubSystem::BackButton})
        RequestPop(subSystem);
}

void OverrideManager::RequestPush(SubSystem subSystem, bool isEnabled, bool isInteractable) {
    // Pushes and pops draw from one counter. A first Push takes 0, 1 and 2 and the Pop after it 3,
    // 4 and 5, so their order survives although they are different signal types.
    EntityBuilder(*world).MakeSignal(OverriderOnPushData{isEnabled, isInteractable, subSystem, requestCount++});
}

void OverrideManager::RequestPop(SubSystem subSystem) {
    EntityBuilder(*world).MakeSignal(OverriderOnPopData{subSystem, requestCount++});
}

void OverrideManager::UpdateLevelData(LevelData& levelData, const IGuidRepository&) {
    levelData.SetByType(SaveKey, OverrideSaveData{world->Get<OverriderStatusData>(entInv),
                                                  world->Get<OverriderStatusData>(entInput),
                                                  world->Get<OverriderStatusData>(entBack)});
}

void OverrideManager::LoadFromLevelData(const LevelData& levelData, const IGuidRepository&) {
    const auto entry = levelData.TypeObjects.find(SaveKey);
    const auto* saved = entry != levelData.TypeObjects.end() ? entry->second.TryAs<OverrideSaveData>() : nullptr;
    // Without an entry, or with one of another type, the current statuses stay and no signal is
    // made.
    if (!saved)
        return;
    Restore(entInv, saved->inventory);
    Restore(entInput, saved->input);
    Restore(entBack, saved->backButton);
}

void OverrideManager::Restore(Entity entity, const OverriderStatusData& saved) {
    // The subsystem is the entity's own: a file that named another would leave this one without a status.
    auto& status = world->Get<OverriderStatusData>(entity);
    // The list comes back too, so pops after loading still find the statuses that were replaced
    // before the save.
    status = {saved.isEnabled, saved.isInteractable, status.subSystem, saved.list};
    EntityBuilder builder(*world);
    SignalStatus(builder, status.subSystem, status.isEnabled, status.isInteractable);
}

}
