/*
 * Carries a swap from the first tap to the win check. Lifting the first piece leads through
 * SelectingFirst to SelectedFirst, a second tap through SelectingSecond or SelectingBoths to
 * Swapping, then SwapDescending and back to Idle. The states share one context: a tap stores the
 * selected pieces there, and the transition states give those pieces orders and poll them until
 * they rest. Taps made during Swapping and SwapDescending wait in the context until Idle is
 * entered, which first looks for a win. An abort before the swap goes through a deselecting state
 * to Idle instead.
 */
#include "OstrelScript/Puzzle/Swapper/SwapperMachine/SwapperStates.h"

#include "Engine/Reflection/Enum.h"
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"

namespace OstrelScript::Puzzle::Swapper {

using Engine::Handle;
using enum SwapperState;
namespace Log = Engine::Log;

namespace {

class BaseState : public ISwapperState {
public:
    BaseState(SwapperContext& context, SwapperState state) : context(context), state(state) {}

    void OnEnter() override {}
    void OnExit() override {}
    void Update() override {}
    void Abort() override {}
    bool OnTap(SwapperObject&) override {
        Log::Info("Ignoring Tap state: {}", Engine::EnumName(state));
        return false;
    }
    void SetStateMachine(SwapperStateMachine& owner) final { machine = &owner; }
    SwapperState State() const final { return state; }

protected:
    /// The tap after the one that chose the first piece.
    bool TakeSecond(SwapperObject& piece, SwapperState lifting) {
        if (context.selectedFirst == &piece) {
            machine->ChangeState(DeSelectingFirst);
            return true;
        }
        context.selectedSecond = piece;
        machine->ChangeState(lifting);
        return true;
    }

    SwapperContext& context;
    SwapperStateMachine* machine = nullptr;

private:
    SwapperState state;
};

class IdleState final : public BaseState {
public:
    explicit IdleState(SwapperContext& context) : BaseState(context, Idle) {}

    void OnEnter() override {
        // A second piece left here would be put down and waited for together with the next first
        // piece, as the transitions act on it whenever it is set.
        context.selectedFirst = context.selectedSecond = nullptr;
        context.swapperBehaviour.AnnounceChange();
        if (machine->IsWin())
            machine->ChangeState(Win);
        else
            ReplayTaps();
    }

    bool OnTap(SwapperObject& piece) override {
        if (piece.IsPlaceHolder())
            return false;
        context.selectedFirst = piece;
        machine->ChangeState(SelectingFirst);
        return true;
    }

private:
    // Uses up at most two taps for each entry into Idle. With A, B and C kept, A and B are swapped
    // now and C waits until Idle is entered again.
    void ReplayTaps() {
        // A slot may have been given its item since it was tapped.
        std::erase_if(context.savedTaps, [](const auto& piece) { return piece->IsInserting(); });
        const auto first = TakeTap();
        const auto second = TakeTap();
        if (!first)
            return;
        // If the second is an empty slot too, OnTap refuses it and the puzzle stays idle.
        if (second && first->IsPlaceHolder()) {
            OnTap(*second);
            return;
        }
        // Equal taps can meet here: of X, B, B the first is erased if X is taking in its item, and
        // B is then lifted once as a first piece.
        if (second && second != first) {
            context.selectedFirst = first;
            context.selectedSecond = second;
            // SelectingBoths orders only the second piece up, as it usually follows
            // SelectingFirst. Here that state was skipped, so the first piece needs its order now.
            first->OnSelectedFirst();
            machine->ChangeState(SelectingBoths);
        } else {
            OnTap(*first);
        }
        Log::Info("=- Removing from tap queue");
    }

    Handle<SwapperObject> TakeTap() {
        if (context.savedTaps.empty())
            return nullptr;
        const auto piece = context.savedTaps.front();
        context.savedTaps.pop_front();
        return piece;
    }
};

struct SelectedFirstState final : BaseState {
    explicit SelectedFirstState(SwapperContext& context) : BaseState(context, SelectedFirst) {}

    bool OnTap(SwapperObject& piece) override { return TakeSecond(piece, SelectingSecond); }
    void Abort() override { machine->ChangeState(DeSelectingFirst); }
};

// Nothing leads out of this state: taps are ignored, and Update and Abort do nothing. Restoring a
// saved win does not enter it, so the trigger stays quiet then.
class WinState final : public BaseState {
public:
    WinState(SwapperContext& context, const Handle<Triggers::ITriggerSource>& winTrigger)
        : BaseState(context, Win), winTrigger(winTrigger) {}

    void OnEnter() override {
        Log::Info("Swapper WIN");
        winTrigger->Activate(nullptr);
    }

private:
    Handle<Triggers::ITriggerSource> winTrigger;
};

/// Gives the selected pieces an order, and goes on to `next` when they have come to rest.
class TransitionState : public BaseState {
public:
    TransitionState(SwapperContext& context, SwapperState state, SwapperState next)
        : BaseState(context, state), next(next) {}

    // The start is reported here and the end in OnExit, so the reporter's count stays even also
    // when an abort or a win by an item cuts the transition short.
    void OnEnter() final {
        context.reporter.StartedTransition();
        Order();
    }
    void OnExit() final { context.reporter.EndedTransition(); }

