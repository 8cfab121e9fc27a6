/*
 * Hands view transitions to the reporter and copies their outcome into the game status; reports
 * tagged EarlyFinish are withheld from the reporter but still read for the status.
 */
#pragma once

#include "ZView/World/ViewSystem.h"

// These carry the reports out of the world.
namespace ZView {

class ViewTransitionReportSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<TransitionInfo> reports{world, Engine::Without<EarlyFinish>{}};
};

class GameStatusUpdateSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<TransitionInfo> reports{world};
    Filter<Level, CurrentViewTag> atRest{world};
};

void SetStatusLevel(OstrelScript::Services::GameStatus& status, const Level& level);

}
