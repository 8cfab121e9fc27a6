#pragma once

#include "Engine/UI/Widgets/Graphic.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial };

/// A picture or, without one, a plain panel; "Image" in data. A sprite is a whole texture.
class UIImage final : public Graphic {
public:
    UIImage() : Graphic(true) {}

    const Handle<Texture>& Sprite() const { return sprite; }
    /// A handle made from a `shared_ptr` keeps the texture alive.
    void SetSprite(Handle<Texture> value);
    /// The part that shows, in [0, 1].
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Set(fillAmount, Clamp01(value), Change::Look); }

    static void Describe(Type<UIImage>& type);

private:
    void OnFieldsAnimated() override { Invalidate(Change::Look); }
    void Adjust(Surface& surface) const override;
    void Draw(const Painter& painter) override;

    Handle<Texture> sprite;
    bool preserveAspect = true;
    std::optional<Color> bottomColor;
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = Color::White();
    /// How far the shadow spreads; 0 is none.
    float shadow = 0;
    Color shadowColor{0, 0, 0, 0.35f};
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Off lets it leave a scroll view, as an icon that is dragged out does.
    bool clipped = true;
};

}
