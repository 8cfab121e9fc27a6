/*
 * Animates a piece through selection, movement and the insertion of an item. From Idle it is
 * lifted to SelectedState, where it can be moved and returns after each move, until Deselecting
 * settles it back to Idle; an insertion is a separate trip from Idle and back. Each state
 * overrides only the calls that it answers, and the rest do nothing. Progress and the ends of a
 * move lie in the shared context, and the machine clears the progress at each change.
 */
#include "OstrelScript/Puzzle/Swapper/ObjectState/SwapperObjectStates.h"

#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"

namespace OstrelScript::Puzzle::Swapper {

using Engine::Vector3;
using Inventory::InventoryItem;
using enum SwapperObjectState;

namespace {

/// Ignores everything.
template <SwapperObjectState Id>
class BaseSwapperObjectState : public ISwapperObjectState {
public:
    // Only stores the references: the machine is still in its constructor when the states are
    // made.
    explicit BaseSwapperObjectState(SwapperObjectStateMachine& machine) : machine(machine), context(machine.context) {}

    void OnSelectedFirst() override {}
    void OnSelectedSecond() override {}
    void OnDeselected() override {}
    void Update(float) override {}
    void OnTap(const InventoryItem*) override {}
    void OnEnter() override {}
    void OnExit() override {}
    void Move(const Vector3&, int) override {}

    bool IsMoving() const final { return Id == Moving; }
    // InsertingItem counts as neither moving nor selecting; it reports its transition itself.
    bool IsSelecting() const final { return Id == SelectingFirst || Id == SelectingSecond || Id == Deselecting; }
    SwapperObjectState State() const final { return Id; }

protected:
    void BeginLift(const Placement& lifted) {
        // A placeholder skips the animation and the sound, and is in SelectedState before the call
        // that lifted it returns.
        if (context.swapperObject.IsPlaceHolder())
            Arrive(lifted, SelectedState);
        else
            context.swapperBehaviour.PlaySelectSound();
    }

    /// One frame of a lift or of a settling.
    void Animate(const Placement& from, const Placement& to, SwapperObjectState next, float dt) {
        const SwapperObjectSettings& settings = context.settings;
        // With selectSpeed 4 and frames of 0.1 s, progress runs 0.4, 0.8, 1.2, and the piece
        // arrives on the third frame.
        context.tSelecting += settings.selectSpeed * dt;
        if (context.tSelecting >= 1) {
            // Sets the exact target, whatever the easing gives at its end. The return is needed:
            // the state change has reset the progress to 0, and blending on would put the piece
            // back at the start.
            Arrive(to, next);
            return;
        }
        context.swapperObject.SetPlacement(Placement::Lerp(from, to, context.tSelecting,
                                                           Easing::SetEasing(settings.selectEasing),
                                                           Easing::SetEasing(settings.selectRotateEasing)));
    }

    SwapperObjectStateMachine& machine;
    SwapperObjectContext& context;

private:
    void Arrive(const Placement& at, SwapperObjectState next) {
        context.swapperObject.SetPlacement(at);
        machine.ChangeState(next);
    }
};

struct SwapperObjectIdleState final : BaseSwapperObjectState<Idle> {
    using BaseSwapperObjectState::BaseSwapperObjectState;

    void OnSelectedFirst() override { machine.ChangeState(SelectingFirst); }
    void OnSelectedSecond() override { machine.ChangeState(SelectingSecond); }

    void OnTap(const InventoryItem* item) override {
        // A plain tap on an item slot takes the same way as a tap on a piece. An item that the
        // slot does not take is ignored.
        if (!item) {
            context.swapperBehaviour.OnTap(context.swapperObject);
        } else if (machine.SlotOf(item) != -1) {
            // Left in the context because OnEnter has no parameters, and set first because OnEnter
            // runs inside ChangeState.
            context.insertingItem = item;
            machine.ChangeState(InsertingItem);
        }
    }
};

struct SwapperObjectSelectingFirstState final : BaseSwapperObjectState<SelectingFirst> {
    using BaseSwapperObjectState::BaseSwapperObjectState;

