/*
 * Plays the sequence that follows a finished level and hands control back to the player.
 * FinishLevelAnimation jumps to the finished room, locks the UI, the rotation input and the back
 * key, and starts a routine that brings up the continue buttons. A continue button leads to
 * NextRoomAnimation, whose routine glides one room on and unlocks the UI and the input on arrival.
 * The member index ties the steps together: it is set once at the start, and the next room is
 * derived from it.
 */
#include "Porvan/LevelSelect/LevelSelector.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Button.h"
#include "OstrelScript/IAdmobProvider.h"
#include "OstrelScript/IEnergyManager.h"
#include "Porvan/GameState/States.h"
#include "Porvan/Input/DioramaRotateBehaviour.h"
#include "Porvan/LevelSelect/AfterLevelCards.h"
#include "Porvan/LevelSelect/DioramaBehaviour.h"
#include "Porvan/LevelSelect/DioramaSelector.h"
#include "Porvan/Save/ProgressManager.h"

namespace Porvan::Menu {

using namespace Engine;
using namespace ZSystem::GameState;

namespace {

// In seconds. It takes the place of continueButtonDelay after a video level.
constexpr float VideoButtonDelay = 0.3f;
/// In rooms.
constexpr float ArrivalDistance = 0.01f;

}

void LevelSelector::Describe(Type<LevelSelector>& type) {
    type.Field("uiCanvas", &LevelSelector::uiCanvas)
        .Field("continueCanvas", &LevelSelector::continueCanvas)
        .Field("continueWithAdButton", &LevelSelector::continueWithAdButton)
        .Field("continueButton", &LevelSelector::continueButton)
        .Field("continueButtonNoReward", &LevelSelector::continueButtonNoReward)
        .Field("continueToMenu", &LevelSelector::continueToMenu)
        .Field("continueCanvasDelay", &LevelSelector::continueCanvasDelay)
        .Field("continueButtonDelay", &LevelSelector::continueButtonDelay)
        .Method("OnContinueWithAdClick", &LevelSelector::OnContinueWithAdClick)
        .Method("OnContinueClickWithReward", &LevelSelector::OnContinueClickWithReward)
        .Method("OnContinueClick", &LevelSelector::OnContinueClick)
        .Method("GoBack", &LevelSelector::GoBack);
}

void LevelSelector::Construct(const Save::ProgressManager& progress, DioramaSelector& selector,
                              DioramaBehaviour& models, Ads::IAdmobProvider& ads, IGameStateMachine& machine,
                              OstrelScript::Services::EscService& esc, AfterLevelCards& cards,
                              Energy::IEnergyManager& energy, Input::DioramaRotateBehaviour& input,
                              LevelSave::ILevelSaveService& levelSaveService) {
    progressManager = &progress;
    dioramaSelector = &selector;
    dioramaBehaviour = &models;
    admobProvider = &ads;
    stateMachine = &machine;
    escService = &esc;
    afterLevelCards = &cards;
    energyManager = &energy;
    dioramaRotateBehaviour = &input;
    // SetESC follows escService, so it has to wait for the assignments above. Registering comes
    // last, so that a call from the service finds this object complete.
    SetESC();
    levelSaveService.RegisterLevelSelector(*this);
}

void LevelSelector::OpenLastLevel() {
    // The carousel's start room, which is the tutorial's until that has been finished.
    const DioramaSelector::Room room = dioramaSelector->GetIndex();
    afterLevelCards->OnIndexChange(room.index, room.levelAsset);
}

void LevelSelector::FinishLevelAnimation(const LevelAsset& levelAsset) {
    // The lookup goes first because it can throw: until it has succeeded, no lock is set that only
    // a continue button would undo.
    index = dioramaBehaviour->FindIndex(levelAsset);
    ClearESC();
    SetFinishedLevelDiorama();
    // The carousel reports nothing when it stood on that room already.
    afterLevelCards->OnIndexChange(index, levelAsset);
    // This comes after OnIndexChange, which has just told the cards of the new room.
    HideCards();
    DisableUI();
    DisableInput();
    if (!levelAsset.isVideo) {
        dioramaBehaviour->SetAnimState(index);
        afterLevelCards->StartRoutine(afterLevelCards->AnimateCards(levelAsset));
    }
    if (dioramaBehaviour->IsFinalLevel(levelAsset.levelIndex))
        StartRoutine(ShowContinueToMenu());
    else
        StartRoutine(ShowContinueButton(index != 0, levelAsset.isVideo));
}

// With the default delays, a normal level gets the canvas after 0.5 s and its continue button 1 s
// later. A video gets the canvas at once and the button after 0.3 s. Room 0 and videos offer no
// reward, so they use continueButtonNoReward and hide the ad button.
Routine LevelSelector::ShowContinueButton(bool withAd, bool isVideo) {
    const bool hasReward = withAd && !isVideo;
    if (!isVideo)
        co_await WaitSeconds{continueCanvasDelay};
    ShowEmptyContinueCanvas();
    continueWithAdButton->SetActive(hasReward);
    // Whether an ad is ready is read once, here; the button does not follow later changes.
    continueWithAdButton->RequireComponent<Button>().SetInteractable(admobProvider->RewardedCoinsx5IsReady());
    co_await WaitSeconds{isVideo ? VideoButtonDelay : continueButtonDelay};
    (hasReward ? continueButton : continueButtonNoReward)->SetActive(true);
}

Routine LevelSelector::ShowContinueToMenu() {
    ShowEmptyContinueCanvas();
    co_await WaitSeconds{continueButtonDelay};
    continueToMenu->SetActive(true);
}

// Clears what an earlier level left active, so that a routine only has to switch on the buttons it
// wants.
void LevelSelector::ShowEmptyContinueCanvas() {
    for (const auto* button : {&continueWithAdButton, &continueButton, &continueButtonNoReward, &continueToMenu})
        (*button)->SetActive(false);
    continueCanvas->SetActive(true);
}

// The glide does not wait for the ad or depend on its outcome.
void LevelSelector::OnContinueWithAdClick() {
    NextRoomAnimation();
    admobProvider->ShowRewAfterLevelCoins();
}

void LevelSelector::OnContinueClickWithReward() {
    NextRoomAnimation();
    energyManager->GiveAfterLevelCoins();
}

// The back key works again from here on, while the UI and the rotation input wait for the glide to
// end.
void LevelSelector::NextRoomAnimation() {
    StartRoutine(GlideToNextRoom());
    continueCanvas->SetActive(false);
    SetESC();
}

Routine LevelSelector::GlideToNextRoom() {
    EnableLightWithSound();
    dioramaSelector->SetTarget(static_cast<float>(NextRoom()));
    // Coming within ArrivalDistance is enough, so the routine does not hang on two floats becoming
    // equal.
    co_await WaitUntil{
        [this] { return std::abs(dioramaSelector->Position() - dioramaSelector->Target()) < ArrivalDistance; }};
    // With no room after it, the finished room stays in view: it comes to rest in its own look.
    if (NextRoom() == index)
        dioramaBehaviour->SetIndex(index);
    EnableUI();
    EnableInput();
}

// Stops at the last room: with 10 rooms, index 8 gives 9, and index 9 gives 9 again.
int LevelSelector::NextRoom() const {
    return std::min(index + 1, dioramaBehaviour->Count() - 1);
}

// The flag is cleared first, so that CanGoBack already agrees when the service receives this
// object.
void LevelSelector::SetESC() {
    isAnimating = false;
    escService->Provide(*this);
}

void LevelSelector::ClearESC() {
    isAnimating = true;
    escService->Remove(*this);
}

void LevelSelector::GoBack() {
    stateMachine->ChangeState<LoadMenuState>();
}

void LevelSelector::SetFinishedLevelDiorama() {
    dioramaSelector->JumpTo(index);
}

void LevelSelector::HideCards() {
    afterLevelCards->HideCards();
}

// EnableUI brings back uiCanvas alone; the continue canvas returns through
// ShowEmptyContinueCanvas.
void LevelSelector::DisableUI() {
    uiCanvas->SetActive(false);
    continueCanvas->SetActive(false);
}

void LevelSelector::DisableInput() {
    dioramaRotateBehaviour->InputDisable();
}

void LevelSelector::EnableInput() {
    dioramaRotateBehaviour->InputEnable();
}

void LevelSelector::EnableLightWithSound() {
    dioramaBehaviour->SwitchLightOn(NextRoom());
}

}
