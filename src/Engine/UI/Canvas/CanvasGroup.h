#pragma once

#include "Engine/UI/Canvas/UIElement.h"

namespace Engine {

/// Fades its object and all below it, or makes them inert.
class CanvasGroup final : public UIElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Set(alpha, value, Change::Look); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { Set(interactable, value, Change::Look); }
    /// When false, touches pass through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    static void Describe(Type<CanvasGroup>& type);

private:
    void OnFieldsAnimated() override { Invalidate(Change::Look); }
    void Adjust(Surface& surface) const override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}
