/*
 * Joins the hint button to the state machine that chooses it. Changes of coins, current hint or
 * hint group go through UpdateButtons to the machine, and the machine's event comes back to
 * OnStateChanged, which shows one of the three buttons. The click handlers put the task list away
 * first and then ask the hint controller for the hint, or open the store.
 */
#include "Porvan/Hints/HintsMenuPanel.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Hints/HintViewController.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/Tasks/TaskListView.h"
#include "Porvan/Energy/EnergySettings.h"
#include "Porvan/Menu/IStoreBehaviour.h"

namespace Porvan::Hints {

using ButtonState = HintsStateMachine::HintButtonState;

void HintsMenuPanel::Describe(Engine::Type<HintsMenuPanel>& type) {
    type.Field("hintFreeButton", &HintsMenuPanel::hintFreeButton)
        .Field("hintForCoinsButton", &HintsMenuPanel::hintForCoinsButton)
        .Field("hintForAdButton", &HintsMenuPanel::hintForAdButton)
        .Field("priceText", &HintsMenuPanel::priceText)
        .Method("OnFreeClick", &HintsMenuPanel::OnFreeClick)
        .Method("OnBuyWithCoinsClick", &HintsMenuPanel::OnBuyWithCoinsClick)
        .Method("OnBuyWithAd", &HintsMenuPanel::OnBuyWithAd);
}

void HintsMenuPanel::Construct(HintViewController& controller, Energy::IEnergyManager& energy,
                               OstrelScript::Services::UpdateService& updateService, Menu::IStoreBehaviour& store,
                               HintsStateMachine& stateMachine, const Energy::EnergySettings& settings,
                               OstrelScript::Tasks::TaskPanelBehaviour* tasks) {
    hintViewController = &controller;
    if (tasks)
        taskPanel = *tasks;
    energyManager = &energy;
    storeBehaviour = &store;
    hintsStateMachine = &stateMachine;
    priceText->SetText(std::to_string(settings.coinsPerHint));

    // The machine counts down in its UpdateTick, so it has to be registered here for the ad offer
    // to come.
    updateService.Register(stateMachine);
    subscriptions.push_back(energy.OnCoinsChanged.Subscribe([this](int, int) { UpdateButtons(); }));
    subscriptions.push_back(controller.OnCurrentHintChanged.Subscribe([this](const std::string&) {
        // The state is brought up to date first; the machine then restarts its countdown if one is
        // still running.
        UpdateButtons();
        hintsStateMachine->OnCurrentHintChanged();
    }));
    subscriptions.push_back(controller.OnGroupChanged.Subscribe([this](int) { UpdateButtons(); }));
    subscriptions.push_back(
        stateMachine.OnStateChanged.Subscribe([this](ButtonState state) { OnStateChanged(state); }));
    // This must follow the subscription to OnStateChanged: Init raises that event, and it is what
    // shows the first button.
    stateMachine.Init(energy.CanAffordHint());
}

void HintsMenuPanel::UpdateButtons() {
    hintsStateMachine->OnCoinsChange(hintViewController->IsHintGroupOpened(), energyManager->CanAffordHint());
}

void HintsMenuPanel::OnFreeClick() {
    PutAwayTheTaskList();
    hintViewController->ShowCurrentHint();
}

// The coins button is also shown to a player who has too few, so the price is checked again at the
// click.
void HintsMenuPanel::OnBuyWithCoinsClick() {
    PutAwayTheTaskList();
    if (energyManager->CanAffordHint())
        hintViewController->BuyWithCoinsAndShowHint();
    else
        storeBehaviour->OpenStoreCoins();
}

void HintsMenuPanel::OnBuyWithAd() {
    PutAwayTheTaskList();
    hintViewController->WatchAdsAndShowHint();
}

void HintsMenuPanel::PutAwayTheTaskList() {
    if (taskPanel)
        taskPanel->PutAway();
}

// Two states share the coins button; they differ in whether the countdown to an ad runs. The throw
// is reached only by a value outside the enum.
void HintsMenuPanel::OnStateChanged(ButtonState state) {
    Engine::Log::Info("OnStateChanged: {}", Engine::EnumName(state));
    switch (state) {
    case ButtonState::OpenedGroup:
        return ShowButton(*hintFreeButton);
    case ButtonState::HasCoinsForHint:
    case ButtonState::NoCoinsForHint:
        return ShowButton(*hintForCoinsButton);
    case ButtonState::AdForHint:
        return ShowButton(*hintForAdButton);
    }
    throw Engine::Error("state: {} is out of range", static_cast<int>(state));
}

// Compares addresses, so the argument has to be one of the three button objects themselves; with
// another object all three would be switched off.
void HintsMenuPanel::ShowButton(const Engine::SceneObject& shown) {
    for (Engine::SceneObject* button : {&*hintFreeButton, &*hintForCoinsButton, &*hintForAdButton})
        button->SetActive(button == &shown);
}

}
