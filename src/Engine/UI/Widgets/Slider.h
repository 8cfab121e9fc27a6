#pragma once

#include "Engine/UI/Widgets/Selectable.h"

namespace Engine {

/// A horizontal slider. It draws its own track and knob, the knob as high as its rectangle allows.
class Slider final : public Selectable, public IDragHandler {
public:
    Slider() : Selectable(false) {}

    float Value() const { return value; }
    /// Keeps it within the range, and tells the handlers when it is a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    static void Describe(Type<Slider>& type);

    Event<float> OnValueChanged;

private:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Draw(const Painter& painter) override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Color trackColor{0.5f, 0.5f, 0.5f, 0.45f};
    Color fillColor = DefaultAccent;
    Color knobColor = Color::White();
    Handlers onValueChanged;
};

}
