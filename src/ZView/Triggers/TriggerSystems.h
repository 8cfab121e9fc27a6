#pragma once

#include "ZView/Inspection/InspectComponents.h"
#include "ZView/Triggers/TriggerComponents.h"
#include "ZView/World/ViewSystem.h"

namespace ZView {

/// Turns the zooms of the 3D item display into reports.
class ItemZoom3dTriggerSystem final : public ViewSystem {
public:
    ItemZoom3dTriggerSystem(Engine::EntityWorld& world, SharedData& shared);
    void Run() override;

private:
    Filter<Level, CurrentViewTag> atRest{world};
    Filter<Level, InspectItemView> inspected{world};
    /// What the display said last, until that is reported.
    std::optional<bool> isInTransition;
    Engine::Subscription changed;
};

/// Switches the triggers on and off, and fires those that watch exits, as the view changes.
class TriggerLevelSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<TransitionInfo> reports{world};
};

/// The same for one report.
void SwitchTriggers(Engine::EntityWorld& world, Entity report);
/// Whether arriving at that view switches the trigger on as one of a scene object's: a tap or an item trigger allowed
/// at its level, which the view does not exclude.
bool IsSwitchedOnArriving(Engine::EntityWorld& world, Entity trigger, const Level& view);

class HintCloseupUpdateSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<TransitionInfo> reports{world};
};

}