    void Update() final {
        // The second piece is null while only the first is lifted or put down. Waiting for both
        // means that no swap starts while one is still rising or taking in an item.
        if (context.selectedFirst->IsAtRest() && (!context.selectedSecond || context.selectedSecond->IsAtRest()))
            machine->ChangeState(next);
    }

protected:
    virtual void Order() = 0;

    void PutDown() {
        context.selectedFirst->OnDeselected();
        if (context.selectedSecond)
            context.selectedSecond->OnDeselected();
    }

private:
    SwapperState next;
};

struct SelectingFirstState final : TransitionState {
    explicit SelectingFirstState(SwapperContext& context) : TransitionState(context, SelectingFirst, SelectedFirst) {}

    void Order() override { context.selectedFirst->OnSelectedFirst(); }
    // The first piece has not arrived yet, hence SelectingBoths and not SelectingSecond.
    bool OnTap(SwapperObject& piece) override { return TakeSecond(piece, SelectingBoths); }
    void Abort() override { machine->ChangeState(DeSelectingFirst); }
};

// Taps are ignored while the second piece rises, not kept as during a swap. An abort can still put
// both pieces down, since neither has changed its place.
struct SelectingSecondState : TransitionState {
    explicit SelectingSecondState(SwapperContext& context, SwapperState state = SelectingSecond)
        : TransitionState(context, state, Swapping) {}

    void Order() override { context.selectedSecond->OnSelectedSecond(); }
    void Abort() override { machine->ChangeState(DeSelectingBoth); }
};

/// The first piece is still on its way up.
struct SelectingBothState final : SelectingSecondState {
    explicit SelectingBothState(SwapperContext& context) : SelectingSecondState(context, SelectingBoths) {}
};

/// A part of a swap, during which taps are kept for later.
struct SavingTapsState : TransitionState {
    using TransitionState::TransitionState;

    bool OnTap(SwapperObject& piece) final {
        constexpr std::size_t mostSaved = 3;
        auto& taps = context.savedTaps;
        const bool isSwapping = context.selectedFirst == &piece || context.selectedSecond == &piece;
        // A swap that wins leaves no turn for the taps kept.
        if (isSwapping || machine->IsWin() || taps.size() >= mostSaved || (!taps.empty() && taps.front() == &piece))
            return false;
        Log::Info("=- Adding to tap queue");
        taps.emplace_back(piece);
        // The taps are replayed in pairs. An empty slot that comes first of one is dropped, and the tap after it is
        // taken as a first one, which an empty slot cannot be either: an empty slot counts only after a piece.
        const bool isSecond = taps.size() % 2 == 0;
        // A piece followed by a slot gives true for the slot. A slot tapped first or third gives
        // false but stays in the queue, as the replay judges it anew and an item may have made it
        // a piece by then.
        return !piece.IsPlaceHolder() || (isSecond && !taps[taps.size() - 2]->IsPlaceHolder());
    }
    // The state does not change, so the pieces still reach their new places and come down.
    void Abort() final { context.savedTaps.clear(); }
};

struct SwappingState final : SavingTapsState {
    explicit SwappingState(SwapperContext& context) : SavingTapsState(context, Swapping, SwapDescending) {}

    void Order() override {
        SwapperObject& first = *context.selectedFirst;
        SwapperObject& second = *context.selectedSecond;
        // Position returns a reference, so a copy is taken before the first piece can move. With
        // the first on place 2 and the second on 5, the first is sent to 5 and the second to 2.
        const Engine::Vector3 position = first.Position();
        const int place = first.Place();
        first.Move(second.Position(), second.Place());
        second.Move(position, place);
        context.swapperBehaviour.WritePlaceList();
    }
};

// Leads to Idle, so a win is announced only after both pieces are down.
struct SwapDescendingState final : SavingTapsState {
    explicit SwapDescendingState(SwapperContext& context) : SavingTapsState(context, SwapDescending, Idle) {}

    void Order() override { PutDown(); }
};

struct DeSelectingFirstState final : TransitionState {
    explicit DeSelectingFirstState(SwapperContext& context) : TransitionState(context, DeSelectingFirst, Idle) {}

    void Order() override { PutDown(); }
};

struct DeSelectingBothState final : TransitionState {
    explicit DeSelectingBothState(SwapperContext& context) : TransitionState(context, DeSelectingBoth, Idle) {}

    void Order() override { PutDown(); }
    // A tap can still be waiting here: if a replay of A, B and C is aborted while B rises, C is
    // left in the queue.
    void Abort() override { context.savedTaps.clear(); }
};

// Fits states that can be built from the context alone. WinState also needs its trigger and is
// added separately.
template <class... State>
std::vector<std::unique_ptr<ISwapperState>> Make(SwapperContext& context) {
    std::vector<std::unique_ptr<ISwapperState>> states;
    (states.push_back(std::make_unique<State>(context)), ...);
    return states;
}

}

// There is no state for SelectedSecond, so changing to it or restoring it throws.
std::vector<std::unique_ptr<ISwapperState>> MakeSwapperStates(SwapperContext& context,
                                                              const Handle<Triggers::ITriggerSource>& winTrigger) {
    auto states = Make<IdleState, SelectedFirstState, SelectingFirstState, SelectingSecondState, SelectingBothState,
                       SwappingState, SwapDescendingState, DeSelectingFirstState, DeSelectingBothState>(context);
    states.push_back(std::make_unique<WinState>(context, winTrigger));
    return states;
}

}
