#pragma once

#include "Engine/Core/Event.h"
#include "OstrelScript/Services/UpdateService.h"

namespace Porvan::Ads {
class IAdmobProvider;
}

namespace Porvan::Energy {
struct EnergySettings;
}

namespace Porvan::Hints {

/// Decides what a hint costs. A player who cannot afford one is offered an ad after a countdown, once.
class HintsStateMachine final : public OstrelScript::IUpdateReceiver {
public:
    enum class HintButtonState { OpenedGroup, HasCoinsForHint, NoCoinsForHint, AdForHint };

    HintsStateMachine(const Energy::EnergySettings& settings, Ads::IAdmobProvider& admobProvider);

    /// Always announces its state.
    void Init(bool canAffordHint);
    void OnCoinsChange(bool isOpenedGroup, bool canAfford);
    /// A player who got further waits afresh.
    void OnCurrentHintChanged();
    void SetState(HintButtonState state);
    void SetAdState();
    void StartTimer();

    bool EnableUpdate() const override { return timerEnabled; }
    void UpdateTick(float dt) override;

    Engine::Event<HintButtonState> OnStateChanged;

private:
    void Enter(HintButtonState state);

    Ads::IAdmobProvider& admobProvider;
    HintButtonState currentState = HintButtonState::OpenedGroup;
    bool timerEnabled = false;
    float timeRemaining = 0;
    float timeToWait;
};

}
