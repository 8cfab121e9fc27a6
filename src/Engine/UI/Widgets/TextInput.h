#pragma once

#include "Engine/UI/Widgets/Selectable.h"

namespace Engine {

class InputDevices;
class PointerRouter;
class Text;
struct Keystroke;

/// A field to type in. It shows what is typed in the `Text` on or below its object; what that text says in data
/// becomes the placeholder.
class TextInput final : public Selectable, public IPointerClickHandler {
public:
    TextInput() : Selectable(false) {}
    void Construct(InputDevices& devices, PointerRouter& router);

    const std::string& GetText() const { return text; }
    /// Tells the handlers when it is a change.
    void SetText(const std::string& value);

    bool HasFocus() const { return hasFocus; }
    void SetFocus(bool focus);

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Type<TextInput>& type);

    Event<const std::string&> OnValueChanged;

private:
    void OnUpdate() override;
    void OnDisable() override;

    void Apply(const Keystroke& stroke);
    void Store(std::u32string characters);
    Text& Label() const;
    bool IsCaretLit() const { return blinkTime < 0.6f; }
    void Show();

    std::string text;
    bool multiline = false;
    /// In characters; 0 is none.
    int characterLimit = 0;
    Handlers onValueChanged;
    /// For Enter in a field of one line.
    Handlers onSubmit;

    InputDevices* devices = nullptr;
    Subscription pressedElsewhere;
    bool hasFocus = false;
    std::size_t caret = 0;
    float blinkTime = 0;
};

}
