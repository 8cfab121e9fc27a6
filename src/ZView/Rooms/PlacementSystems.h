/*
 * Declares the systems that pass the current view's rotation on to the room and its placement on
 * to the camera. The view filters ask for CurrentViewTag, so a view that has lost the tag stops
 * having an effect.
 */
#pragma once

#include "ZView/Rotation/RotationSystems.h"
#include "ZView/Shake/CameraShaker.h"

// These make the walls and the camera follow the current view.
namespace ZView {

class AroundRoomApplySystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<AroundTransition, CurrentViewTag> turning{world};
};

class AroundManualRoomApplySystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<AroundManualView, CurrentViewTag> dragged{world};
};

class AroundTransitionToPlacementSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<Placement, CurrentViewTag> current{world};
};

// Needs only a Placement, so room moves reach the camera through here as well as rotations.
class PlacementApplySystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<Placement, CurrentViewTag> current{world};
    Filter<CameraShakeData> shakes{world};
};

}
