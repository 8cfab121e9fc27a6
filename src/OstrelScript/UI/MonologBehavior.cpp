/*
 * Shows one dialog page for a limited time and fits its panel to the text. ShowMonolog opens the
 * page through the base class and sets the countdown, which UpdateTick runs down after the base's
 * own tick and ends with CloseButtonPress.
 */
#include "OstrelScript/UI/MonologBehavior.h"

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Text/TextSettings.h"

namespace OstrelScript::UI {

void PanelSizerBehaviour::Describe(Engine::Type<PanelSizerBehaviour>& type) {
    type.Field("panel", &PanelSizerBehaviour::panel)
        .Field("minSize", &PanelSizerBehaviour::minSize)
        .Field("maxSize", &PanelSizerBehaviour::maxSize)
        .Field("pixelPerChar", &PanelSizerBehaviour::pixelPerChar);
}

void PanelSizerBehaviour::SetSize(const std::string& text) {
    // With 10 pixels a character and limits of 200 and 600, 15 characters give 200, 40 give 400
    // and 80 give 600. If the limits are crossed the result is still defined, which std::clamp
    // would not promise.
    const float width = pixelPerChar * static_cast<float>(Engine::Utf16Length(text));
    panel->SetWidth(width < minSize ? minSize : std::min(width, maxSize));
}

void MonologBehavior::ShowMonolog(const DialogData& monolog, int startIndex) {
    Engine::Log::Info("DialogBehaviour Show Monolog");
    Open({monolog}, startIndex);
    if (auto* sizer = GetComponent<PanelSizerBehaviour>()) {
        // Measured from the widget after Open, because the panel must fit the displayed text and
        // not the term behind it.
        sizer->SetSize(dialogText->GetText());
        // The line follows the locale, and the panel follows the line.
        resized = dialogText->OnTextChanged.Subscribe(
            [this, sizer = Engine::Handle<PanelSizerBehaviour>(*sizer)] { sizer->SetSize(dialogText->GetText()); });
    }
    duration = textSettings->monologDuration;
}

void MonologBehavior::UpdateTick(float dt) {
    DialogBehavior::UpdateTick(dt);
    duration -= dt;
    if (duration <= 0)
        CloseButtonPress();
}

DialogBehavior::SaveIdentity MonologBehavior::Identity() const {
    return {"MonologBehavior", "f65a20b8-9d74-4e1c-8b07-3ac9e5d1426f"};
}

TextTyper MonologBehavior::MakeTyper() const {
    return {dialogText, textSettings->typingSpeedMonolog, textSettings->typingDelayMonolog};
}

void MonologBehavior::PlayAnimation(const Engine::Handle<Engine::AnimationClip>& clip) {
    animationPlayer->PlayFromStart(clip);
}

void MonologBehavior::Restore(const DialogBehaviorData& saved) {
    // The saved page becomes the only one in the new list, so a saved index of 2 restarts as 0.
    // The countdown is not restored: it begins again at the full duration.
    ShowMonolog(Engine::At(saved.dialogs, saved.index, "the saved monolog's page"), 0);
}

}
