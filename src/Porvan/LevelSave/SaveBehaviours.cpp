/*
 * Turns pause, transition and save events into a save request or a visible signal, and key presses
 * into state changes. The indicator is driven by events: its subscriptions set the transition
 * image or restart a countdown, and the frame update turns that countdown into the save image's
 * brightness. The test component polls its keys each frame and hands reloading over to the game
 * state machine. The collaborators arrive through the Construct methods, which must run before the
 * callbacks that use them.
 */
#include "Porvan/LevelSave/SaveBehaviours.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/GameState/States.h"
#include "Porvan/LevelSave/ILevelSaveService.h"
#include "Porvan/LevelSave/LevelDataUpdater.h"
#include "Porvan/LevelSave/TransitionMonitor.h"

namespace Porvan::LevelSave {

using namespace Engine;
using namespace ZSystem::GameState;

void SaveFileOnPauseBehaviour::OnApplicationPause(bool paused) {
    OstrelScript::ZLog::Log(OstrelScript::LogSys::SaveManager,
                            fmt::format("SaveFileOnPause:: OnApplicationPause: {}", paused ? "True" : "False"));
    // Resuming is logged too, but requests no save.
    if (paused)
        levelSaveService->SaveCurrent();
}

void LevelSaveIndicatorBehaviour::Describe(Type<LevelSaveIndicatorBehaviour>& type) {
    type.Field("saveIndicator", &LevelSaveIndicatorBehaviour::saveIndicator)
        .Field("transitionIndicator", &LevelSaveIndicatorBehaviour::transitionIndicator)
        .Field("duration", &LevelSaveIndicatorBehaviour::duration);
}

void LevelSaveIndicatorBehaviour::Construct(TransitionMonitor& transitionMonitor, LevelDataUpdater& levelDataUpdater) {
    // The monitor's event carries later changes, so the image needs a starting state of its own.
    SetTransitionIndicator(false);
    // Both callbacks capture this component, which is why OnDestroy drops the subscriptions.
    subscriptions.push_back(
        transitionMonitor.TransitionStatusChanged.Subscribe([this](bool isBusy) { SetTransitionIndicator(isBusy); }));
    subscriptions.push_back(levelDataUpdater.DataUpdated.Subscribe([this] { ShowSaveIndicator(); }));
}

void LevelSaveIndicatorBehaviour::SetTransitionIndicator(bool isActive) {
    transitionIndicator->SetEnabled(isActive);
}

void LevelSaveIndicatorBehaviour::ShowSaveIndicator() {
    // A snapshot during a fade restarts the full countdown; flashes do not queue up.
    time = duration;
    SetBrightness(1);
}

void LevelSaveIndicatorBehaviour::OnUpdate() {
    if (time <= 0)
        return;
    time -= GetTime().DeltaTime();
    // The clamp makes the flash hold and then fade. With a duration of 1.1, the image stays at
    // full brightness for 0.1 seconds, is at 0.5 when half a second is left, and ends at exactly 0
    // even if the last step takes the time below zero.
    SetBrightness(std::clamp(time, 0.0f, 1.0f));
}

void LevelSaveIndicatorBehaviour::SetBrightness(float brightness) {
    saveIndicator->SetColor({brightness, brightness, brightness, brightness});
}

void LevelSaveTest::Describe(Type<LevelSaveTest>& type) {
    type.Method("LoadFromRestart", &LevelSaveTest::LoadFromRestart)
        .Method("LoadFromSave", &LevelSaveTest::LoadFromSave);
}

void LevelSaveTest::Construct(TransitionMonitor& monitor, IGameStateMachine& machine, const InputDevices& devices) {
    // The addresses are kept, so these objects must outlive the component's use of them.
    transitionMonitor = &monitor;
    stateMachine = &machine;
    input = &devices;
}

bool LevelSaveTest::IsTransitioning() const {
    return transitionMonitor->IsTransitioning();
}

void LevelSaveTest::LoadFromRestart() {
    stateMachine->ChangeState<SaveThenReLoad>();
}

void LevelSaveTest::LoadFromSave() {
    stateMachine->ChangeState<ReloadFromSave>();
}

void LevelSaveTest::OnUpdate() {
    if (input->WasPressed(Key::T))
        transitionMonitor->PrintTransitioning();
    if (input->WasPressed(Key::R))
        LoadFromRestart();
}

}
