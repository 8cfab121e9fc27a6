/*
 * Turns the fields of an image into quads for the painter: a soft shadow if there is one, then the
 * picture or panel. The rectangle is first fitted to the sprite, so shadow, corners and fill all
 * follow the fitted shape and not the whole surface.
 */
#include "Engine/UI/Widgets/UIImage.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Layout/Edges.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void UIImage::SetSprite(Handle<Texture> value) {
    sprite = std::move(value);
    Invalidate(Change::Look);
}

void UIImage::Adjust(Surface& surface) const {
    if (!clipped)
        surface.clip.reset();
}

void UIImage::Draw(const Painter& painter) {
    Rect rect = painter.surface.rect;
    // A sprite without width or height skips the fit, which would divide by zero.
    if (sprite && preserveAspect && sprite->Width() > 0 && sprite->Height() > 0) {
        // The smaller ratio makes both sides fit: a sprite of 200 by 100 in a square of 100 has
        // ratios 0.5 and 1, so it becomes 100 by 50, centred.
        const Vector2 ratio = rect.Size() / sprite->Size();
        rect = Align(rect, sprite->Size() * std::min(ratio.x, ratio.y), Vector2(0.5f));
    }

    if (shadow > 0) {
        // A shadow of 8 is shifted by 2 towards lower y.
        const Vector2 drop(0, shadow / 4);
        // Its alpha is multiplied by that of the image, so both fade together: 0.35 at half alpha
        // gives 0.175.
        painter.Add({.rect = {rect.min - drop, rect.max - drop},
                     .color = shadowColor.WithAlpha(shadowColor.a * GetColor().a),
                     .cornerRadius = cornerRadius,
                     .softness = shadow});
    }

    Quad quad{.rect = rect,
              .color = GetColor(),
              .bottomColor = bottomColor,
              .texture = sprite.Get(),
              .cornerRadius = cornerRadius,
              .borderWidth = borderWidth,
              .borderColor = borderColor};
    // Clamped again, since data can set the field without passing SetFillAmount.
    const float amount = Clamp01(fillAmount);
    if (fillMethod == FillMethod::Radial) {
        quad.sweep = amount;
    } else if (amount < 1) {
        // Only the crop shrinks, while the quad keeps its full rectangle, so the picture is cut
        // and not squeezed. At 0.25, a horizontal fill of a rectangle 200 wide shows the first 50.
        const Vector2 part = fillMethod == FillMethod::Horizontal ? Vector2(amount, 1) : Vector2(1, amount);
        quad.crop = {rect.min, rect.min + rect.Size() * part};
    }
    painter.Add(quad);
}

void UIImage::Describe(Type<UIImage>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UIImage::sprite)
        .Field("preserveAspect", &UIImage::preserveAspect)
        .Field("bottomColor", &UIImage::bottomColor)
        .Field("cornerRadius", &UIImage::cornerRadius)
        .Field("borderWidth", &UIImage::borderWidth)
        .Field("borderColor", &UIImage::borderColor)
        .Field("shadow", &UIImage::shadow)
        .Field("shadowColor", &UIImage::shadowColor)
        .Field("fillAmount", &UIImage::fillAmount)
        .Field("fillMethod", &UIImage::fillMethod)
        .Field("clipped", &UIImage::clipped)
        .Method("SetFillAmount", &UIImage::SetFillAmount);
}

}
