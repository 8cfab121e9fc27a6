/*
 * Holds one state object for each value it was given and passes control between them, and judges
 * from the pieces whether the puzzle is solved. The list of pieces is kept by reference, so it
 * must outlive the machine, and each check sees the pieces as they are then.
 */
#include "OstrelScript/Puzzle/Swapper/SwapperMachine/SwapperStateMachine.h"

#include "OstrelScript/Puzzle/Swapper/SwapperObject.h"

namespace OstrelScript::Puzzle::Swapper {

SwapperStateMachine::SwapperStateMachine(std::vector<std::unique_ptr<ISwapperState>> allStates,
                                         const Pieces& swapperObjects, WinCondition winCondition, int winCount,
                                         WinCondition manualCondition)
    : swapperObjects(swapperObjects), winCondition(winCondition), winCount(winCount), manualCondition(manualCondition) {
    for (auto& state : allStates) {
        state->SetStateMachine(*this);
        states.emplace(state->State(), std::move(state));
    }
    Restore(SwapperState::Idle);
}

// The new state is already current when its OnEnter runs, so OnEnter may itself change the state,
// as the idle one does on a win.
void SwapperStateMachine::ChangeState(SwapperState next) {
    current->OnExit();
    current = states.at(next).get();
    current->OnEnter();
}

// Without the test for Win, an item inserted later would fire the win trigger again.
void SwapperStateMachine::OnItemInserted() {
    if (State() != SwapperState::Win && IsWin())
        ChangeState(SwapperState::Win);
}

bool SwapperStateMachine::IsWin(WinCondition condition) const {
    const auto countPieces = [&](auto holds) {
        return std::ranges::count_if(swapperObjects,
                                     [&](const auto& piece) { return !piece->IsPlaceHolder() && holds(*piece); });
    };
    const auto isAtHome = [](const SwapperObject& piece) { return piece.Place() == piece.Index(); };
    const auto isOnAHome = [&](const SwapperObject& piece) {
        return countPieces([&](const SwapperObject& other) { return other.Index() == piece.Place(); }) > 0;
    };

    switch (condition) {
    case WinCondition::AllInPlace:
        // Empty slots are not counted but are part of the size: five pieces at home and one slot
        // give 5 against 6.
        return countPieces(isAtHome) == std::ssize(swapperObjects);
    case WinCondition::InPlaceWithCount:
        return countPieces(isAtHome) == winCount;
    case WinCondition::InOutWithCount:
        // Pieces with indices 1, 2 and 3 on places 2, 1 and 7 count as two, since no piece belongs
        // on 7.
        return countPieces(isOnAHome) == winCount;
    case WinCondition::ManualCheck:
        break;
    }
    return false;
}

}
