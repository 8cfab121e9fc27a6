#pragma once

#include "ZView/Inspection/Inspections.h"
#include "ZView/World/NavigationSignals.h"
#include "ZView/World/ViewSystem.h"

// In the names, A is a room view at rest and C a close-up.
namespace ZView {

struct MoveRoomTransition {
    float elapsed = 0;
    float duration = 0;
    float switchDelay = 0;
    bool hasSwitchedRoom = false;
    /// The view stays the same, so the camera turns smoothly. Otherwise it cuts when the rooms swap.
    bool withCameraMove = false;
    float moveJump = 0;
    EasingType easingType{};
    Vector3 fromPos;
    Vector3 toPos;
    Quaternion fromRot;
    Quaternion toRot;
    float fromFov = 0;
    float toFov = 0;
    int toRotation = 0;
    Engine::Handle<Room> nextRoom;
};

class MoveRoomSystem : public ViewSystem {
public:
    using ViewSystem::ViewSystem;

protected:
    /// `rotation` is the view of the room that is left.
    void StartMove(const MoveRoomSignal& signal, Entity source, int rotation);
    void SwitchOnce(MoveRoomTransition& move);
};

class MoveRoomDisambiguationSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<MoveRoomSignal> signals{world};
    Filter<CurrentViewTag> current{world};
    Inspections inspections{world};
};

class MoveRoomSignalA2ASystem final : public MoveRoomSystem {
public:
    using MoveRoomSystem::MoveRoomSystem;
    void Run() override;

private:
    Filter<MoveRoomFromTopSignal> signals{world};
    Filter<AroundView, CurrentViewTag> atRest{world};
};

class MoveRoomSignalC2ASystem final : public MoveRoomSystem {
public:
    using MoveRoomSystem::MoveRoomSystem;
    void Run() override;

private:
    Filter<MoveRoomFromCloseupSignal> signals{world};
    Filter<CloseupView, CurrentViewTag> closeup{world};
};

class MoveRoomTransitionA2ASystem final : public MoveRoomSystem {
public:
    using MoveRoomSystem::MoveRoomSystem;
    void Run() override;

private:
    Filter<MoveRoomTransition, CurrentViewTag> moving{world};
};

class MoveRoomFinishA2ASystem final : public MoveRoomSystem {
public:
    using MoveRoomSystem::MoveRoomSystem;
    void Run() override;

private:
    Filter<MoveRoomTransition, CurrentViewTag> moving{world};
};

}
