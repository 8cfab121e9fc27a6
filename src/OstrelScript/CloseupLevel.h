#pragma once

namespace OstrelScript {

/// The depth of the player's view, one bit each, or a set of depths.
enum class CloseupLevel {
    UNSET = 0,
    NoCloseup = 1,
    CloseupLevel1 = 2,
    CloseupLevel2 = 4,
    CloseupLevel3 = 8,
    InspectItem = 16,
    InspectItemZoomed = 32,
    CloseupZoomed = 64,
    AllCloseups = CloseupLevel1 | CloseupLevel2 | CloseupLevel3 | CloseupZoomed,
    All = 127,
};

constexpr bool IsFlags(CloseupLevel) {
    return true;
}

constexpr CloseupLevel operator|(CloseupLevel a, CloseupLevel b) {
    return static_cast<CloseupLevel>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr CloseupLevel operator&(CloseupLevel a, CloseupLevel b) {
    return static_cast<CloseupLevel>(static_cast<int>(a) & static_cast<int>(b));
}

/// Whether `mask` holds every depth of `levels`.
constexpr bool Overlaps(CloseupLevel mask, CloseupLevel levels) {
    return (mask & levels) == levels;
}

/// 0 for the room and for `AllCloseups`, 1 to 3 for the close-ups, 4 and 5 for inspection. Throws for anything else.
int CloseupIndex(CloseupLevel level);
/// The depth of an index from 0 to 5; throws for any other.
CloseupLevel ToCloseupIndex(int level);

}