    void OnEnter() override { BeginLift(context.settings.selectFirstPlacement); }
    void Update(float dt) override {
        Animate(context.settings.selectBasePlacement, context.settings.selectFirstPlacement, SelectedState, dt);
    }
};

struct SwapperObjectSelectingSecondState final : BaseSwapperObjectState<SelectingSecond> {
    using BaseSwapperObjectState::BaseSwapperObjectState;

    void OnEnter() override { BeginLift(context.settings.selectSecondPlacement); }
    void Update(float dt) override {
        Animate(context.settings.selectBasePlacement, context.settings.selectSecondPlacement, SelectedState, dt);
    }
};

struct SwapperObjectSelectedState final : BaseSwapperObjectState<SelectedState> {
    using BaseSwapperObjectState::BaseSwapperObjectState;

    // Answered in this state only, so a deselection during a lift or a move has no effect.
    void OnDeselected() override { machine.ChangeState(Deselecting); }

    void Move(const Vector3& to, int newPlace) override {
        context.moveFrom = context.swapperObject.Position();
        context.moveTo = to;
        // The place changes as the move begins, so the pieces' places already show the new
        // arrangement while they travel.
        context.swapperObject.SetPlace(newPlace);
        machine.ChangeState(Moving);
    }
};

class SwapperObjectDeSelectingState final : public BaseSwapperObjectState<Deselecting> {
public:
    using BaseSwapperObjectState::BaseSwapperObjectState;

    void OnEnter() override {
        // Starts from where the piece really is, since the first and the second selection have
        // different lifted placements.
        start = context.swapperObject.Placement();
        context.swapperBehaviour.PlayDeselectSound();
    }
    void Update(float dt) override { Animate(start, context.settings.selectBasePlacement, Idle, dt); }

private:
    Placement start;
};

struct SwapperObjectMovingState final : BaseSwapperObjectState<Moving> {
    using BaseSwapperObjectState::BaseSwapperObjectState;

    void OnEnter() override { context.swapperBehaviour.PlayMoveSound(); }

    void Update(float dt) override {
        context.tSelecting += context.settings.moveSpeed * dt;
        if (context.tSelecting >= 1) {
            context.swapperObject.SetPosition(context.moveTo);
            machine.ChangeState(SelectedState);
            return;
        }
        // Clamped, so an easing that overshoots can't carry the piece past either end. From 2 to 6
        // at an eased 0.25 it stands at 3.
        const float eased = std::clamp(Easing::SetEasing(context.settings.moveEasing)(context.tSelecting), 0.0f, 1.0f);
        context.swapperObject.SetPosition(context.moveFrom + (context.moveTo - context.moveFrom) * eased);
    }
};

class SwapperObjectItemInsertState final : public BaseSwapperObjectState<InsertingItem> {
public:
    using BaseSwapperObjectState::BaseSwapperObjectState;

    void OnEnter() override {
        context.reporter.StartedTransition();
        secondsLeft = context.settings.itemInsertDelay;
        // The exchange empties the context, so the item can't be used for a later insertion.
        machine.ActivateItem(std::exchange(context.insertingItem, nullptr));
    }
    // Ends the transition on any way out, including StandAt in the middle of the delay.
    void OnExit() override { context.reporter.EndedTransition(); }

    void Update(float dt) override {
        secondsLeft -= dt;
        if (secondsLeft > 0)
            return;
        // Idle comes first, so the transition has ended and the piece is at rest when the puzzle
        // hears of the insertion. The machine keeps its states, so this one still exists for the
        // next line.
        machine.ChangeState(Idle);
        context.swapperBehaviour.OnItemInserted();
    }

private:
    float secondsLeft = 0;
};

template <class... State>
std::vector<std::unique_ptr<ISwapperObjectState>> Make(SwapperObjectStateMachine& machine) {
    std::vector<std::unique_ptr<ISwapperObjectState>> states;
    (states.push_back(std::make_unique<State>(machine)), ...);
    return states;
}

}

// The order of the list is free, since the machine files each state under its own State().
std::vector<std::unique_ptr<ISwapperObjectState>> MakeSwapperObjectStates(SwapperObjectStateMachine& machine) {
    return Make<SwapperObjectIdleState, SwapperObjectSelectingFirstState, SwapperObjectSelectingSecondState,
                SwapperObjectSelectedState, SwapperObjectDeSelectingState, SwapperObjectMovingState,
                SwapperObjectItemInsertState>(machine);
}

}
