/*
 * Shared behaviour of controls, and the button on top of it. A press is kept as a flag that only a
 * responding control sets, and release or disabling clears it; `Adjust` turns that flag and the
 * interactable state into tint and scale for drawing. A button's click passes the same test of
 * responding before its handlers run.
 */
#include "Engine/UI/Widgets/Selectable.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Widgets/Button.h"

namespace Engine {

bool Selectable::Responds() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        // A disabled group is passed over, so only enabled ones can block.
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return interactable && IsActiveAndEnabled();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    Set(pressed, Responds(), Change::Look);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    Set(pressed, false, Change::Look);
}

void Selectable::OnDisable() {
    Set(pressed, false, Change::Look);
}

void Selectable::Adjust(Surface& surface) const {
    if (!interactable || !surface.interactable) {
        surface.tint = surface.tint * Color{0.85f, 0.85f, 0.85f, 0.5f};
    } else if (pressed && pressedLook) {
        surface.tint = surface.tint * Color{0.85f, 0.85f, 0.85f, 1};
        // By a few units at most, however large it is.
        const float scale = 1 - std::min(0.05f, 14 / std::max({surface.rect.Size().x, surface.rect.Size().y, 1.0f}));
        // Up to 280 units the scale is 0.95; at 700 it is 0.98, a loss of 14 units.
        surface.drawnScale = scale;
    }
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("pressedLook", &Selectable::pressedLook)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

void Button::Press() {
    if (Responds())
        Invoke();
}

void Button::Invoke() {
    onClick.Invoke();
    OnClick.Raise();
}

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick);
}

}
