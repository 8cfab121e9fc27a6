/*
 * Moves through a ring of scenarios by switching one parent object off and the next one on, then
 * showing the new name. The same component also sets the render scale and toggles the
 * post-processing volume on the camera's object, with the outline coloured from the volume's
 * state. The scenario and the volume are looked up again on each use, so `index` and the volume's
 * enabled flag are the state to keep right.
 */
#include "Quenby/Performance/ScenarioSequencer.h"

#include "Engine/Core/Error.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "Quenby/Performance/FPSCounter.h"

namespace Quenby {

using namespace Engine;

void Scenario::Describe(Type<Scenario>& type) {
    type.Field("parent", &Scenario::parent).Field("scenarioName", &Scenario::scenarioName);
}

void PostProcessingVolume::Describe(Type<PostProcessingVolume>& type) {
    type.Field("effect", &PostProcessingVolume::effect);
}

void PostProcessingVolume::OnDisable() {
    if (effect)
        effect->SetActive(false);
}

void ScenarioSequencer::Describe(Type<ScenarioSequencer>& type) {
    type.Field("Scenarios", &ScenarioSequencer::Scenarios)
        .Field("index", &ScenarioSequencer::index)
        .Field("scenarioName", &ScenarioSequencer::scenarioName)
        .Field("Outline", &ScenarioSequencer::Outline)
        .Field("mainCamera", &ScenarioSequencer::mainCamera)
        .Method("Next", &ScenarioSequencer::Next)
        .Method("Previous", &ScenarioSequencer::Previous)
        .Method("SetRenderScale", &ScenarioSequencer::SetRenderScale)
        .Method("PostProcessingToggle", &ScenarioSequencer::PostProcessingToggle);
}

// No parent is switched here, so the scene itself decides which sets are active before the first
// move.
void ScenarioSequencer::OnStart() {
    ShowPostProcessing();
    scenarioName->SetText(Current().scenarioName);
}

void ScenarioSequencer::Move(int step) {
    // This has to come before `index` changes, because `Current` reads it.
    Current().parent->SetActive(false);
    const int count = static_cast<int>(Scenarios.size());
    // Adding `count` keeps a step back from going negative: with 4 scenarios, 0 and -1 give 3 % 4
    // = 3, while 3 and 1 give 8 % 4 = 0.
    index = (count + index + step) % count;
    Current().parent->SetActive(true);
    scenarioName->SetText(Current().scenarioName);
    // Frames of the scenario just left would otherwise count in the figures of the new one.
    if (FPSCounter* counter = FPSCounter::Instance())
        counter->ClearAvg();
}

void ScenarioSequencer::SetRenderScale(float value) {
    graphics->SetRenderScale(value);
}

void ScenarioSequencer::PostProcessingToggle() {
    Volume().SetEnabled(!Volume().IsEnabled());
    // The colour is read back from the volume, so it must follow the toggle.
    ShowPostProcessing();
}

void ScenarioSequencer::ShowPostProcessing() {
    Outline->SetColor(Volume().IsEnabled() ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

const Scenario& ScenarioSequencer::Current() const {
    return At(Scenarios, index, "ScenarioSequencer.Scenarios");
}

PostProcessingVolume& ScenarioSequencer::Volume() const {
    return mainCamera->Owner().RequireComponent<PostProcessingVolume>();
}

}
