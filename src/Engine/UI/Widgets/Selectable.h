#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Reflection/Handler.h"
#include "Engine/UI/Canvas/UIElement.h"
#include "Engine/UI/Pointer/PointerEvents.h"

namespace Engine {

/// A control. It takes touches over its whole rectangle; its object and all below it sink in while it is pressed and
/// fade while it is not interactable.
class Selectable : public UIElement, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Its own flag.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { Set(interactable, value, Change::Look); }
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    static void Describe(Type<Selectable>& type);

protected:
    static constexpr Color DefaultAccent{0.96f, 0.69f, 0.25f, 1};

    explicit Selectable(bool pressedLook = true) : pressedLook(pressedLook) {}

    /// Whether it is enabled and neither it nor a group above it is inert.
    bool Responds() const;
    void OnDisable() override;

private:
    void Adjust(Surface& surface) const override;
    bool TakesTouches() const override { return true; }

    bool interactable = true;
    bool pressedLook;
    bool pressed = false;
};

}
