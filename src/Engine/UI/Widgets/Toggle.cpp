#include "Engine/UI/Widgets/Toggle.h"

#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"

namespace Engine {

namespace {

/// The colour that the graphic has at first is kept as `offColor`.
void Recolor(Graphic* graphic, bool on, const Color& onColor, std::optional<Color>& offColor) {
    if (!graphic)
        return;
    if (!offColor)
        offColor = graphic->GetColor();
    graphic->SetColor(on ? onColor : *offColor);
}

}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Construct() {
    Switch(isOn, false);
}

ToggleGroup* Toggle::Group() const {
    return group ? group.Get() : Owner().GetComponentInParent<ToggleGroup>();
}

void Toggle::Switch(bool on, bool notify) {
    const bool changed = std::exchange(isOn, on) != on;
    Show();
    if (ToggleGroup* own = Group(); own && on) {
        // Asked of the scene, since toggles may be switched before all of them have joined.
        for (Toggle* other : GetScene().FindComponents<Toggle>(Inactive::Include)) {
            if (other != this && other->isOn && other->Group() == own)
                other->Switch(false, notify);
        }
    }
    if (changed && notify)
        Announce(on);
}

void Toggle::Announce(bool on) {
    onValueChanged.Invoke(on);
    OnValueChanged.Raise(on);
}

void Toggle::Show() {
    if (checkmark)
        checkmark->SetActive(isOn);
    else
        Recolor(GetComponent<UIImage>(), isOn, onColor, offColor);
    if (onTextColor)
        Recolor(Owner().GetComponentInChildren<Text>(Inactive::Include), isOn, *onTextColor, offTextColor);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!Responds())
        return;
    const ToggleGroup* own = Group();
    if (isOn && own && !own->allowSwitchOff) {
        // Still a choice: what was lit may have been lit for the player, and the tap makes it theirs.
        Announce(true);
    } else {
        SetIsOn(!isOn);
    }
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("group", &Toggle::group)
        .Field("checkmark", &Toggle::checkmark)
        .Field("onColor", &Toggle::onColor)
        .Field("onTextColor", &Toggle::onTextColor)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

}
