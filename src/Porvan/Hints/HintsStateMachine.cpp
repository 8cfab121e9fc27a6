/*
 * Holds which offer the hint button makes and tells listeners through OnStateChanged. Entering
 * NoCoinsForHint starts a countdown, and its end leads to the ad offer, which stays until the
 * group is opened or the player can afford a hint.
 */
#include "Porvan/Hints/HintsStateMachine.h"

#include "Engine/Core/Log.h"
#include "OstrelScript/IAdmobProvider.h"
#include "Porvan/Energy/EnergySettings.h"

namespace Porvan::Hints {

using enum HintsStateMachine::HintButtonState;

HintsStateMachine::HintsStateMachine(const Energy::EnergySettings& settings, Ads::IAdmobProvider& admobProvider)
    : admobProvider(admobProvider), timeToWait(settings.pityNoCoinsForHintTime) {}

void HintsStateMachine::Init(bool canAffordHint) {
    Enter(canAffordHint ? HasCoinsForHint : NoCoinsForHint);
}

void HintsStateMachine::OnCoinsChange(bool isOpenedGroup, bool canAfford) {
    if (isOpenedGroup)
        SetState(OpenedGroup);
    else if (canAfford)
        SetState(HasCoinsForHint);
    else if (currentState != AdForHint && !timerEnabled)
        SetState(NoCoinsForHint);
}

void HintsStateMachine::OnCurrentHintChanged() {
    if (timerEnabled)
        StartTimer();
}

void HintsStateMachine::SetState(HintButtonState state) {
    if (state != currentState)
        Enter(state);
}

// If no ad is ready, the state stays NoCoinsForHint with the timer off. SetState ignores an
// unchanged state, so no new countdown starts until another state has been entered in between.
void HintsStateMachine::SetAdState() {
    timerEnabled = false;
    if (admobProvider.RewardedHintIsReady())
        Enter(AdForHint);
    else
        Engine::Log::Info("TimeOut but ad is not ready");
}

void HintsStateMachine::StartTimer() {
    timerEnabled = true;
    timeRemaining = timeToWait;
}

void HintsStateMachine::UpdateTick(float dt) {
    timeRemaining -= dt;
    if (timeRemaining <= 0)
        SetAdState();
}

void HintsStateMachine::Enter(HintButtonState state) {
    currentState = state;
    timerEnabled = false;
    if (state == NoCoinsForHint)
        StartTimer();
    OnStateChanged.Raise(state);
}

}
