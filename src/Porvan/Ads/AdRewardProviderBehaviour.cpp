/*
 * Polls the reward flags once per frame and turns each into its effect: a hint in the active
 * scene, a payment through the energy manager, or the load of the selected level. Ad callbacks
 * only set flags, so the game objects are touched from the frame update alone. Construct has to
 * run before the first OnUpdate, since the pointers are null until then.
 */
#include "Porvan/Ads/AdRewardProviderBehaviour.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "OstrelScript/Hints/IHintView.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Porvan/GameState/States.h"

namespace Porvan::Ads {

using namespace ZSystem::GameState;

void AdRewardProviderBehaviour::Construct(AdRewards& earned, Energy::IEnergyManager& energy, IGameStateMachine& machine,
                                          Engine::SceneManager& sceneManager) {
    rewards = &earned;
    energyManager = &energy;
    gameStateMachine = &machine;
    scenes = &sceneManager;
}

// The flag is already cleared here, so a scene without a hint controller uses up the reward with
// no effect.
void AdRewardProviderBehaviour::GiveRewardHint() {
    if (auto* hints = scenes->ActiveScene().FindComponent<Hints::IHintViewController>())
        hints->ShowCurrentHint();
}

void AdRewardProviderBehaviour::GiveCoinsReward() {
    energyManager->GiveAfterLevelCoinsx5();
}

void AdRewardProviderBehaviour::GiveStoreRewardCoins() {
    energyManager->RewardCoins();
}

void AdRewardProviderBehaviour::GiveStoreRewardKey() {
    energyManager->RewardKeys();
}

void AdRewardProviderBehaviour::OnUpdate() {
    // The exchange reads and clears in one atomic step, so a flag set by another thread at that
    // moment is seen now or in the next frame. Two rewards of one kind within a frame count as
    // one.
    if (rewards->RewardHint.exchange(false))
        GiveRewardHint();
    if (rewards->RewardCoinsx5.exchange(false))
        GiveCoinsReward();
    if (rewards->RewardCoins.exchange(false))
        GiveStoreRewardCoins();
    if (rewards->RewardKeys.exchange(false))
        GiveStoreRewardKey();
    if (rewards->RewardPlay.exchange(false))
        StartRoutine(LoadSelectedLevel());
}

Engine::Routine AdRewardProviderBehaviour::LoadSelectedLevel() {
    // Copied before the wait, so a new selection during that frame does not change which level is
    // loaded.
    const std::string sceneName = rewards->selectedLevel->sceneName;
    Engine::Log::Info("Loading scene name: {}", sceneName);
    co_await Engine::NextFrame{};
    gameStateMachine->ChangeState<LoadLevelState>({sceneName, false});
}

}
