/*
 * Tests the swapper's rules on small boards that are built from strings such as "012_", with one
 * character for each place. `Play` turns a string of moves into trigger firings and waits, and the
 * helpers below it read the outcome back as strings: the indexes by place, the pieces off their
 * spot and the pieces that are lifted. With that, a case is one line of a table. The tests cover
 * queued taps, win conditions, skips, and saves that are continued or refused.
 */
#include "../PuzzleRig.h"

#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"
#include "support/Matchers.h"

namespace {

using namespace OstrelScript;
using namespace Puzzle::Swapper;
using Testing::IsAt;

class SwapperTest : public testing::Test {
protected:
    /// A piece for each digit, its index, and an empty slot for "_". They are named "A", "B"… and stand 1 apart.
    void Start(std::string_view board, std::string_view fields = R"("winCondition": "ManualCheck")") {
        // Each piece starts with a comma, since the list is appended after the child "Changed".
        std::string pieces;
        for (int place = 0; const char piece : board) {
            // The index of "_" comes out as '_' - '0', which is 47, but it does not matter: the
            // piece is a placeholder, and the puzzle lists it as -1.
            pieces += fmt::format(R"(, {{ "name": "{:c}", "$template": "mechanics/swapperPiece", "position": [{}, 0, 0],
                "$overrides": {{ "piece": {{ "index": {}, "isPlaceholder": {} }} }} }})",
                                  'A' + place, place, piece - '0', piece == '_');
            ++place;
        }
        // `fields` is put after a comma as the last part of the object, so it should hold at least
        // one field and no comma at its end.
        rig.Start(fmt::format(R"({{ "name": "Board", "$template": "mechanics/swapper",
            "$with": {{ "abort": {{ "$ref": "abort" }} }},
            "$overrides": {{ "puzzle": {{ "indexByPlaceList": {{ "$ref": "list" }},
                                         "changedTrigger": {{ "$ref": "changed" }}, "skipTrigger": {{ "$ref": "skip" }},
                                         {} }} }},
            "components": [ {{ "$type": "MonoListVariableInt", "$id": "list" }} ],
            "children": [ {{ "name": "Abort", "$id": "abort", "components": [ {{ "$type": "ManualTrigger" }} ] }},
                {{ "name": "Skip", "$id": "skip", "components": [ {{ "$type": "ManualTrigger" }} ] }},
                {{ "name": "Changed", "$id": "changed", "components": [ {{ "$type": "ManualTrigger" }} ] }} {} ] }})",
                              fields, pieces));
    }

    /// A letter taps that piece, "!" aborts, "*" skips, "." waits for a lift and a space until all is at rest.
    void Play(std::string_view moves) {
        // Letters fire at once with no step between them, so "AB" taps B while A is still rising,
        // and "A B" taps it once A is up. Rest does not mean that all pieces are down: after "A "
        // the piece A stays lifted. A failed wait ends this function only, and the test that
        // called it goes on.
        for (const char move : moves) {
            if (move == ' ')
                ASSERT_TRUE(rig.StepUntil([&] { return !Board().EnableUpdate(); }));
            else if (move == '.')
                rig.StepSeconds(0.25f);
            else
                rig.Fire(move == '!' ? "Abort" : move == '*' ? "Skip" : std::string(1, move));
        }
    }

    SwapperBehaviour& Board() { return rig.Get<SwapperBehaviour>("Board"); }
    // Reads the list variable that the puzzle fills, not the pieces, so it also checks what
    // scripts get to see. Position n in the text is the index at place n.
    std::string Indexes() {
        std::string text;
        for (const int index : rig.Get<Variables::MonoListVariableInt>("Board").data)
            text += index == -1 ? "_" : std::to_string(index);
        return text;
    }
    /// The pieces that stand off the spot of their place, which is 1 apart from the last.
    std::string Misplaced() {
        std::string names;
        // Compares exactly, which works because place n is at x = n and a piece at rest must land
        // on its spot without a remainder.
        for (const SwapperObject* piece : Board().Owner().GetComponentsInChildren<SwapperObject>())
            names += piece->Position().x != static_cast<float>(piece->Place()) ? piece->Name() : "";
        return names;
    }
    std::string Lifted() {
        std::string names;
        for (const SwapperObject* piece : Board().Owner().GetComponentsInChildren<SwapperObject>())
            names += piece->Placement().Position.z != 0 ? piece->Name() : "";
        return names;
    }

    Testing::PuzzleRig rig;
};

