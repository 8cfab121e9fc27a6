#pragma once

#include "ZView/Rotation/RotationSystems.h"

// In the names, A is a view at rest, Atr an animated rotation and C a close-up.
namespace ZView {

struct CloseupTransition {
    float duration = 0;
    float elapsed = 0;
    Vector3 fromPos;
    Quaternion fromRot;
    Vector3 toPos;
    Quaternion toRot;
    EasingType moveEasing{};
    EasingType rotateEasing{};
    bool isExit = false;
};

class CloseupSystem : public ViewSystem {
public:
    using ViewSystem::ViewSystem;

protected:
    /// Flies from `start` into a new close-up on top of `parent`.
    void Enter(const CloseupSignal& signal, Entity parent, Placement start);
    /// Flies from a close-up to a view below it.
    void Leave(Entity closeup, Entity target, float duration, EasingType moveEasing, EasingType rotateEasing);

    Inspections inspections{world};
};

/// Leaves all close-ups, at once or in one camera move.
class CloseupTopExitDisambiguationSystem final : public CloseupSystem {
public:
    using CloseupSystem::CloseupSystem;
    void Run() override;

private:
    Filter<BackToTopSignal> signals{world};
    Filter<AroundView> roomViews{world};
    Filter<CloseupView, CurrentViewTag> closeup{world};
};

class CloseupSignalA2CSystem final : public CloseupSystem {
public:
    using CloseupSystem::CloseupSystem;
    void Run() override;

private:
    Filter<CloseupSignal> signals{world};
    Filter<Level, CurrentViewTag> atRest{world};
};

class CloseupSignalAtr2CSystem final : public CloseupSystem {
public:
    using CloseupSystem::CloseupSystem;
    void Run() override;

private:
    Filter<CloseupSignal> signals{world};
    Filter<AroundTransition, CurrentViewTag> turning{world};
};

/// Turns "back" into the exit of whatever is innermost.
class BackSignalDisambiguationSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<BackSignal> signals{world};
    Filter<CloseupView, CurrentViewTag> closeup{world};
    Inspections inspections{world};
};

class CloseupExitSignalSystem final : public CloseupSystem {
public:
    using CloseupSystem::CloseupSystem;
    void Run() override;

private:
    Filter<CloseupExitSignal> signals{world};
    Filter<CloseupView, CurrentViewTag> closeup{world};
};

class CloseupTransitionSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<CloseupTransition, CurrentViewTag> moving{world};
};

class CloseupFinishA2CSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<CloseupTransition, CurrentViewTag> moving{world};
};

/// Offers the way back once the camera has arrived, and withdraws it as soon as it sets out for the room.
class BackButtonRequestSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<TransitionInfo> reports{world};
};

/// Reports a zoom without moving the camera. It is not among the systems that run.
class CloseupZoomSignalSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<CloseupZoomSignal> signals{world};
    Filter<CloseupView, Level, CurrentViewTag> closeup{world};
};

}
