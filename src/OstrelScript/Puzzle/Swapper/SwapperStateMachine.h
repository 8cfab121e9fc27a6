#pragma once

#include "Engine/Core/Handle.h"

#include <deque>

namespace OstrelScript::Puzzle::Swapper {

class SwapperBehaviour;
class SwapperObject;

/// The numbers are stored in saves. `SelectedSecond` is never entered.
enum class SwapperState {
    Idle,
    SelectedFirst,
    SelectedSecond,
    SelectingFirst,
    SelectingSecond,
    Swapping,
    DeSelectingFirst,
    DeSelectingBoth,
    SwapDescending,
    SelectingBoths,
    Win,
};

/// Turns taps into lifts, swaps and settlings. It gives the pieces their orders and polls them until they are done.
class SwapperStateMachine {
public:
    explicit SwapperStateMachine(SwapperBehaviour& puzzle) : puzzle(puzzle) {}

    SwapperState State() const { return state; }
    bool IsAtRest() const { return IsResting(state); }
    static bool IsResting(SwapperState state);
    const SwapperObject* First() const { return first.Get(); }
    const SwapperObject* Second() const { return second.Get(); }

    void OnTap(SwapperObject& piece);
    void Update();
    /// Puts down what is lifted. A swap under way is finished.
    void Abort();

    void ChangeState(SwapperState next);
    /// Takes up a saved state without acting on it.
    void Restore(SwapperState saved, SwapperObject* savedFirst, SwapperObject* savedSecond);

private:
    void EnterIdle();
    void Swap();
    void SaveTap(SwapperObject& piece);
    void ReplayTaps();
    Engine::Handle<SwapperObject> TakeTap();

    SwapperBehaviour& puzzle;
    SwapperState state = SwapperState::Idle;
    Engine::Handle<SwapperObject> first;
    Engine::Handle<SwapperObject> second;
    /// Taps that came during a swap, so that a quick player loses none.
    std::deque<Engine::Handle<SwapperObject>> savedTaps;
};

}
