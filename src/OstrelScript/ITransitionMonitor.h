#pragma once

#include "Engine/Core/Event.h"

namespace Porvan::LevelSave {

/// Tells whether anything in the level is on the move; snapshots are taken only while nothing is.
class ITransitionMonitor {
public:
    virtual ~ITransitionMonitor() = default;

    virtual bool IsTransitioning() const = 0;

    /// True for busy. Idle is reported again after every instant change.
    Engine::Event<bool> TransitionStatusChanged;
};

}
