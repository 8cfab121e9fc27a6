#pragma once

#include "Engine/UI/Canvas/UIElement.h"

namespace Engine {

/// An image or a text. Those of one object are drawn in the order of its components.
class Graphic : public UIElement {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { Set(color, value, Change::Look); }
    /// Whether it stops touches, also where it is transparent.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    static void Describe(Type<Graphic>& type);

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget(raycastTarget) {}

private:
    bool TakesTouches() const override { return raycastTarget; }

    Color color = Color::White();
    bool raycastTarget;
};

}
