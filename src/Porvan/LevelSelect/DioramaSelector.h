#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace OstrelScript::Services {
struct LevelAsset;
}

namespace Porvan::Save {
class ProgressManager;
}

namespace Porvan::Menu {

class DioramaBehaviour;

/// The carousel. Its position chases a target, both counted in rooms. One room shows at a time: it turns by up to 45
/// degrees, and half-way to its neighbour that one takes its place.
class DioramaSelector final : public Engine::Component {
public:
    using LevelAsset = OstrelScript::Services::LevelAsset;

    struct Room {
        int index;
        const LevelAsset& levelAsset;
    };

    static void Describe(Engine::Type<DioramaSelector>& type);

    void Construct(DioramaBehaviour& models, const Save::ProgressManager& progress);

    /// The room that shows.
    Room GetIndex() const;
    float Position() const { return r; }
    float Target() const { return target; }
    /// Stops at the first and the last room.
    void SetTarget(float room);

    void JumpTo(int index);
    void Next() { RotateDiff(1); }
    void Previous() { RotateDiff(-1); }
    void RotateDiff(float diff) { SetTarget(target + diff); }
    /// Snaps the target to a whole room; exactly half-way goes down.
    void FinishRotation();

    /// Once for each arrival at a room.
    Engine::Event<int, const LevelAsset&> OnIndexChange;

private:
    void OnUpdate() override;
    void Set(float position);
    /// Skips the rooms on the way to `next`; gives the new position.
    float SetWithNext(float position, float next);
    void SwitchTo(int index);
    void Turn(float position);
    void InvokeIndexChange(int index);

    /// Rooms per second.
    float speed = 2;

    DioramaBehaviour* dioramas = nullptr;
    int lastActiveIndex = 0;
    float r = 0;
    float target = 0;
    /// The room that was reported last.
    int privIndex = -111;
};

}