TEST_F(SwapperTest, TapsLiftSwapAndQueue) {
    // In "AB.CDEF " the first swap gives 102345_. C, D and E are kept and F is lost; C and D swap
    // to give 103245_, and E is left lifted. In "AB.ACCD " D still swaps with C, so the tap on A,
    // which is being swapped, takes none of the three places.
    const struct {
        std::string moves, indexes, lifted;
    } cases[] = {
        {"A ", "012345_", "A"},
        {"A A ", "012345_", ""},
        {"A C ", "210345_", ""},
        {"AC ", "210345_", ""},
        {"G ", "012345_", ""},
        {"A G ", "_123450", ""},
        {"A ! ", "012345_", ""},
        // A piece on its way up ignores the order to come down, and the next tap selects it as it is.
        {"AA ", "012345_", "A"},
        {"AA A B ", "102345_", ""},
        {"A B! ", "012345_", "B"},
        // During a swap three taps are kept, and replayed two at a time.
        {"AB.CDEF ", "103245_", "E"},
        {"AB.ACCD ", "103245_", ""},
        {"AB.GC ", "102345_", "C"},
        {"AB.CD! ", "102345_", ""},
    };
    for (const auto& [moves, indexes, lifted] : cases) {
        SCOPED_TRACE(moves);
        Start("012345_");
        Play(moves);
        EXPECT_EQ(Indexes(), indexes);
        EXPECT_EQ(Lifted(), lifted);
    }
}

TEST_F(SwapperTest, WinConditionsCountExactly) {
    // The counts must match exactly: "012_" has three pieces at home and fails with a count of 2.
    // For `InOutWithCount` the order within the first places is free, so "201_" holds with 3,
    // while "20_1" fails because piece 1 stands at place 3.
    const struct {
        std::string board, condition;
        int count;
        bool holds;
    } cases[] = {
        {"012", "AllInPlace", 0, true},         {"021", "AllInPlace", 0, false},
        {"012_", "AllInPlace", 0, false},       {"012_", "InPlaceWithCount", 3, true},
        {"012_", "InPlaceWithCount", 2, false}, {"201_", "InPlaceWithCount", 3, false},
        {"201_", "InOutWithCount", 3, true},    {"20_1", "InOutWithCount", 3, false},
        {"012", "ManualCheck", 3, false},
    };
    for (const auto& [board, condition, count, holds] : cases) {
        Start(board, fmt::format(R"("manualCondition": "{}", "winCount": {})", condition, count));
        EXPECT_EQ(Board().CheckWin(), holds) << board << " " << condition << " " << count;
    }
}

TEST_F(SwapperTest, IsBusyUntilItRestsEvenWhenHiddenAndWinsOnce) {
    Start("10", R"("winCondition": "AllInPlace")");
    const int& changes = rig.Firings("Changed");
    std::string reports;
    const auto starts = Board().OnStartTransition.Subscribe([&](auto&) { reports += "("; });
    // Adds what is lifted when a transition ends. The lift of A gives "(A)" and the swap, which
    // ends with both pieces down, gives "()".
    const auto ends = Board().OnEndTransition.Subscribe([&](auto&) { reports += Lifted() + ")"; });
    Play("A B.");
    // Hides the board in the middle of the swap, which must still finish, report its end and win.
    rig.Object("Board").SetActive(false);
    Play(" ");
    EXPECT_EQ(reports, "(A)()");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(rig.HasLogged("Swapper WIN"));

    rig.Reload(rig.Snapshot());
    // Counts from here on, so these are wins after the load. The taps that follow must neither win
    // again nor move a piece.
    const int& wins = rig.Firings("Board");
    Play("AB ");
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(Indexes(), "01");
    EXPECT_THAT(rig.Object("A").GetTransform().LocalPosition(), IsAt(1, 0, 0));
}

