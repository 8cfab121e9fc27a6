/*
 * Reveals a text by raising its visible character count as time passes. TextTyper does the
 * counting and must be ticked by its owner; TextTyperBehavior is such an owner, building its typer
 * in Construct, which has to come before the delayed Type call.
 */
#include "OstrelScript/UI/TextTyper.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Text/TextSettings.h"

namespace OstrelScript::UI {

void TextTyper::Type(const Engine::LocalizedString& text) {
    elapsed = 0;
    typedText->SetTerm(text);
    Engine::Log::Info("TypeText - {}", typedText->GetText());
    typedText->SetVisibleCharacters(0);
    isEnabled = true;
}

void TextTyper::Finish() {
    // All of them rather than a count, which another locale's text could outgrow.
    typedText->SetVisibleCharacters(Engine::Text::AllCharacters);
    isEnabled = false;
}

void TextTyper::UpdateTick(float dt) {
    // Counted anew each tick, since a change of locale can alter the length. An empty text
    // finishes on its first tick.
    const int count = typedText->CharacterCount();
    if (typedText->VisibleCharacters() >= count) {
        Finish();
        return;
    }
    elapsed += dt;
    // At 20 characters a second with a delay of 5, nothing shows until 0.25 seconds have passed,
    // and 5 characters show at 0.5. The tick that uncovers the last character leaves typing
    // enabled; the next one calls Finish.
    const float typed = std::min(elapsed * typingSpeed - typingDelay, static_cast<float>(count));
    typedText->SetVisibleCharacters(typed > 0 ? static_cast<int>(typed) : 0);
}

void TextTyperBehavior::Describe(Engine::Type<TextTyperBehavior>& type) {
    type.Field("dialogText", &TextTyperBehavior::dialogText)
        .Field("text", &TextTyperBehavior::text)
        .Field("textSettings", &TextTyperBehavior::textSettings);
}

void TextTyperBehavior::Construct(Services::UpdateService& updateService) {
    textTyper = {dialogText, textSettings->typingSpeed, textSettings->typingDelay};
    updateService.Register(*this);
}

void TextTyperBehavior::UpdateTick(float dt) {
    if (textTyper.EnableUpdate())
        textTyper.UpdateTick(dt);
}

Engine::Routine TextTyperBehavior::TypeNextFrame() {
    co_await Engine::NextFrame{};
    // The member is read after the wait, so a text assigned during that frame is the one typed.
    textTyper.Type(text);
}

}
