/*
 * Carries inherited transform, tint and clip into the quads that elements draw, and passes the
 * changes of elements on to their canvas as flags. The canvas acts on these flags at its next
 * refresh or drawing.
 */
#include "Engine/UI/Canvas/UIElement.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"

namespace Engine {

glm::mat3x2 Chain(const glm::mat3x2& outer, const glm::mat3x2& inner) {
    // The zeros keep the outer shift out of the axes; only the inner origin is moved by it.
    return {outer * Vector3(inner[0], 0), outer * Vector3(inner[1], 0), outer * Vector3(inner[2], 1)};
}

void Surface::ClipToRect() {
    const Vector2 center = transform * Vector3(rect.Center(), 1);
    // The clip is an upright box around the rectangle: a square of side 10 turned by 45 degrees
    // gives a half size of about 7.07.
    const Vector2 half = (glm::abs(transform[0]) * rect.Size().x + glm::abs(transform[1]) * rect.Size().y) / 2.0f;
    const Rect bounds{center - half, center + half};
    clip = clip ? clip->Intersection(bounds) : bounds;
}

void Painter::Add(Quad quad) const {
    quad.transform = Chain(surface.transform, quad.transform);
    quad.color = quad.color * surface.tint;
    quad.borderColor = quad.borderColor * surface.tint;
    if (quad.bottomColor)
        quad.bottomColor = *quad.bottomColor * surface.tint;
    quad.clip = surface.clip;
    list.Add(quad);
}

void UIElement::Invalidate(Change change) const {
    // Before the first layout there is no canvas to tell, and a new canvas starts with both flags
    // set.
    if (canvas)
        (change == Change::Layout ? canvas->needsLayout : canvas->needsDrawing) = true;
}

void UIElement::RefreshLayout() const {
    // Searches the parents because the stored canvas is set only by a layout, which may not have
    // happened yet.
    if (Canvas* above = Owner().GetComponentInParent<Canvas>())
        above->Refresh();
}

std::optional<Vector2> UIElement::FromScreen(Vector2 screenPoint) const {
    const auto point = canvas ? canvas->FromScreen(screenPoint) : std::nullopt;
    if (!point)
        return std::nullopt;
    // Goes through world space, from the canvas's units to the object's.
    return Vector2(GetTransform().InverseTransformPoint(canvas->GetTransform().TransformPoint({*point, 0})));
}

void CanvasGroup::Adjust(Surface& surface) const {
    surface.tint.a *= Clamp01(alpha);
    surface.interactable &= interactable;
    surface.touchable &= blocksRaycasts;
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}
