#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace OstrelScript::Services {
class AchievementService;
class IProgressManager;
struct LevelAsset;
}

namespace Porvan {
class CardCollection;
}

namespace Porvan::Ads {
struct AdRewards;
}

namespace Porvan::Energy {
class IEnergyManager;
}

namespace Porvan::Services {
class LevelAccess;
}

namespace ZSystem::GameState {
class IGameStateMachine;
}

namespace Porvan::Menu {

class DioramaSelector;
class NoKeysDialogBehaviour;

/// Offers the one button that fits the carousel's room, and starts its level. The two buttons that cost keys are never
/// chosen, so every level that can be reached is free.
class PlayButtonManager final : public Engine::Component {
public:
    using LevelAsset = OstrelScript::Services::LevelAsset;

    static void Describe(Engine::Type<PlayButtonManager>& type);

    void Construct(const OstrelScript::Services::IProgressManager& progress, Energy::IEnergyManager& energy,
                   OstrelScript::Services::AchievementService& achievements, const Services::LevelAccess& access,
                   NoKeysDialogBehaviour& dialog, ZSystem::GameState::IGameStateMachine& machine,
                   const CardCollection& collection, Ads::AdRewards& rewards);

    void OnIndexChange(int index, const LevelAsset& levelAsset);

    void ShowButton(bool play, bool replay, bool free, bool cont, bool locked51, bool unlocked51, bool contNoRew);
    void ShowPlayButton() { ShowOnly(&playButton); }
    void ShowReplayButton() { ShowOnly(&replayButton); }
    void ShowFreeButton() { ShowOnly(&freeButton); }
    void ShowContinueButton() { ShowOnly(&continueButton); }
    void ShowLocked51Button() { ShowOnly(&locked51Button); }
    void ShowUnlocked51Button() { ShowOnly(&unlocked51Button); }
    void ShowContinueNoRew() { ShowOnly(&continueNoRewButton); }
    void HideButtons() { ShowOnly(nullptr); }

    void LoadLevel(bool loadFromFile);
    void PlayFree() { LoadLevel(false); }
    void ContinueButton() { LoadLevel(true); }
    // These two cost keys.
    void PlayNew();
    void PlayReplay();
    void ShowPayDialog();
    void GoMenu();

    /// The number of rooms.
    int lastLevelIndex = 1;
    /// The level that ends the game. It is played a second time only with every card.
    int finalLevelIndex = 56;

private:
    using Button = Engine::Handle<Engine::SceneObject>;

    void OnStart() override;
    void OnDestroy() override { indexChanged.Reset(); }
    const Button* ButtonFor(int index, const LevelAsset& levelAsset) const;
    void ShowOnly(const Button* button);

    Button playButton;
    Button replayButton;
    Button freeButton;
    Button continueButton;
    // The final level's: finished with cards missing, finished with all of them, and started.
    Button locked51Button;
    Button unlocked51Button;
    Button continueNoRewButton;
    Engine::Handle<DioramaSelector> dioramaSelector;

    const OstrelScript::Services::IProgressManager* progressManager = nullptr;
    Energy::IEnergyManager* energyManager = nullptr;
    OstrelScript::Services::AchievementService* achievementService = nullptr;
    const Services::LevelAccess* levelAccess = nullptr;
    NoKeysDialogBehaviour* noKeysDialog = nullptr;
    ZSystem::GameState::IGameStateMachine* stateMachine = nullptr;
    const CardCollection* cardCollection = nullptr;
    Ads::AdRewards* adRewards = nullptr;
    Engine::Subscription indexChanged;
};

}
