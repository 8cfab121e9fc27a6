/*
 * Offers a trigger's choices as buttons in a bubble and hands the pressed index back to the
 * trigger. `ShowText` fills the buttons and lets the bubble appear; a press goes to `Choose`,
 * which starts the hide clip and activates the trigger. When the clip ends, `Hide` switches the
 * bubble off and raises `OnHidden`.
 */
#include "OstrelScript/Text/FloatingChoice.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Triggers/FloatingChoiceTrigger.h"

namespace OstrelScript::Text {

void FloatingButton::Describe(Engine::Type<FloatingButton>& type) {
    type.Field("textObj", &FloatingButton::textObj)
        .Field("button", &FloatingButton::button)
        .Field("layoutElement", &FloatingButton::layoutElement);
}

void FloatingButton::Setup(int index, FloatingChoiceAnimated& floatingChoice, const Engine::LocalizedString& text) {
    textObj->SetTerm(text);
    layoutElement->SetPreferredWidth(textObj->PreferredWidth());
    // The text changes with the locale while the button shows, so its width has to be measured
    // again.
    refit = textObj->OnTextChanged.Subscribe([this] { layoutElement->SetPreferredWidth(textObj->PreferredWidth()); });
    // Buttons are reused between triggers, so each setup replaces the click handler along with the
    // index it captured.
    clicked = button->OnClick.Subscribe(
        [bubble = Engine::Handle<FloatingChoiceAnimated>(floatingChoice), index] { bubble->Choose(index); });
    // Needed on reuse, since `HideAnimate` left the button disabled when the bubble last closed.
    button->SetInteractable(true);
    Show();
}

void FloatingButton::Disable() {
    button->SetInteractable(false);
}

void FloatingChoiceAnimated::Describe(Engine::Type<FloatingChoiceAnimated>& type) {
    type.Base<AnimatedBubble>()
        .Field("bgPanel", &FloatingChoiceAnimated::bgPanel)
        .Field("floatingButtons", &FloatingChoiceAnimated::floatingButtons);
}

void FloatingChoiceAnimated::Initialize(const TextSettings& settings,
                                        const CameraView::CameraSelector& cameraSelector) {
    holder->SetActive(false);
    bgPanel->SetActive(false);
    SetUpFollowing(settings, cameraSelector);
}

void FloatingChoiceAnimated::ShowText(Engine::Transform* target, Triggers::FloatingChoiceTrigger& trigger,
                                      const Engine::Vector3& position) {
    choiceTrigger = trigger;
    const auto& choices = trigger.choices;
    if (choices.size() > floatingButtons.size())
        Engine::Log::Error(trigger, "{} choices, but the bubble has {} buttons", choices.size(),
                           floatingButtons.size());

    // Runs over the buttons rather than the choices, so that spare ones are hidden. With four
    // buttons and two choices, 0 and 1 are set up and 2 and 3 hidden; with five choices, index 4
    // gets no button.
    for (std::size_t i = 0; i < floatingButtons.size(); ++i) {
        if (i < choices.size())
            floatingButtons[i]->Setup(static_cast<int>(i), *this, choices[i].term);
        else
            floatingButtons[i]->Hide();
    }
    Appear(target, position);
    bgPanel->SetActive(true);
}

void FloatingChoiceAnimated::Choose(int index) {
    // Closing comes first. If activating the trigger shows this bubble again at once, hiding
    // afterwards would disable the new buttons.
    HideAnimate();
    choiceTrigger->Activate(index);
}

void FloatingChoiceAnimated::HideAnimate() {
    Disappear();
    // The buttons stay visible during the hide clip, so they are disabled to keep a second press
    // from choosing again.
    for (const auto& button : floatingButtons)
        button->Disable();
    bgPanel->SetActive(false);
}

void FloatingChoiceAnimated::Hide() {
    AnimatedBubble::Hide();
    // `Hide` can also be called without `HideAnimate`, so the panel is switched off here as well.
    // `OnHidden` comes last, when `IsShowing` is already false.
    bgPanel->SetActive(false);
    OnHidden.Raise();
}

}
