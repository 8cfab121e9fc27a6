#pragma once

#include "ZView/Overrides/OverrideComponents.h"
#include "ZView/World/ViewSystem.h"

namespace ZView {

class OverriderSystem : public ViewSystem {
public:
    using ViewSystem::ViewSystem;

protected:
    /// Null when the subsystem has none.
    OverriderStatusData* StatusOf(SubSystem subSystem) const;
    /// Carries out, and deletes, the pops that were requested before that point in the sequence.
    void PopBefore(std::uint64_t sequence);

private:
    Filter<OverriderStatusData> statuses{world};
    Filter<OverriderOnPopData> pops{world};
};

/// Also carries out the pops that were requested ahead of a push.
class OverriderOnPushSystem final : public OverriderSystem {
public:
    using OverriderSystem::OverriderSystem;
    void Run() override;

private:
    Filter<OverriderOnPushData> pushes{world};
};

class OverriderOnPopSystem final : public OverriderSystem {
public:
    using OverriderSystem::OverriderSystem;
    void Run() override;
};

class OverrideOnBackButtonUpdateSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<BackButton::BackButtonOverrideSignal> signals{world};
};

}
