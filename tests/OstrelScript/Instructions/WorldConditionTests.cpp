/*
 * Plays a small level to its win and compares the answers of conditions before and after. One
 * script asks each condition, waits for the puzzle to be won, changes two tasks and asks again. An
 * answer is a log line that appears only if the condition holds, so the test needs no access to
 * the conditions themselves. Taps by the player's hand drive the level between the two rounds.
 */
#include "support/Game.h"

#include <fmt/format.h>

namespace {

TEST(WorldConditions, FollowTheViewTheTasksAndTheSwapper) {
    // Rows with false twice are the counterparts: another view, another closeup level or another
    // task must not be taken for the one that changed.
    const struct {
        std::string condition;
        bool before, after;
    } cases[] = {
        {R"("IsInViewCondition", "viewObject": { "$ref": "tilesView/view" })", false, true},
        {R"("IsInViewCondition", "viewObject": { "$ref": "otherView/view" })", false, false},
        {R"("IsInCloseupCondition")", false, true},
        {R"("CloseupLevelCondition", "CloseupLevel": "CloseupLevel1")", false, true},
        {R"("CloseupLevelCondition", "CloseupLevel": "AllCloseups")", false, false},
        {R"("TaskCompleteCondition", "taskName": "shown")", false, true},
        {R"("TaskCompleteCondition", "taskName": "hidden")", false, false},
        {R"("TaskVisibilityCondition", "taskName": "hidden")", false, true},
        {R"("IsSwapperWinCondition", "swapperBehaviour": { "$ref": "tiles" })", false, true},
        {R"("IsSwapperCustomWinCondition", "swapperBehaviour": { "$ref": "tiles" },
            "monoListVariable": { "$ref": "start" })",
         true, false},
        {R"("IsSwapperObjectInPlaceCondition", "swapperBehaviour": { "$ref": "tiles" }, "objectIndex": 2)", true,
         false},
    };
    const auto ask = [&](std::string_view when) {
        std::string entries;
        // Each condition wraps one LogString in If and EndIf, and the index in the text tells the
        // rows apart. The text ends in a comma, so another entry has to follow; the closing Label
        // does this for the second round.
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            entries += fmt::format(R"({{ "$type": "If", "Condition": {{ "$type": {} }} }},
                {{ "$type": "LogString", "logString": "holds {} {}" }}, {{ "$type": "EndIf" }},)",
                                   cases[i].condition, i, when);
        }
        return entries;
    };

    Testing::Game game;
    // Doubled braces stand for single ones in the format string. The conditions are passed in as
    // arguments and keep their plain braces. The "start" list [2, 0, 1] matches the tiles as they
    // first lie, so the custom win holds before the first swap and not after.
    game.AddContent("scenes/Asking.json", fmt::format(R"({{ "objects": [
        {{ "$template": "level/level", "$overrides": {{ "installer": {{ "TaskBehaviour": {{ "$ref": "tasks" }},
           "startRoom": {{ "$ref": "room" }}, "rooms": [ {{ "$ref": "room" }} ] }} }} }},
        {{ "$id": "room", "$template": "furniture/room" }},
        {{ "$id": "tasks", "$template": "level/tasks", "$overrides": {{ "list": {{ "taskList": [
           {{ "taskName": "shown", "isVisible": true }}, {{ "taskName": "hidden" }} ] }} }} }},
        {{ "name": "View", "$id": "tilesView", "$template": "mechanics/closeup", "position": [0, 1.5, 1.8] }},
        {{ "$id": "otherView", "$template": "mechanics/closeup" }},
        {{ "$id": "tiles", "$template": "examples/tiles", "position": [0, 1.5, 1.8] }},
        {{ "components": [ {{ "$type": "HintChain", "flags": ["sortTiles"] }},
           {{ "$type": "MonoListVariableInt", "$id": "start", "data": [2, 0, 1] }},
           {{ "$type": "ZScriptObject", "$guid": "asking", "script": [ {}
              {{ "$type": "WaitForTrigger", "Trigger": {{ "$ref": "tiles/won" }} }},
              {{ "$type": "TaskComplete", "taskName": "shown" }}, {{ "$type": "TaskShow", "taskName": "hidden" }}, {}
              {{ "$type": "Label" }} ] }} ] }} ] }})",
                                                      ask("before"), ask("after")));
    game.PlayLevel("Asking");
    for (const char* object : {"View", "Blue", "Red", "Blue", "Gold"}) {
        // Settling before each tap lets the closeup or the previous swap finish. The first tap
        // opens the view, and the other four pick the tiles to swap.
        game.Settle();
        game.hand.Tap(object);
    }
    game.Settle();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Comparing with false matters as much as with true: a line that was logged against the
        // table fails the row as well.
        EXPECT_EQ(game.HasLogged(fmt::format("holds {} before", i)), cases[i].before) << cases[i].condition;
        EXPECT_EQ(game.HasLogged(fmt::format("holds {} after", i)), cases[i].after) << cases[i].condition;
    }
}

}
