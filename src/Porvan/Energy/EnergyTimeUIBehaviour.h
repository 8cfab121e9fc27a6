/*
 * Puts the countdown of an IEnergyTimer into a text, driven by the timer's two events.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Porvan/Energy/IEnergyTimer.h"

namespace Engine {
class Text;
}

namespace Porvan::Energy {

/// The countdown to the next key, shown while the timer runs.
class EnergyTimeUIBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<EnergyTimeUIBehaviour>& type);

    void Construct(IEnergyTimer& timer) { energyTimer = &timer; }

private:
    void OnStart() override;
    // The handlers capture this, so they must go with the component. Hiding the text does not drop
    // them, so the timer's next start can show it again.
    void OnDestroy() override { subscriptions.clear(); }
    void UpdateText(std::chrono::seconds time);
    void OnTimerActiveChange(bool isActive);

    Engine::Handle<Engine::Text> energyText;

    IEnergyTimer* energyTimer = nullptr;
    Engine::Subscriptions subscriptions;
};

}
