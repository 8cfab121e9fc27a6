/*
 * Plays a swapper board on which one slot becomes a piece once the key is used on it. The level is
 * written out as text, and `Start` adds it to a game and opens it, fresh or from a save. The tests
 * pass what `Quit` returns into the next game to carry a save over, and interrupt swaps and
 * insertions to see that the board still ends in a state that can be saved and continued.
 */
#include "OstrelScript/ITransitionMonitor.h"
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"
#include "OstrelScript/Variables/MonoVariable.h"
#include "support/Walk.h"

namespace {

using namespace Testing;
using OstrelScript::Puzzle::Swapper::SwapperBehaviour;
using OstrelScript::Puzzle::Swapper::SwapperState;

// The board starts as 1, 0, a slot that the key turns into piece 2, and a gap that stays empty, so that it is won with
// three pieces at home. "Told" counts the firings of `tapped`.
constexpr const char* Scene = R"({ "objects": [
  { "$template": "level/level", "$overrides": { "installer": { "startRoom": { "$ref": "room" },
    "rooms": [ { "$ref": "room" } ], "scene3dItemList": { "scene3dItems": [ { "item": { "$asset": "twoRooms/key" } } ] } } } },
  { "$id": "room", "$template": "furniture/room", "components": [ { "$type": "ZScriptObject", "$guid": "gift",
    "script": [ { "$type": "InventoryAdd", "Item": { "$asset": "twoRooms/key" }, "isInstant": true } ] } ] },
  { "name": "Board", "$id": "board", "$template": "mechanics/swapper", "position": [0, 1.5, 1.8], "scale": 3,
    "$overrides": { "puzzle": { "winCondition": "InPlaceWithCount", "winCount": 3,
      "settings": { "selectSpeed": 6, "moveSpeed": 0.5, "itemInsertDelay": 0.2 } } },
    "children": [
      { "name": "Told", "components": [ { "$type": "MonoVariableInt", "$id": "told", "$guid": "told" },
        { "$type": "ZScriptObject", "$guid": "tell", "enableFlags": "Always", "script": [
          { "$type": "Label", "LabelName": "tell" },
          { "$type": "WaitForTrigger", "Trigger": { "$ref": "board/tapped" } },
          { "$type": "ChangeInt", "variable": { "$ref": "told" }, "changeType": "Inc" },
          { "$type": "GotoLabel", "LabelName": "tell" } ] } ] },
      { "name": "One", "$template": "mechanics/swapperPiece", "position": [-0.3, 0, 0],
        "$with": { "index": 1, "depth": "NoCloseup" } },
      { "name": "Zero", "$template": "mechanics/swapperPiece", "$with": { "depth": "NoCloseup" } },
      { "name": "Slot", "$template": "mechanics/swapperPiece", "position": [0.3, 0, 0], "$with": { "depth": "NoCloseup" },
        "$overrides": {
          "piece": { "isPlaceholder": true, "itemSlot": true, "itemTrigger": { "$ref": "drop" },
            "items": [ { "item": { "$asset": "twoRooms/key" }, "index": 2, "itemModel": { "$ref": "model" } } ] },
          "lift": { "children": [ { "name": "Inserted", "$id": "model", "active": false } ] } },
        "children": [ { "name": "Drop", "$id": "drop", "components": [
          { "$type": "BoxCollider", "size": [0.2, 0.2, 0.05] },
          { "$type": "ItemTrigger", "$guid": "drop",
            "triggerItems": [ { "item": { "$asset": "twoRooms/key" }, "takeItem": true } ] } ] } ] },
      { "name": "Gap", "$template": "mechanics/swapperPiece", "position": [0.6, 0, 0], "$with": { "depth": "NoCloseup" },
        "$overrides": { "piece": { "isPlaceholder": true } } } ] } ] })";

// Adds the level's text to the game it is given before it plays the level, so it has to be called
// for each new `Game`, continued ones included. The board it returns belongs to that game and must
// not be used with the next one.
SwapperBehaviour& Start(Game& game, bool withSave = false) {
    game.AddContent("scenes/Slots.json", Scene);
    game.PlayLevel("Slots", withSave);
    game.Settle();
    return game.Get<SwapperBehaviour>("Board");
}

void Do(Game& game, std::initializer_list<Act> acts) {
    for (const Act& act : acts)
        Perform(game, act);
}

TEST(SwapperSlot, WaitsForItsItemAcrossSavesAndThenIsAPiece) {
    using namespace Walks;
    Game first;
    Start(first);
    // Swaps piece 1 with the slot, so the places now hold the slot, 0, 1 and the gap.
    Do(first, {Tap("One"), Tap("Slot")});

    Game second(first.Quit());
    // The arguments are an index and a place. An empty slot has the index -1, and the swap before
    // the save has brought it to place 0.
    EXPECT_TRUE(Start(second, true).IsObjectInPlace(-1, 0));
    Do(second, {Use("twoRooms/key", "Slot")});

    Game third(second.Quit());
    SwapperBehaviour& board = Start(third, true);
    // The key turned the slot into piece 2 where it stood, at place 0, and not at the place where
    // the level first put it.
    EXPECT_TRUE(board.IsObjectInPlace(2, 0));
    EXPECT_TRUE(third.Object("Inserted").IsActiveSelf());
    // From 2, 0, 1 the first pair of taps makes 1, 0, 2 and the second makes 0, 1, 2. That is
    // three pieces at home, the count that wins, with the gap still at the end.
    Do(third, {Tap("Slot"), Tap("One"), Tap("One"), Tap("Zero")});
    EXPECT_EQ(board.Machine().State(), SwapperState::Win);
}

