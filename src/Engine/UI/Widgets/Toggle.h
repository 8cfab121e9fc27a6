#pragma once

#include "Engine/UI/Widgets/Selectable.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on. A toggle that names no group joins the nearest one above it.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

private:
    friend class Toggle;

    /// Whether a click may switch the last one off. Without that, a click on the one that is on tells its handlers
    /// that it is on again.
    bool allowSwitchOff = false;
};

/// While it is on it shows its `checkmark` or, without one, gives the image on its object `onColor`.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    void Construct();

    bool IsOn() const { return isOn; }
    /// Tells the handlers when it is a change.
    void SetIsOn(bool on) { Switch(on, true); }
    void SetIsOnWithoutNotify(bool on) { Switch(on, false); }

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Type<Toggle>& type);

    Event<bool> OnValueChanged;

private:
    void Switch(bool on, bool notify);
    void Announce(bool on);
    ToggleGroup* Group() const;
    void Show();

    bool isOn = false;
    Handle<ToggleGroup> group;
    Handle<SceneObject> checkmark;
    Color onColor = DefaultAccent;
    /// For the text on or below its object.
    std::optional<Color> onTextColor;
    Handlers onValueChanged;

    std::optional<Color> offColor;
    std::optional<Color> offTextColor;
};

}
