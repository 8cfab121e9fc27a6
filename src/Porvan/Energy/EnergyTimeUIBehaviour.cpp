/*
 * Shows the timer's remaining time as minutes and seconds, and shows or hides the text with the
 * timer's state.
 */
#include "Porvan/Energy/EnergyTimeUIBehaviour.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"

namespace Porvan::Energy {

void EnergyTimeUIBehaviour::Describe(Engine::Type<EnergyTimeUIBehaviour>& type) {
    type.Field("energyText", &EnergyTimeUIBehaviour::energyText);
}

void EnergyTimeUIBehaviour::OnStart() {
    UpdateText(energyTimer->TimeRemaining());
    subscriptions.push_back(energyTimer->OnTimeChange.Subscribe([this](auto time) { UpdateText(time); }));
    subscriptions.push_back(energyTimer->OnActiveChange.Subscribe([this](bool on) { OnTimerActiveChange(on); }));
    // The event reports later changes only, so the present state is applied by hand.
    OnTimerActiveChange(energyTimer->IsTimerActive());
}

void EnergyTimeUIBehaviour::UpdateText(std::chrono::seconds time) {
    // It is negative for the one second in which an absence is caught up.
    const auto seconds = std::max(time, std::chrono::seconds(0)).count();
    // 125 seconds give 02:05. Minutes are not wrapped into hours, so 3600 seconds give 60:00.
    energyText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void EnergyTimeUIBehaviour::OnTimerActiveChange(bool isActive) {
    energyText->Owner().SetActive(isActive);
}

}
