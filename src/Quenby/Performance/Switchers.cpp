/*
 * Steps the target frame rate and the loaded scene through their lists on request, and sweeps a
 * camera's field of view on every update. Both switchers keep an index that wraps to 0 at the end
 * of the list and show the chosen entry in a text.
 */
#include "Quenby/Performance/Switchers.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Widgets/Text.h"

namespace Quenby {

using namespace Engine;

void TargetFpsSwitcher::Describe(Type<TargetFpsSwitcher>& type) {
    type.Field("targetFPS", &TargetFpsSwitcher::targetFPS)
        .Field("targetText", &TargetFpsSwitcher::targetText)
        .Method("NextTarget", &TargetFpsSwitcher::NextTarget)
        .Method("SetTargetFrameRate", &TargetFpsSwitcher::SetTargetFrameRate);
}

void TargetFpsSwitcher::NextTarget() {
    // With the five default rates, index 4 fails 5 < 5 and goes back to 0, so 90 is followed by
    // 60.
    index = index + 1 < std::ssize(targetFPS) ? index + 1 : 0;
    SetTargetFrameRate();
}

// Applies the current entry without advancing, so the start, a step and a call by name share one
// path.
void TargetFpsSwitcher::SetTargetFrameRate() {
    const int rate = At(targetFPS, index, "TargetFpsSwitcher.targetFPS");
    screen->SetTargetFrameRate(rate);
    targetText->SetText(std::to_string(rate));
}

void SceneSwitcher::Describe(Type<SceneSwitcher>& type) {
    type.Field("sceneName", &SceneSwitcher::sceneName)
        .Method("NextScene", &SceneSwitcher::NextScene)
        .Method("SetName", &SceneSwitcher::SetName);
}

void SceneSwitcher::NextScene() {
    // Steps from its own counter, which starts at 0, and not from the scene that is loaded.
    currentBuildIndex = currentBuildIndex + 1 < std::ssize(scenes->BuildOrder()) ? currentBuildIndex + 1 : 0;
    scenes->LoadSceneAsync(currentBuildIndex);
    // The load is asynchronous, so the text may name the new scene before it is there.
    SetName(currentBuildIndex);
}

void SceneSwitcher::SetName(int buildIndex) {
    sceneName->SetText(At(scenes->BuildOrder(), buildIndex, "the build order"));
}

void ChageFov::Describe(Type<ChageFov>& type) {
    type.Field("speed", &ChageFov::speed);
}

void ChageFov::OnStart() {
    camera = Owner().RequireComponent<Camera>();
}

void ChageFov::OnUpdate() {
    constexpr float Narrowest = 20;
    constexpr float Widest = 120;
    camera->fieldOfView += speed * GetTime().DeltaTime();
    // At a speed of -10 the view narrows from 120 to 20 in ten seconds, then jumps back to 120.
    if (camera->fieldOfView < Narrowest)
        camera->fieldOfView = Widest;
}

}
