/*
 * Declares the three steps in a shake's life, which share no state but the CameraShakeData
 * entities in the world.
 */
#pragma once

#include "ZView/Shake/CameraShaker.h"
#include "ZView/World/ViewSystem.h"

namespace ZView {

class CameraShakeSignalSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<CameraShakeSignal> signals{world};
};

/// Stops the oldest shake only.
class CameraShakeStopSignalSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<CameraShakeStopSignal> signals{world};
    Filter<CameraShakeData> shakes{world};
};

// Ages and fades hits only. A shake without `isHit` keeps its amplitude and has no end of its own.
class CameraShakeProcessSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<CameraShakeData> shakes{world};
};

}