// Whatever the puzzle was doing, a skip puts each piece down on the place of its index, the empty slots on those left,
// and wins once, as the last swap would.
TEST_F(SwapperTest, ASkipStandsItWonAtRest) {
    // The case with a `winCount` of 1 shows that a skip does not depend on the condition: it
    // brings three pieces home, which an exact count of 1 would not accept, and it still wins
    // once.
    const struct {
        std::string board, fields, moves, indexes;
        int wins;
    } cases[] = {
        {"201", R"("winCondition": "AllInPlace")", "*", "012", 1},
        {"201", R"("winCondition": "AllInPlace")", "A.*", "012", 1},
        {"201", R"("winCondition": "AllInPlace")", "AB.*", "012", 1},
        {"201", R"("winCondition": "AllInPlace")", "AB.C*", "012", 1},
        {"1_0", R"("winCondition": "AllInPlace")", "*", "01_", 1},
        {"201", R"("winCondition": "InPlaceWithCount", "winCount": 1)", "*", "012", 1},
        // A script decides: it hears that the pieces settled.
        {"201", R"("winCondition": "ManualCheck")", "*", "012", 0},
        // A tap kept during the swap is dropped, not replayed as the pieces settle.
        {"201", R"("winCondition": "ManualCheck")", "AB.C*", "012", 0},
        // Won, by hand or by a skip, it takes no more taps and no second skip.
        {"201", R"("winCondition": "AllInPlace")", "* * A B ", "012", 1},
        {"10", R"("winCondition": "AllInPlace")", "A B * ", "01", 1},
    };
    for (const auto& [board, fields, moves, indexes, wins] : cases) {
        SCOPED_TRACE(board + " " + moves);
        Start(board, fields);
        const int& won = rig.Firings("Board");
        const int& changes = rig.Firings("Changed");
        // Goes up at a start and down at an end, so 0 means that a swap or lift cut off by the
        // skip has been closed as well.
        int transitions = 0;
        const auto starts = Board().OnStartTransition.Subscribe([&](auto&) { ++transitions; });
        const auto ends = Board().OnEndTransition.Subscribe([&](auto&) { --transitions; });
        Play(moves);
        // Several of the move strings end with the skip itself, so the pieces need time to settle.
        Play(" ");
        EXPECT_EQ(Indexes(), indexes);
        EXPECT_EQ(Misplaced() + Lifted(), "");
        EXPECT_EQ(won, wins);
        // One change in all the cases, so a swap that the skip interrupts does not report a change
        // of its own.
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(transitions, 0);
    }
}

TEST_F(SwapperTest, ASkippedPuzzleIsSavedWon) {
    Start("201", R"("winCondition": "AllInPlace")");
    Play("A.* ");
    rig.Reload(rig.Snapshot());
    const int& wins = rig.Firings("Board");
    Play("AB * ");
    EXPECT_EQ(Board().Machine().State(), SwapperState::Win);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(Indexes(), "012");
    EXPECT_EQ(Misplaced() + Lifted(), "");
}

TEST_F(SwapperTest, ASaveThatDoesNotFitIsRefusedWhole) {
    Start("102");
    // A stays lifted, so the save holds a selected first piece and no second one, which the
    // damages below then contradict.
    Play("A ");
    // Each pair breaks one rule: a place outside the board, two pieces on one place, more entries
    // than pieces, an insertion on a board without one, a selection that is out of range or does
    // not match the state, or a piece in motion.
    const std::pair<std::string, std::string> damages[] = {
        {R"("place": 2)", R"("place": 7)"},
        {R"("place": 2)", R"("place": 1)"},
        {R"("objectData": [)", R"("objectData": [ { "place": 3 },)"},
        {R"("insertedSlot": -1)", R"("insertedSlot": 0)"},
        {R"("selectedFirst": 0)", R"("selectedFirst": 3)"},
        {R"("selectedFirst": 0)", R"("selectedFirst": -1)"},
        {R"("selectedSecond": -1)", R"("selectedSecond": 1)"},
        {R"("swapperState": "SelectedFirst")", R"("swapperState": "Swapping")"},
        {R"("state": "Idle")", R"("state": "Moving")"},
    };
    for (const auto& [from, to] : damages)
        EXPECT_THROW(rig.Restore(rig.SnapshotWith(from, to)), Engine::Error) << to;
    // A is still lifted after all the refusals, so this one tap completes the swap from 102 to
    // 012. A save that was applied in part would show here.
    Play("B ");
    EXPECT_EQ(Indexes(), "012");
}

}
