#pragma once

#include "Engine/Scene/Component.h"
#include "Porvan/Hints/HintsStateMachine.h"

namespace Engine {
class Text;
}

namespace OstrelScript::Tasks {
class TaskPanelBehaviour;
}

namespace Porvan::Energy {
class IEnergyManager;
}

namespace Porvan::Menu {
class IStoreBehaviour;
}

namespace Porvan::Hints {

class HintViewController;

/// A level's hint button: one of three, by what the hint costs.
class HintsMenuPanel final : public Engine::Component {
public:
    static void Describe(Engine::Type<HintsMenuPanel>& type);
    void Construct(HintViewController& controller, Energy::IEnergyManager& energy,
                   OstrelScript::Services::UpdateService& updateService, Menu::IStoreBehaviour& store,
                   HintsStateMachine& stateMachine, const Energy::EnergySettings& settings,
                   OstrelScript::Tasks::TaskPanelBehaviour* taskPanel);

    void UpdateButtons();

    void OnFreeClick();
    /// Opens the store when the player has too few.
    void OnBuyWithCoinsClick();
    void OnBuyWithAd();

private:
    void OnDestroy() override { subscriptions.clear(); }
    void OnStateChanged(HintsStateMachine::HintButtonState state);
    void ShowButton(const Engine::SceneObject& shown);
    /// What a hint is asked for shows on the scene, where the list would lie over it.
    void PutAwayTheTaskList();

    Engine::Handle<Engine::SceneObject> hintFreeButton;
    Engine::Handle<Engine::SceneObject> hintForCoinsButton;
    Engine::Handle<Engine::SceneObject> hintForAdButton;
    Engine::Handle<Engine::Text> priceText;

    HintViewController* hintViewController = nullptr;
    Energy::IEnergyManager* energyManager = nullptr;
    Menu::IStoreBehaviour* storeBehaviour = nullptr;
    HintsStateMachine* hintsStateMachine = nullptr;
    /// Empty in a level without tasks.
    Engine::Handle<OstrelScript::Tasks::TaskPanelBehaviour> taskPanel;
    Engine::Subscriptions subscriptions;
};

}
