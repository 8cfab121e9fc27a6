/*
 * Carries out queued pushes and pops on the status of each subsystem, using its list as a stack,
 * and signals the result. The push system lets earlier pops go first; the pop system then handles
 * what remains.
 */
#include "ZView/Overrides/OverrideSystems.h"

#include "ZView/BackButton/GameBackArrowUI.h"

namespace ZView {

OverriderStatusData* OverriderSystem::StatusOf(SubSystem subSystem) const {
    for (const Entity entity : statuses) {
        if (auto& status = world.Get<OverriderStatusData>(entity); status.subSystem == subSystem)
            return &status;
    }
    return nullptr;
}

void OverriderSystem::PopBefore(std::uint64_t sequence) {
    for (const Entity entity : pops) {
        // A copy, because the entity is destroyed before the values are used.
        const OverriderOnPopData pop = world.Get<OverriderOnPopData>(entity);
        // Stopping here relies on the filter yielding pops in the order of their requests.
        if (pop.sequence >= sequence)
            return;
        world.Destroy(entity);

        // With nothing to restore, these defaults are signalled: enabled and interactable.
        OverriderStatusElement restored;
        if (auto* status = StatusOf(pop.subSystem); status && !status->list.empty()) {
            restored = status->list.back();
            status->list.pop_back();
            status->isEnabled = restored.isEnable;
            status->isInteractable = restored.isInteractable;
        }
        SignalStatus(builder, pop.subSystem, restored.isEnable, restored.isInteractable);
    }
}

void OverriderOnPushSystem::Run() {
    for (const Entity entity : pushes) {
        const OverriderOnPushData push = world.Get<OverriderOnPushData>(entity);
        // For push 0, pop 1, push 2 in one run, the pop undoes push 0 before push 2 saves the
        // status.
        PopBefore(push.sequence);
        if (auto* status = StatusOf(push.subSystem)) {
            status->list.push_back({status->isEnabled, status->isInteractable});
            status->isEnabled = push.isEnabled;
            status->isInteractable = push.isInteractable;
        }
        SignalStatus(builder, push.subSystem, push.isEnabled, push.isInteractable);
    }
}

void OverriderOnPopSystem::Run() {
    PopBefore(std::numeric_limits<std::uint64_t>::max());
}

void OverrideOnBackButtonUpdateSystem::Run() {
    // Only the last signal counts.
    if (const auto signal = LastComponent(signals); signal && shared.gameBackArrowUi)
        shared.gameBackArrowUi->SetOverride(*signal);
}

}
