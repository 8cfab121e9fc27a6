#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/EscService.h"
#include "Porvan/LevelSave/ILevelSaveService.h"

namespace Porvan::Ads {
class IAdmobProvider;
}

namespace Porvan::Energy {
class IEnergyManager;
}

namespace Porvan::Input {
class DioramaRotateBehaviour;
}

namespace Porvan::Save {
class ProgressManager;
}

namespace ZSystem::GameState {
class IGameStateMachine;
}

namespace Porvan::Menu {

class AfterLevelCards;
class DioramaBehaviour;
class DioramaSelector;

/// Runs the level-select scene: the way back to the main menu and, after a level, its room's finish animation, its
/// cards, the reward and the glide to the next room.
class LevelSelector final : public Engine::Component,
                            public LevelSave::ILevelSelector,
                            public OstrelScript::Services::IEscProvider {
public:
    using LevelAsset = OstrelScript::Services::LevelAsset;

    static void Describe(Engine::Type<LevelSelector>& type);

    void Construct(const Save::ProgressManager& progress, DioramaSelector& selector, DioramaBehaviour& models,
                   Ads::IAdmobProvider& ads, ZSystem::GameState::IGameStateMachine& machine,
                   OstrelScript::Services::EscService& esc, AfterLevelCards& cards, Energy::IEnergyManager& energy,
                   Input::DioramaRotateBehaviour& input, LevelSave::ILevelSaveService& levelSaveService);

    void OpenLastLevel() override;
    /// Throws, and leaves the scene as it is, when the level has no room.
    void FinishLevelAnimation(const LevelAsset& levelAsset) override;

    // The after-level buttons.
    void OnContinueWithAdClick();
    void OnContinueClickWithReward();
    void OnContinueClick() { NextRoomAnimation(); }
    void NextRoomAnimation();

    // Allow and refuse the back key.
    void SetESC();
    void ClearESC();
    bool CanGoBack() const override { return !isAnimating; }
    void GoBack() override;

    void SetFinishedLevelDiorama();
    void HideCards();
    void DisableUI();
    void EnableUI() { uiCanvas->SetActive(true); }
    void DisableInput();
    void EnableInput();
    /// Lights the room after the finished one.
    void EnableLightWithSound();

private:
    Engine::Routine ShowContinueButton(bool withAd, bool isVideo);
    Engine::Routine ShowContinueToMenu();
    void ShowEmptyContinueCanvas();
    Engine::Routine GlideToNextRoom();
    int NextRoom() const;

    Engine::Handle<Engine::SceneObject> uiCanvas;
    Engine::Handle<Engine::SceneObject> continueCanvas;
    Engine::Handle<Engine::SceneObject> continueWithAdButton;
    Engine::Handle<Engine::SceneObject> continueButton;
    Engine::Handle<Engine::SceneObject> continueButtonNoReward;
    Engine::Handle<Engine::SceneObject> continueToMenu;
    float continueCanvasDelay = 0.5f;
    float continueButtonDelay = 1;

    const Save::ProgressManager* progressManager = nullptr;
    DioramaSelector* dioramaSelector = nullptr;
    DioramaBehaviour* dioramaBehaviour = nullptr;
    Ads::IAdmobProvider* admobProvider = nullptr;
    ZSystem::GameState::IGameStateMachine* stateMachine = nullptr;
    OstrelScript::Services::EscService* escService = nullptr;
    AfterLevelCards* afterLevelCards = nullptr;
    Energy::IEnergyManager* energyManager = nullptr;
    Input::DioramaRotateBehaviour* dioramaRotateBehaviour = nullptr;
    /// The room of the level that was just finished.
    int index = 0;
    bool isAnimating = false;
};

}
