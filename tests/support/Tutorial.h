#pragma once

#include "support/Game.h"

// All that the tests know of the tutorial's objects.
namespace Testing::Tutorial {

inline constexpr const char* Scene = "01_00_Tutorial";
/// A tap on it opens a close-up as soon as the level has started.
inline constexpr const char* FirstCloseup = "Desk";

/// The way through it. The level comes to rest after each step, and the last finishes it.
inline std::vector<void (*)(Game&)> Steps() {
    return {[](Game& game) { game.hand.Tap(FirstCloseup); }, [](Game& game) { game.hand.Tap("Key"); },
            [](Game& game) { game.hand.Tap("BackArrow/Arrow"); }, [](Game& game) { game.hand.Swipe({500, 0}); },
            [](Game& game) { game.hand.Drag("Inventory/Cells/Cell0", "Door"); }};
}

}
