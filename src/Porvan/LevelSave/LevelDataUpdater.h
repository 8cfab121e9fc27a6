#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Core/Event.h"

namespace ZSystem::GameState {
class ILevelDataHolder;
}

namespace Porvan::LevelSave {

class ITransitionMonitor;

/// Takes a snapshot of the level once it has come to rest, so that a burst of changes costs only one.
class LevelDataUpdater final : public Engine::ILateTickable, public Engine::IDisposable {
public:
    /// Late ticks from the last report to the snapshot.
    static constexpr int UpdateFrameDelay = 3;

    LevelDataUpdater(ITransitionMonitor& transitionMonitor, ZSystem::GameState::ILevelDataHolder& dataHolder);

    void LateTick() override;
    void Dispose() override { onStatus.Reset(); }

    Engine::Event<> DataUpdated;

private:
    ZSystem::GameState::ILevelDataHolder& dataHolder;
    Engine::Subscription onStatus;
    int updateFrameDelay = 0;
    bool inTransition = false;
};

}
