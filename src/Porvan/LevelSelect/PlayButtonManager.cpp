/*
 * Picks a button for the room in view and turns a press into a level load. Each index change
 * stores the level in the shared AdRewards and passes it through ButtonFor to ShowOnly. The play
 * methods take no level: LoadLevel reads the stored one, so OnIndexChange has to have run before
 * any of them. The paid ways in check and spend through the energy manager first, and fall back to
 * the dialog.
 */
#include "Porvan/LevelSelect/PlayButtonManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/Services/IProgressManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Porvan/Ads/AdRewardProviderBehaviour.h"
#include "Porvan/GameState/States.h"
#include "Porvan/LevelSelect/DioramaSelector.h"
#include "Porvan/LevelSelect/NoKeysDialogBehaviour.h"
#include "Porvan/Save/CardCollection.h"
#include "Porvan/Services/LevelAccess.h"

namespace Porvan::Menu {

using namespace ZSystem::GameState;

void PlayButtonManager::Describe(Engine::Type<PlayButtonManager>& type) {
    type.Field("playButton", &PlayButtonManager::playButton)
        .Field("replayButton", &PlayButtonManager::replayButton)
        .Field("freeButton", &PlayButtonManager::freeButton)
        .Field("continueButton", &PlayButtonManager::continueButton)
        .Field("locked51Button", &PlayButtonManager::locked51Button)
        .Field("unlocked51Button", &PlayButtonManager::unlocked51Button)
        .Field("continueNoRewButton", &PlayButtonManager::continueNoRewButton)
        .Field("lastLevelIndex", &PlayButtonManager::lastLevelIndex)
        .Field("finalLevelIndex", &PlayButtonManager::finalLevelIndex)
        .Field("dioramaSelector", &PlayButtonManager::dioramaSelector)
        .Method("PlayFree", &PlayButtonManager::PlayFree)
        .Method("ContinueButton", &PlayButtonManager::ContinueButton)
        .Method("PlayNew", &PlayButtonManager::PlayNew)
        .Method("PlayReplay", &PlayButtonManager::PlayReplay)
        .Method("ShowPayDialog", &PlayButtonManager::ShowPayDialog)
        .Method("GoMenu", &PlayButtonManager::GoMenu);
}

void PlayButtonManager::Construct(const OstrelScript::Services::IProgressManager& progress,
                                  Energy::IEnergyManager& energy,
                                  OstrelScript::Services::AchievementService& achievements,
                                  const Services::LevelAccess& access, NoKeysDialogBehaviour& dialog,
                                  IGameStateMachine& machine, const CardCollection& collection,
                                  Ads::AdRewards& rewards) {
    progressManager = &progress;
    energyManager = &energy;
    achievementService = &achievements;
    levelAccess = &access;
    noKeysDialog = &dialog;
    stateMachine = &machine;
    cardCollection = &collection;
    adRewards = &rewards;
}

void PlayButtonManager::OnStart() {
    indexChanged = dioramaSelector->OnIndexChange.Subscribe(
        [this](int index, const LevelAsset& levelAsset) { OnIndexChange(index, levelAsset); });
    // The room already in view is fetched directly, so that a button and a selected level are
    // there before the first change of index.
    const DioramaSelector::Room room = dioramaSelector->GetIndex();
    OnIndexChange(room.index, room.levelAsset);
}

void PlayButtonManager::OnIndexChange(int index, const LevelAsset& levelAsset) {
    adRewards->selectedLevel = levelAsset;
    ShowOnly(ButtonFor(index, levelAsset));
}

// The order of the tests decides. The result points to one of this object's own members, or is
// null for no button. Take the final level at 56: once unlocked it gets continueNoRewButton.
// Otherwise, with a top finished level of 56, the card collection picks between the two 51
// buttons; with 55 it falls through to the last line and is free if opened.
const PlayButtonManager::Button* PlayButtonManager::ButtonFor(int index, const LevelAsset& levelAsset) const {
    const bool isReachable = progressManager->IsLevelOpened(index);
    const bool isFinal = index == finalLevelIndex;
    // The tutorial and the videos always start over.
    if (index == 0 || (levelAsset.isVideo && isReachable))
        return &freeButton;
    // Room 0 and an opened video have returned by now, so this hides the button only for other
    // levels.
    if (index == lastLevelIndex)
        return nullptr;
    if (levelAccess->IsLevelUnlocked(levelAsset))
        return isFinal ? &continueNoRewButton : &continueButton;
    if (isFinal && progressManager->TopFinishedLevelIndex() >= finalLevelIndex)
        return cardCollection->AllCardsCollected() ? &unlocked51Button : &locked51Button;
    // A video that is not opened ends up here too, unless it was unlocked, and gets no button.
    return isReachable ? &freeButton : nullptr;
}

// All seven are set on each call, so the button shown before goes away without being remembered.
void PlayButtonManager::ShowButton(bool play, bool replay, bool free, bool cont, bool locked51, bool unlocked51,
                                   bool contNoRew) {
    playButton->SetActive(play);
    replayButton->SetActive(replay);
    freeButton->SetActive(free);
    continueButton->SetActive(cont);
    locked51Button->SetActive(locked51);
    unlocked51Button->SetActive(unlocked51);
    continueNoRewButton->SetActive(contNoRew);
}

// Compares addresses, not what the handles refer to. A null pointer matches no member, which is
// how HideButtons clears them all.
void PlayButtonManager::ShowOnly(const Button* button) {
    ShowButton(button == &playButton, button == &replayButton, button == &freeButton, button == &continueButton,
               button == &locked51Button, button == &unlocked51Button, button == &continueNoRewButton);
}

// True continues from the stored state, as ContinueButton asks; the other ways in pass false and
// start over.
void PlayButtonManager::LoadLevel(bool loadFromFile) {
    const std::string& sceneName = adRewards->selectedLevel->sceneName;
    Engine::Log::Info("Loading scene name: {}", sceneName);
    stateMachine->ChangeState<LoadLevelState>({sceneName, loadFromFile});
}

// Without enough to pay, nothing is spent or loaded. The spending comes before the state change
// that leaves for the level.
void PlayButtonManager::PlayNew() {
    if (!energyManager->CanAffordNewLevel()) {
        ShowPayDialog();
        return;
    }
    energyManager->SpendNewLevel();
    LoadLevel(false);
}

void PlayButtonManager::PlayReplay() {
    if (!energyManager->CanAffordReplayLevel()) {
        ShowPayDialog();
        return;
    }
    energyManager->SpendReplayLevel();
    // Reached only once the replay has been paid for, so a refused attempt does not count.
    achievementService->AchieveReplay();
    LoadLevel(false);
}

void PlayButtonManager::ShowPayDialog() {
    noKeysDialog->OpenDialog();
}

void PlayButtonManager::GoMenu() {
    stateMachine->ChangeState<LoadMenuState>();
}

}
