/*
 * Turns a press or drag into a value along a track, and draws the track, its filled part and the
 * knob. Both directions, from point to value and from value to knob, use the same stretch, which
 * leaves the knob's radius free at either end. Values pass through one setter that rounds and
 * clamps; the notifying one wraps it and compares before and after.
 */
#include "Engine/UI/Widgets/Slider.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Layout/RectTransform.h"

namespace Engine {

namespace {

constexpr float LargestKnob = 64;

float KnobRadius(const Rect& rect) {
    return std::min(rect.Size().y, LargestKnob) / 2;
}

}

void Slider::SetValueWithoutNotify(float newValue) {
    // `clamp` would let a NaN through.
    if (std::isnan(newValue))
        return;
    // Sorted, because `clamp` needs its bounds in order while `minValue` may be the larger one,
    // for a slider that runs backwards.
    const auto [lowest, highest] = std::minmax(minValue, maxValue);
    Set(value, std::clamp(wholeNumbers ? std::round(newValue) : newValue, lowest, highest), Change::Look);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares what was stored, so a drag that rounds or clamps to the same value tells no one.
    if (value != before) {
        onValueChanged.Invoke(value);
        OnValueChanged.Raise(value);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const auto point = FromScreen(event.position);
    if (!point || !Responds())
        return;
    const Rect rect = Owner().RequireComponent<RectTransform>().LocalRect();
    // For a rectangle 200 wide and 40 high the radius is 20, and the stretch runs from 20 to 180
    // past its left edge; a point at 60 gives 0.25.
    const float along = InverseLerp(rect.min.x + KnobRadius(rect), rect.max.x - KnobRadius(rect), point->x);
    SetValue(std::lerp(minValue, maxValue, along));
}

float Slider::ContentWidth() {
    return 6 * LargestKnob;
}

float Slider::ContentHeight(float) {
    return 1.5f * LargestKnob;
}

void Slider::Draw(const Painter& painter) {
    const Rect& rect = painter.surface.rect;
    const float radius = KnobRadius(rect);
    const Vector2 knob(Lerp(rect.min.x + radius, rect.max.x - radius, InverseLerp(minValue, maxValue, value)),
                       rect.Center().y);
    const Rect track = Align(rect, {rect.Size().x - radius, radius * 0.6f}, Vector2(0.5f));
    const Rect disc = Rect{knob, knob}.Expanded(IsPressed() ? radius * 1.1f : radius);
    const Vector2 drop(0, radius / 8);

    painter.Add({.rect = track, .color = trackColor, .cornerRadius = radius});
    painter.Add({.rect = {track.min, {knob.x, track.max.y}}, .color = fillColor, .cornerRadius = radius});
    // The shadow falls on the track but lies under the disc, so it must be added between them.
    painter.Add({.rect = {disc.min - drop, disc.max - drop},
                 .color = {0, 0, 0, 0.35f},
                 .cornerRadius = LargestKnob,
                 .softness = radius / 2});
    painter.Add({.rect = disc, .color = knobColor, .cornerRadius = LargestKnob});
}

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("trackColor", &Slider::trackColor)
        .Field("fillColor", &Slider::fillColor)
        .Field("knobColor", &Slider::knobColor)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

}
