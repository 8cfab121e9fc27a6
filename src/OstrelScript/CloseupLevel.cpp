/*
 * Converts between close-up depths, which are single bits, and consecutive indices, using one
 * table for both directions.
 */
#include "OstrelScript/CloseupLevel.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <array>

namespace OstrelScript {

namespace {

using enum CloseupLevel;
// The position in this array is the index, so reordering it changes both conversions. InspectItem,
// bit 16, has index 4.
constexpr std::array IndexedLevels{NoCloseup,     CloseupLevel1, CloseupLevel2,
                                   CloseupLevel3, InspectItem,   InspectItemZoomed};

}

int CloseupIndex(CloseupLevel level) {
    // One-way: index 0 converts back to NoCloseup.
    if (level == AllCloseups)
        return 0;
    const auto found = std::ranges::find(IndexedLevels, level);
    if (found == IndexedLevels.end())
        throw Engine::Error("level: the close-up level {} has no index", static_cast<int>(level));
    return static_cast<int>(found - IndexedLevels.begin());
}

CloseupLevel ToCloseupIndex(int level) {
    return Engine::At(IndexedLevels, level, "level");
}

}
