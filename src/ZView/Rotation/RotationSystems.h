#pragma once

#include "ZView/Inspection/Inspections.h"
#include "ZView/World/NavigationSignals.h"
#include "ZView/World/ViewSystem.h"

// In the names, A is a room view at rest, M one that is dragged and At an animated rotation.
namespace ZView {

/// In view indexes and seconds.
struct AroundTransition {
    float rotation = 0;
    float elapsed = 0;
    float from = 0;
    float to = 0;
    float duration = 0;
    EasingType easingRotation{};
};

class RotationSystem : public ViewSystem {
public:
    using ViewSystem::ViewSystem;

protected:
    /// Whether the player's hand is free to turn the room, and the room allows that view.
    bool MayTurnTo(float rotation) const;
    /// The view one step from `from` that the first signal asks for, if it is allowed. Takes the signal away, or one
    /// that lives for two runs could turn twice.
    std::optional<int> TakeTurn(const Filter<RotateSignal>& signals, float from);
    /// Animates from the source, as it is placed, to a new room view.
    void StartRotation(Entity source, float from, int target, float duration);

    Inspections inspections{world};
};

class RotationSetASystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<SetRotationSignal> signals{world};
    Filter<AroundView, CurrentViewTag> atRest{world};
};

class RotationSetAtSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<SetRotationSignal> signals{world};
    Filter<AroundTransition, CurrentViewTag> turning{world};
};

class RotateSignalA2ASystem final : public RotationSystem {
public:
    using RotationSystem::RotationSystem;
    void Run() override;

private:
    Filter<RotateSignal> signals{world};
    Filter<AroundView, CurrentViewTag> atRest{world};
};

class RotateSignalM2ASystem final : public RotationSystem {
public:
    using RotationSystem::RotationSystem;
    void Run() override;

private:
    Filter<RotateSignal> signals{world};
    Filter<AroundManualView, CurrentViewTag> dragged{world};
};

class RotateTransitionA2ASystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<AroundTransition, CurrentViewTag> turning{world};
};

class RotateFinishA2ASystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<AroundTransition, CurrentViewTag> turning{world};
};

class RotateManualStartSystem final : public RotationSystem {
public:
    using RotationSystem::RotationSystem;
    void Run() override;

private:
    Filter<RotateManualStartSignal> signals{world};
    Filter<AroundView, CurrentViewTag> atRest{world};
};

class RotateManualDiffSystem final : public RotationSystem {
public:
    using RotationSystem::RotationSystem;
    void Run() override;

private:
    Filter<RotateManualDiffSignal> signals{world};
    Filter<AroundManualView, CurrentViewTag> dragged{world};
};

/// Snaps a released drag to the nearer view.
class RotateManualFinishSystem final : public RotationSystem {
public:
    using RotationSystem::RotationSystem;
    void Run() override;

private:
    Filter<RotateManualFinishSignal> signals{world};
    Filter<AroundManualView, CurrentViewTag> dragged{world};
};

/// Drops whatever is open or moving, and leaves one room view at rest.
class NormalizeViewSignalSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<NormalizeViewSignal> signals{world};
    Filter<CurrentViewTag> cameraMoves{world, Engine::Without<Level>{}};
    Filter<AroundManualView> draggedViews{world};
    Filter<AroundView> roomViews{world};
    Filter<CloseupView> closeups{world};
    Inspections inspections{world};
};

}
