#pragma once

namespace ZView::Input {

enum class InputType { Click, RoomRotation, ItemRotation };

/// An input is live while both the level's own switch and that of the overrides are on.
struct InputEnabledData {
    bool RoomRotationEnabled = false;
    bool ItemRotationEnabled = false;
    bool ClickEnabled = false;
    bool RoomRotationEnableOverride = false;
    bool ItemRotationEnableOverride = false;
    bool ClickEnableOverride = false;

    bool Click() const { return ClickEnabled && ClickEnableOverride; }
    bool RoomRotation() const { return RoomRotationEnabled && RoomRotationEnableOverride; }
    bool ItemRotation() const { return ItemRotationEnabled && ItemRotationEnableOverride; }

    bool operator==(const InputEnabledData&) const = default;
};

struct SetActiveInputSignal {
    InputType inputType{};
    bool isActive = false;
};

struct InputOverrideSignal {
    bool Value = false;
    bool enabled = false;
};

}
