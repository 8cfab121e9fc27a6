/*
 * Turns the depths at which a trigger works into the colour to draw it in. GetColor looks for an
 * exact match in a small table and uses the entry found there as an index into TapTriggerColors,
 * which copies its colours from the current settings instance on each call, so an asset loaded
 * later shows at once.
 */
#include "OstrelScript/DebugInfo/TriggerDebugger.h"

namespace OstrelScript {

using Engine::Color;

void TriggerDebugger::Describe(Engine::Type<TriggerDebugger>& type) {
    type.Field("isEnabled", &TriggerDebugger::isEnabled)
        .Field("TriggerEnabled", &TriggerDebugger::TriggerEnabled)
        .Field("TriggerL0", &TriggerDebugger::TriggerL0)
        .Field("TriggerL1", &TriggerDebugger::TriggerL1)
        .Field("TriggerL2", &TriggerDebugger::TriggerL2)
        .Field("TriggerL3", &TriggerDebugger::TriggerL3)
        .Field("TriggerII", &TriggerDebugger::TriggerII)
        .Field("TriggerIZ", &TriggerDebugger::TriggerIZ)
        .Field("TriggerOZ", &TriggerDebugger::TriggerOZ)
        .Field("AwaitedEnabledWire", &TriggerDebugger::AwaitedEnabledWire)
        .Field("AwaitedWire", &TriggerDebugger::AwaitedWire)
        .Field("EnabledWire", &TriggerDebugger::EnabledWire)
        .Field("DisabledWire", &TriggerDebugger::DisabledWire);
}

std::array<Color, 10> TriggerDebugger::TapTriggerColors() {
    const TriggerDebugger& colors = Instance();
    // GetColor addresses these by position, so the order here and the numbers in its table must
    // change together.
    return {colors.TriggerL0, colors.TriggerL1, colors.TriggerL2, colors.TriggerL3, colors.TriggerII,
            colors.TriggerIZ, colors.TriggerOZ, colors.TriggerOZ, colors.TriggerOZ, colors.TriggerOZ};
}

Color TriggerDebugger::GetColor(CloseupLevel allowedLevel) {
    using enum CloseupLevel;
    static constexpr std::pair<CloseupLevel, std::size_t> entries[] = {
        {NoCloseup, 0},
        {CloseupLevel1, 1},
        {CloseupLevel2, 2},
        {CloseupLevel3, 3},
        {InspectItem, 4},
        {InspectItemZoomed, 5},
        {CloseupZoomed, 6},
        {AllCloseups, 7},
        {NoCloseup | CloseupLevel1, 8},
        {CloseupLevel1 | CloseupLevel2, 8},
        {All, 8},
    };
    // Levels are compared whole, not bit by bit: CloseupLevel1 | CloseupLevel2 matches its own
    // row, takes entry 8 and so gets TriggerOZ, not a mix of the colours for the two levels.
    for (const auto& [level, entry] : entries) {
        if (level == allowedLevel)
            return TapTriggerColors()[entry];
    }
    return allowedLevel == UNSET ? Color{1, 0, 0, 1} : Color{0, 1, 1, 1};
}

}
