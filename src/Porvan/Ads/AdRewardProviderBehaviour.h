#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class SceneManager;
}

namespace OstrelScript::Services {
struct LevelAsset;
}

namespace Porvan::Energy {
class IEnergyManager;
}

namespace ZSystem::GameState {
class IGameStateMachine;
}

namespace Porvan::Ads {

/// The rewards that are earned and not yet given. An ad's callback only sets a flag, whichever thread it comes on.
struct AdRewards {
    std::atomic<bool> RewardHint = false;
    std::atomic<bool> RewardCoinsx5 = false;
    std::atomic<bool> RewardCoins = false;
    std::atomic<bool> RewardKeys = false;
    std::atomic<bool> RewardPlay = false;
    /// What `RewardPlay` loads; the level-select scene keeps it up to date.
    Engine::Handle<const OstrelScript::Services::LevelAsset> selectedLevel;
};

/// Gives the earned rewards in the next frame.
class AdRewardProviderBehaviour final : public Engine::Component {
public:
    void Construct(AdRewards& earned, Energy::IEnergyManager& energy, ZSystem::GameState::IGameStateMachine& machine,
                   Engine::SceneManager& sceneManager);

    void GiveRewardHint();
    void GiveCoinsReward();
    void GiveStoreRewardCoins();
    void GiveStoreRewardKey();

private:
    void OnUpdate() override;
    Engine::Routine LoadSelectedLevel();

    AdRewards* rewards = nullptr;
    Energy::IEnergyManager* energyManager = nullptr;
    ZSystem::GameState::IGameStateMachine* gameStateMachine = nullptr;
    Engine::SceneManager* scenes = nullptr;
};

}
