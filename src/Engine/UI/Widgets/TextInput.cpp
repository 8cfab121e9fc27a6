/*
 * Edits a string by keystroke and mirrors it, with the caret, into a label. Edits and caret moves
 * by key end in Store, which applies the limit, redraws and tells the handlers; focus, clicks and
 * blinking only call Show. The string is kept as UTF-8, while caret and limit count decoded
 * characters, so each keystroke decodes, changes and encodes again. Construct must come before the
 * first focus, which needs the devices.
 */
#include "Engine/UI/Widgets/TextInput.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Pointer/PointerRouter.h"
#include "Engine/UI/Widgets/Text.h"

namespace Engine {

void TextInput::Construct(InputDevices& inputDevices, PointerRouter& router) {
    devices = &inputDevices;
    // A press on this object or below it keeps the focus. One that hits nothing comes with a null
    // `hit` and ends it.
    pressedElsewhere = router.OnPress.Subscribe([this](const SceneObject* hit) {
        if (hasFocus && !(hit && hit->IsSelfOrBelow(Owner())))
            SetFocus(false);
    });
    Show();
}

Text& TextInput::Label() const {
    if (Text* label = Owner().GetComponentInChildren<Text>(Inactive::Include))
        return *label;
    throw Error("{}: needs a Text on or below its object", DebugName());
}

void TextInput::Show() {
    Label().ShowInput({text, multiline, caret, hasFocus && IsCaretLit()});
}

void TextInput::SetText(const std::string& value) {
    std::u32string characters = DecodeUtf8(value);
    caret = characters.size();
    Store(std::move(characters));
}

// Caret moves come through here too: the text is then unchanged, so the label is redrawn but no
// handler runs.
void TextInput::Store(std::u32string characters) {
    if (characterLimit > 0 && std::ssize(characters) > characterLimit)
        characters.resize(static_cast<std::size_t>(characterLimit));
    // SetText puts the caret behind its whole value, so a cut must pull it back: with a limit of 5
    // and 8 characters it goes from 8 to 5.
    caret = std::min(caret, characters.size());
    blinkTime = 0;

    const std::string value = EncodeUtf8(characters);
    // The exchange gives back the old text. Show comes before the handlers, so they find the label
    // up to date, and both get the local `value`, which stays the same even if the first of them
    // sets another text.
    const bool changed = std::exchange(text, value) != value;
    Show();
    if (changed) {
        onValueChanged.Invoke(value);
        OnValueChanged.Raise(value);
    }
}

void TextInput::SetFocus(bool focus) {
    // Without a change nothing is touched, so focusing a focused field leaves its caret where it
    // is.
    if (std::exchange(hasFocus, focus) == focus)
        return;
    devices->SetWantsText(focus);
    caret = focus ? DecodeUtf8(text).size() : 0;
    blinkTime = 0;
    Show();
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    if (!Responds())
        return;
    // Asked before SetFocus, which hands the label new input. When no position is found, the caret
    // stays where SetFocus left it: at the end if the field has just gained focus.
    const auto touched = Label().CaretAt(event.position);
    SetFocus(true);
    caret = touched.value_or(caret);
    blinkTime = 0;
    Show();
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    SetFocus(false);
}

void TextInput::OnUpdate() {
    if (!hasFocus)
        return;
    if (!Responds())
        return SetFocus(false);

    const bool wasLit = IsCaretLit();
    // Wraps at one second, of which the caret is lit for the first 0.6: from 0.95, a frame of 0.1
    // leads to 0.05 and lights it again. Unscaled time keeps it blinking while the game's time is
    // slowed or stopped.
    blinkTime = Repeat(blinkTime + GetTime().UnscaledDeltaTime(), 1);
    if (IsCaretLit() != wasLit)
        Show();
    for (const Keystroke& stroke : devices->Keystrokes()) {
        // Asked for each stroke, since Escape, Enter or a handler may end the focus halfway; the
        // strokes left in this frame are then dropped.
        if (hasFocus)
            Apply(stroke);
    }
}

void TextInput::Apply(const Keystroke& stroke) {
    std::u32string characters = DecodeUtf8(text);
    caret = std::min(caret, characters.size());
    std::u32string typed = DecodeUtf8(stroke.text);
    // Control characters are removed here and the keys act through the switch below. Enter
    // therefore adds its line break after this filter.
    std::erase_if(typed, [](char32_t character) { return character < U' ' || character == 0x7F; });

    switch (stroke.key) {
    case Key::Escape:
        return SetFocus(false);
    case Key::Enter:
        if (!multiline) {
            SetFocus(false);
            return onSubmit.Invoke(text);
        }
        typed = U"\n";
        break;
    case Key::Backspace:
        if (caret > 0)
            characters.erase(--caret, 1);
        break;
    case Key::Delete:
        // With the caret at the end this erases nothing, which `erase` allows.
        characters.erase(caret, 1);
        break;
    case Key::LeftArrow:
        caret -= caret > 0;
        break;
    case Key::RightArrow:
        ++caret;
        break;
    case Key::Home:
        caret = 0;
        break;
    case Key::End:
        caret = characters.size();
        break;
    default:
        break;
    }

    for (const char32_t character : typed) {
        // Checked for each character, so a long stroke goes in as far as it fits: with a limit of
        // 5 and 3 present, 2 of 4 typed are taken. Text behind the caret is not pushed out.
        if (characterLimit <= 0 || std::ssize(characters) < characterLimit)
            characters.insert(caret++, 1, character);
    }
    Store(std::move(characters));
}

void TextInput::Describe(Type<TextInput>& type) {
    type.Base<Selectable>()
        .Field("text", &TextInput::text)
        .Field("multiline", &TextInput::multiline)
        .Field("characterLimit", &TextInput::characterLimit)
        .Field("onValueChanged", &TextInput::onValueChanged)
        .Field("onSubmit", &TextInput::onSubmit)
        .Method("SetText", &TextInput::SetText);
}

}
