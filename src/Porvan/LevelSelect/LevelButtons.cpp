/*
 * Drives a plain list of level buttons and its panel. The next, closed and finished looks of a
 * button go through Show, while SetCards fills in the card pictures separately. Construct has to
 * run first, as it stores the pointers that the looks and the panel's actions follow.
 */
#include "Porvan/LevelSelect/LevelButtons.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/ScrollView.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/Services/IProgressManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Porvan/Installers/OstrelMenuInstaller.h"

namespace Porvan::Menu {

using namespace Engine;

void LevelButton::Describe(Type<LevelButton>& type) {
    type.Field("levelNameText", &LevelButton::levelNameText)
        .Field("lockObject", &LevelButton::lockObject)
        .Field("levelAsset", &LevelButton::levelAsset)
        .Field("cardPlaceholders", &LevelButton::cardPlaceholders)
        .Field("isChallangeLevel", &LevelButton::isChallangeLevel)
        .Method("PlayLevel", &LevelButton::PlayLevel);
}

// Pictures fill up from the first placeholder by count, not by which cards are owned. With three
// cards of which the last two are owned, the first two placeholders show a picture and the third
// stays empty. Placeholders past the level's number of cards are hidden.
void LevelButton::SetCards(const std::vector<bool>& cardOwnership) {
    const auto owned = std::ranges::count_if(
        levelAsset->cards, [&](const auto& card) { return At(cardOwnership, card->cardIndex, "cardIndex"); });
    int place = 0;
    for (SceneObject* placeholder : cardPlaceholders->Children()) {
        const auto parts = placeholder->Children();
        placeholder->SetActive(place < std::ssize(levelAsset->cards));
        // This runs for hidden placeholders too, so each one needs a child.
        At(parts, 0, "the picture of a card placeholder")->SetActive(place < owned);
        ++place;
    }
}

// With isChallangeLevel set, the colour is the same here as in SetClosed, and the lock alone tells
// the two apart.
void LevelButton::SetNextOpened() {
    Show(false, false, isChallangeLevel ? menuSettings->ChallangeLevelColor : menuSettings->NextLevelColor);
}

void LevelButton::SetClosed() {
    Show(false, true, isChallangeLevel ? menuSettings->ChallangeLevelColor : menuSettings->ClosedLevelColor);
}

void LevelButton::SetFinished() {
    Show(true, false, menuSettings->FinishedLevelColor);
    levelNameText->Owner().SetActive(false);
}

void LevelButton::Show(bool cards, bool lock, const Color& nameColor) {
    cardPlaceholders->SetActive(cards);
    lockObject->SetActive(lock);
    levelNameText->SetColor(nameColor);
}

void LevelButtonsManager::Describe(Type<LevelButtonsManager>& type) {
    type.Field("levelButtons", &LevelButtonsManager::levelButtons)
        .Field("mainPanel", &LevelButtonsManager::mainPanel)
        .Field("scrollRect", &LevelButtonsManager::scrollRect)
        .Method("ClosePanel", &LevelButtonsManager::ClosePanel)
        .Method("Scroll", &LevelButtonsManager::Scroll)
        .Method("ClearProgress", &LevelButtonsManager::ClearProgress)
        .Method("OpenNext", &LevelButtonsManager::OpenNext);
}

void LevelButtonsManager::Construct(OstrelScript::Services::IProgressManager& progress,
                                    OstrelScript::CloudSave::ISaveManager& saves,
                                    OstrelScript::Services::EscService& esc) {
    progressManager = &progress;
    saveManager = &saves;
    escService = &esc;
}

void LevelButtonsManager::ClosePanel() {
    escService->Remove(*this);
    GoBack();
}

void LevelButtonsManager::GoBack() {
    Owner().SetActive(false);
    mainPanel->SetActive(true);
}

// Position 1 is the start of the list and 0 its end: passing 3 of 12 buttons gives 1 - 0.25 =
// 0.75. The clamp holds a negative or too large count in that range, and an empty list stays at 1
// without a division by zero.
void LevelButtonsManager::Scroll(int count) {
    const float passed = levelButtons.empty() ? 0 : static_cast<float>(count) / static_cast<float>(levelButtons.size());
    scrollRect->SetVerticalNormalizedPosition(std::clamp(1 - passed, 0.0f, 1.0f));
}

// The save comes after the override, so that it is asked for with the new progress in place.
void LevelButtonsManager::ClearProgress() {
    progressManager->OverrideLevelOpened(1);
    saveManager->Save(true);
}

}
