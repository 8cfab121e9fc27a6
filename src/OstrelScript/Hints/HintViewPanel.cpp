/*
 * Drives the hint window and its show and solve buttons. A hint is set up by clearing the old
 * parts, preparing the show button and then filling in text, picture or solve action; after that
 * the window is opened, or the show button is clicked from code with the window left closed. Going
 * back and the close button take the same path through OnCloseClick.
 */
#include "OstrelScript/Hints/HintViewPanel.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/Hints/HintViewController.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"

namespace Porvan::Menu {

void HintViewPanel::Describe(Engine::Type<HintViewPanel>& type) {
    type.Field("mainPanel", &HintViewPanel::mainPanel)
        .Field("hintText", &HintViewPanel::hintText)
        .Field("hintImage", &HintViewPanel::hintImage)
        .Field("solveButton", &HintViewPanel::solveButton)
        .Field("showButton", &HintViewPanel::showButton)
        .Method("OnCloseClick", &HintViewPanel::OnCloseClick);
}

void HintViewPanel::Construct(Hints::HintViewController& controller,
                              OstrelScript::PlayRecorder::IPlayRecorder& recorder,
                              OstrelScript::Services::EscService& esc) {
    hintViewController = &controller;
    playRecorder = &recorder;
    escService = &esc;
}

// Resets only what is visible. The listeners stay until PrepareShowButton or OfferSolve replaces
// them.
void HintViewPanel::Clear() {
    hintText->Owner().SetActive(false);
    hintImage->Owner().SetActive(false);
    solveButton->Owner().SetActive(false);
}

void HintViewPanel::ShowText(const Engine::LocalizedString& text) {
    hintText->SetTerm(text);
    hintText->Owner().SetActive(true);
}

void HintViewPanel::ShowImage(const Engine::Handle<Engine::Texture>& sprite) {
    hintImage->SetSprite(sprite);
    hintImage->Owner().SetActive(true);
}

void HintViewPanel::PrepareShowButton(bool nextInGroup) {
    // This also drops a solve action that OfferSolve added for an earlier hint, so this method has
    // to run before OfferSolve.
    showActions.clear();
    showActions.push_back(showButton->OnClick.Subscribe([this, nextInGroup] {
        playRecorder->RecordHintShowButton();
        // The panel goes first: a marker asks what stands over its object's point.
        Hide();
        hintViewController->ShowLocators(nextInGroup);
    }));
}

void HintViewPanel::OfferSolve(bool useShowButton, const std::function<void()>& solve) {
    if (useShowButton) {
        // Kept beside the listener from PrepareShowButton, so one click both starts the locators
        // and solves.
        showActions.push_back(showButton->OnClick.Subscribe(solve));
    } else {
        solveButton->Owner().SetActive(true);
        solveAction = solveButton->OnClick.Subscribe(solve);
    }
}

void HintViewPanel::OpenHintsPanel() {
    // Asked before the panel is activated, because CanGoBack reads that very state. A panel that
    // is already open is not registered a second time.
    if (!CanGoBack())
        escService->Provide(*this);
    mainPanel->SetActive(true);
}

void HintViewPanel::Hide() {
    mainPanel->SetActive(false);
    // Reached even if the panel was never opened, as when the controller clicks the show button
    // directly, so Remove can come without a Provide before it.
    escService->Remove(*this);
}

void HintViewPanel::OnCloseClick() {
    playRecorder->RecordHintCloseButton();
    Hide();
}

void HintViewPanel::RecordSolveClick() {
    playRecorder->RecordHintSolveButton();
}

void HintViewPanel::ClickShowButton() {
    showButton->Invoke();
}

void HintViewPanel::ClickSolveButton() {
    solveButton->Invoke();
}

}
