/*
 * Carries a swap from the first tap to the landing. OnTap, Abort and Update pick the next state;
 * ChangeState makes it current and gives the pieces their orders, and Update goes on only when the
 * pieces in play have come to rest. `first` and `second` hold those pieces until EnterIdle clears
 * them. Taps made during a swap wait in `savedTaps`, which EnterIdle replays unless the puzzle is
 * won.
 */
#include "OstrelScript/Puzzle/Swapper/SwapperStateMachine.h"

#include "Engine/Reflection/Enum.h"
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"

namespace OstrelScript::Puzzle::Swapper {

namespace Log = Engine::Log;

bool SwapperStateMachine::IsResting(SwapperState state) {
    using enum SwapperState;
    return state == Idle || state == SelectedFirst || state == Win;
}

void SwapperStateMachine::OnTap(SwapperObject& piece) {
    using enum SwapperState;
    switch (state) {
    case Idle:
        // A placeholder cannot start a swap, but the next case accepts one as `second`.
        if (!piece.IsPlaceHolder()) {
            first = piece;
            ChangeState(SelectingFirst);
        }
        break;
    case SelectingFirst:
    case SelectedFirst:
        if (first == &piece) {
            ChangeState(DeSelectingFirst);
        } else {
            second = piece;
            ChangeState(state == SelectingFirst ? SelectingBoths : SelectingSecond);
        }
        break;
    case Swapping:
    case SwapDescending:
        SaveTap(piece);
        break;
    default:
        Log::Info("Ignoring Tap state: {}", Engine::EnumName(state));
    }
}

void SwapperStateMachine::Update() {
    using enum SwapperState;
    // The state is tested before the pieces because `first` is null in Idle and Win.
    if (IsAtRest() || !first->IsAtRest() || (second && !second->IsAtRest()))
        return;
    switch (state) {
    case SelectingFirst:
        ChangeState(SelectedFirst);
        break;
    case SelectingSecond:
    case SelectingBoths:
        ChangeState(Swapping);
        break;
    case Swapping:
        ChangeState(SwapDescending);
        break;
    default:
        ChangeState(Idle);
    }
}

void SwapperStateMachine::Abort() {
    using enum SwapperState;
    switch (state) {
    case SelectingFirst:
    case SelectedFirst:
        ChangeState(DeSelectingFirst);
        break;
    case SelectingSecond:
    case SelectingBoths:
        ChangeState(DeSelectingBoth);
        break;
    case Swapping:
    case SwapDescending:
    case DeSelectingBoth:
        savedTaps.clear();
        break;
    default:
        break;
    }
}

// Entering Idle can lead straight on to Win, SelectingFirst or SelectingBoths, so on return
// `state` need not equal `next`.
void SwapperStateMachine::ChangeState(SwapperState next) {
    using enum SwapperState;
    state = next;
    puzzle.StartedTransition();
    switch (state) {
    case Idle:
        EnterIdle();
        break;
    case SelectingFirst:
        first->OnSelectedFirst();
        break;
    case SelectingSecond:
    case SelectingBoths:
        second->OnSelectedSecond();
        break;
    case Swapping:
        Swap();
        break;
    case DeSelectingFirst:
        first->OnDeselected();
        break;
    case SwapDescending:
    case DeSelectingBoth:
        first->OnDeselected();
        second->OnDeselected();
        break;
    case Win:
        Log::Info("Swapper WIN");
        puzzle.AnnounceWin();
        break;
    case SelectedFirst:
    case SelectedSecond:
        break;
    }
}

void SwapperStateMachine::Restore(SwapperState saved, SwapperObject* savedFirst, SwapperObject* savedSecond) {
    state = saved;
    first = savedFirst;
    second = savedSecond;
    savedTaps.clear();
}

void SwapperStateMachine::EnterIdle() {
    first = second = nullptr;
    puzzle.AnnounceChange();
    if (puzzle.IsWin())
        ChangeState(SwapperState::Win);
    else
        ReplayTaps();
}

void SwapperStateMachine::Swap() {
    // Read before `first` is moved, so that `second` gets its old spot: with places 2 and 5,
    // `first` goes to 5 and `second` to 2.
    const Engine::Vector3 position = first->Position();
    const int place = first->Place();
    first->Move(second->Position(), second->Place());
    second->Move(position, place);
    puzzle.WritePlaceList();
}

void SwapperStateMachine::SaveTap(SwapperObject& piece) {
    constexpr std::size_t mostSaved = 3;
    const bool isSwapping = first == &piece || second == &piece;
    // Only the front of the queue is compared: A, B, B can be queued, but A, B, A cannot.
    if (isSwapping || savedTaps.size() >= mostSaved || (!savedTaps.empty() && savedTaps.front() == &piece))
        return;
    Log::Info("=- Adding to tap queue");
    savedTaps.emplace_back(piece);
}

void SwapperStateMachine::ReplayTaps() {
    // A slot may have been given its item since it was tapped.
    std::erase_if(savedTaps, [](const auto& piece) { return piece->IsInserting(); });
    // Two taps are taken together so that both pieces can rise at once. A third stays queued for
    // the next return to Idle.
    const auto one = TakeTap();
    const auto other = TakeTap();
    if (!one)
        return;
    // The placeholder's tap is dropped, and the other piece is tapped as if it had come first.
    if (other && one->IsPlaceHolder()) {
        OnTap(*other);
        return;
    }
    // The two can be equal: if A, B, B was queued and A has just been erased, B is left twice and
    // is lifted once.
    if (other && other != one) {
        first = one;
        second = other;
        // Ordered here because ChangeState gives only `second` an order on entering
        // SelectingBoths.
        first->OnSelectedFirst();
        ChangeState(SwapperState::SelectingBoths);
    } else {
        OnTap(*one);
    }
    Log::Info("=- Removing from tap queue");
}

Engine::Handle<SwapperObject> SwapperStateMachine::TakeTap() {
    if (savedTaps.empty())
        return nullptr;
    const auto piece = savedTaps.front();
    savedTaps.pop_front();
    return piece;
}

}
