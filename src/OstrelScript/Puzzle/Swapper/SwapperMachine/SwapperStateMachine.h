#pragma once

#include "Engine/Core/Handle.h"

#include <deque>
#include <map>
#include <vector>

namespace OstrelScript::Puzzle::Swapper {

class ISwapperReporter;
class SwapperBehaviour;
class SwapperObject;
class SwapperStateMachine;

/// The names are stored in saves. `SelectedSecond` is never entered.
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

enum class WinCondition {
    /// Never true while there is an empty slot.
    AllInPlace,
    /// Exactly `winCount` pieces are on their own places.
    InPlaceWithCount,
    /// Exactly `winCount` pieces are on the place of any piece.
    InOutWithCount,
    /// Never true: a script decides.
    ManualCheck,
};

/// What the states of one puzzle share.
struct SwapperContext {
    SwapperBehaviour& swapperBehaviour;
    ISwapperReporter& reporter;
    Engine::Handle<SwapperObject> selectedFirst = nullptr;
    Engine::Handle<SwapperObject> selectedSecond = nullptr;
    /// Taps that came during a swap, so that a quick player loses none.
    std::deque<Engine::Handle<SwapperObject>> savedTaps = {};
};

class ISwapperState {
public:
    virtual ~ISwapperState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void Update() = 0;
    virtual void Abort() = 0;
    /// Whether the state does anything with the tap, now or once the swap under way is over.
    virtual bool OnTap(SwapperObject& piece) = 0;
    virtual void SetStateMachine(SwapperStateMachine& machine) = 0;
    virtual SwapperState State() const = 0;
};

/// Turns taps into lifts, swaps and settlings. Its states give the pieces their orders and poll them.
class SwapperStateMachine {
public:
    using Pieces = std::vector<Engine::Handle<SwapperObject>>;

    /// Starts in `Idle`, without entering it.
    SwapperStateMachine(std::vector<std::unique_ptr<ISwapperState>> allStates, const Pieces& swapperObjects,
                        WinCondition winCondition, int winCount, WinCondition manualCondition);
    SwapperStateMachine(const SwapperStateMachine&) = delete;

    SwapperState State() const { return current->State(); }
    void ChangeState(SwapperState next);
    /// Takes up a saved state without entering it.
    void Restore(SwapperState saved) { current = states.at(saved).get(); }

    bool OnTap(SwapperObject& piece) { return current->OnTap(piece); }
    void Update() { current->Update(); }
    /// Puts down what is lifted. A swap under way is finished.
    void Abort() { current->Abort(); }
    void OnItemInserted();

    bool IsWin(WinCondition condition) const;
    bool IsWin() const { return IsWin(winCondition); }
    bool IsWinManual() const { return IsWin(manualCondition); }

private:
    std::map<SwapperState, std::unique_ptr<ISwapperState>> states;
    ISwapperState* current = nullptr;
    const Pieces& swapperObjects;
    const WinCondition winCondition;
    const int winCount;
    const WinCondition manualCondition;
};

}
