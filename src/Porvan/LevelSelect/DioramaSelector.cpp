/*
 * Moves a continuous position towards a target each frame and derives from it which room shows and
 * how far it is turned. Input changes the target, and OnUpdate does the moving. Near targets are
 * reached through ordinary room changes, while distant ones skip what lies between. Both ways
 * switch rooms through SwitchTo, which keeps the visible model, the active index and the change
 * event in step.
 */
#include "Porvan/LevelSelect/DioramaSelector.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "Porvan/LevelSelect/DioramaBehaviour.h"
#include "Porvan/Save/ProgressManager.h"

namespace Porvan::Menu {

namespace {

int NearestRoom(float position) {
    return static_cast<int>(std::floor(position + 0.5f));
}

}

void DioramaSelector::Describe(Engine::Type<DioramaSelector>& type) {
    type.Field("speed", &DioramaSelector::speed)
        .Method("Next", &DioramaSelector::Next)
        .Method("Previous", &DioramaSelector::Previous);
}

void DioramaSelector::Construct(DioramaBehaviour& models, const Save::ProgressManager& progress) {
    dioramas = &models;
    lastActiveIndex = std::clamp(progress.NextLevelIndex(), 0, models.Count() - 1);
    // The top finished level is 0 both before and after the tutorial.
    if (lastActiveIndex == 1 && !progress.CompletedTutorial())
        lastActiveIndex = 0;
    // Nothing has been reported yet, so this also raises the first index change.
    JumpTo(lastActiveIndex);
}

DioramaSelector::Room DioramaSelector::GetIndex() const {
    return {lastActiveIndex, dioramas->GetLevelAsset(lastActiveIndex)};
}

void DioramaSelector::SetTarget(float room) {
    target = std::clamp(room, 0.0f, static_cast<float>(dioramas->Count() - 1));
}

void DioramaSelector::JumpTo(int index) {
    SwitchTo(index);
    r = target = static_cast<float>(index);
    Set(r);
}

void DioramaSelector::FinishRotation() {
    const float below = std::floor(target);
    // For example, 2.5 becomes 2 and 2.6 becomes 3.
    target = target - below > 0.5f ? below + 1 : below;
}

void DioramaSelector::OnUpdate() {
    const float step = GetTime().DeltaTime() * speed;
    // The min and max stop the step at the target, so a long frame cannot overshoot.
    r = r < target ? std::min(r + step, target) : std::max(r - step, target);
    if (std::abs(target - r) > 1)
        r = SetWithNext(r, target);
    else
        Set(r);
}

void DioramaSelector::Set(float position) {
    if (NearestRoom(position) != lastActiveIndex)
        SwitchTo(NearestRoom(position));
    Turn(position);
}

float DioramaSelector::SetWithNext(float position, float next) {
    const bool leavesRoom = NearestRoom(position) != lastActiveIndex;
    if (leavesRoom)
        SwitchTo(static_cast<int>(next));
    Turn(position);
    if (!leavesRoom)
        return position;
    // Resumes half a room short of the target. Going from 0 to 4, room 4 replaces room 0 at
    // position 0.5 and the position jumps to 3.5; both give a yaw of -45, so the turn continues
    // smoothly.
    return next > position ? next - 0.5f : next + 0.5f;
}

void DioramaSelector::SwitchTo(int index) {
    // Hiding comes before showing because JumpTo may pass the room that is already active, which
    // must end up visible.
    dioramas->DisableIndex(lastActiveIndex);
    dioramas->SetIndex(index);
    // Updated before the event, so that a listener calling GetIndex gets the new room.
    lastActiveIndex = index;
    InvokeIndexChange(index);
}

void DioramaSelector::Turn(float position) {
    // A whole position gives 0 degrees; 1.75 is nearest to room 2 and gives -22.5.
    const float yaw = (position + 0.5f - static_cast<float>(NearestRoom(position))) * 90 - 45;
    dioramas->SetRotation(lastActiveIndex, Engine::FromEuler({0, yaw, 0}));
}

void DioramaSelector::InvokeIndexChange(int index) {
    if (std::exchange(privIndex, index) != index)
        OnIndexChange.Raise(index, dioramas->GetLevelAsset(index));
}

}