// The room says how the puzzle is played at the first tap that does something, not at one that the puzzle ignores.
TEST(SwapperSlot, TellsOfEachTapThatItActsOn) {
    using namespace Walks;
    // Using the key adds nothing to the count by itself: the case with the key, a swap and a kept
    // tap on Zero expects 3, which is two taps for the swap and one for Zero.
    const Act key = Use("twoRooms/key", "Slot");
    // Taps two pieces, and more once they have lifted and are being swapped.
    const auto duringTheSwap = [](std::string first, std::string second, std::vector<std::string> then) -> Act {
        // Captures by copy, because the act runs long after the call that made it has returned and
        // its parameters are gone.
        return [=](Game& game) {
            Perform(game, Tap(first));
            game.hand.Tap(second);
            // Half a second has to fall inside the swap, so this wait depends on the speeds that
            // the level sets. If those change, the taps below may come too early or too late and
            // the cases would test something else.
            game.StepSeconds(0.5f);
            for (const std::string& piece : then) {
                game.hand.Tap(piece);
                // Past the lock that holds each tap for a frame.
                game.Step(2);
            }
        };
    };
    const struct {
        std::string what;
        std::vector<Act> acts;
        // The total over all acts of the case, not just the last one.
        int told;
    } cases[] = {
        {"the empty slot, with nothing lifted", {Tap("Slot")}, 0},
        {"a lift and a drop", {Tap("One"), Tap("One")}, 2},
        {"a swap", {Tap("One"), Tap("Zero")}, 2},
        {"a swap into the empty slot", {Tap("One"), Tap("Slot")}, 2},
        {"a piece that is being swapped", {duringTheSwap("One", "Zero", {"Zero"})}, 2},
        // Taps during a swap are kept for after it, where an empty slot that comes first of a pair is dropped, and
        // the tap after it is taken as the first of a swap.
        {"the empty slot during a swap", {duringTheSwap("One", "Zero", {"Slot"})}, 2},
        {"two empty slots during a swap", {duringTheSwap("One", "Zero", {"Slot", "Gap"})}, 2},
        {"a piece that an item made, and another during a swap", {key, duringTheSwap("One", "Slot", {"Zero"})}, 3},
        {"a piece and an empty slot during a swap", {key, duringTheSwap("One", "Slot", {"Zero", "Gap"})}, 4},
        {"a piece during the swap that wins", {key, duringTheSwap("One", "Zero", {"Slot"})}, 2},
        {"a piece once the puzzle is won", {key, Tap("One"), Tap("Zero"), Tap("One")}, 2},
    };
    for (const auto& [what, acts, told] : cases) {
        SCOPED_TRACE(what);
        // A new game for each case, as both the count and the order of the pieces would otherwise
        // carry over.
        Game game;
        Start(game);
        for (const Act& act : acts)
            Perform(game, act);
        EXPECT_EQ(game.Get<OstrelScript::Variables::MonoVariableInt>("Told").Value(), told);
    }
}

TEST(SwapperSlot, ASkipDuringAnInsertionEndsItAndStandsWon) {
    Game game;
    SwapperBehaviour& board = Start(game);
    Walks::Use("twoRooms/key", "Slot")(game);
    // Makes sure that the insertion is still running. If it had ended, the skip would meet a board
    // at rest and the test would prove nothing, so it stops here.
    ASSERT_TRUE(game.Resolve<Porvan::LevelSave::ITransitionMonitor>().IsTransitioning());
    board.StandWon();
    game.Settle();
    EXPECT_EQ(board.Machine().State(), SwapperState::Win);
    // Index 2 is at home although the insertion was cut short, so the skip has finished the slot's
    // change into a piece as well as moving One and Zero.
    EXPECT_TRUE(board.IsObjectInPlace(0, 0) && board.IsObjectInPlace(1, 1) && board.IsObjectInPlace(2, 2));

    Game next(game.Quit());
    SwapperBehaviour& continued = Start(next, true);
    EXPECT_EQ(continued.Machine().State(), SwapperState::Win);
    EXPECT_TRUE(next.Object("Inserted").IsActiveSelf());
    // The level puts One at -0.3, and x = 0 is the spot of place 1, so the position comes from the
    // save.
    EXPECT_FLOAT_EQ(next.Object("One").GetTransform().LocalPosition().x, 0);
}

TEST(SwapperSlot, AnItemThatWinsDuringASwapLeavesASaveAtRest) {
    Game game;
    SwapperBehaviour& board = Start(game);
    Do(game, {Walks::Tap("One")});
    // Tapped by hand and not settled, so the key below is used while One and Zero are changing
    // places. Neither alone is enough to win: the swap brings 0 and 1 home, and the key supplies
    // the third piece.
    game.hand.Tap("Zero");
    Walks::Use("twoRooms/key", "Slot")(game);
    game.WaitFor("the win", [&] { return board.Machine().State() == SwapperState::Win; }, 1);
    // The state turns to Win while the board is still moving, so waiting for the win is not the
    // same as waiting for rest. `Settle` follows before the game is quit.
    EXPECT_TRUE(game.Resolve<Porvan::LevelSave::ITransitionMonitor>().IsTransitioning());
    game.Settle();

    Game next(game.Quit());
    EXPECT_EQ(Start(next, true).Machine().State(), SwapperState::Win);
    // Zero has come to rest on the spot of place 0, where One stood at first.
    EXPECT_FLOAT_EQ(next.Object("Zero").GetTransform().LocalPosition().x, -0.3f);
}

}
