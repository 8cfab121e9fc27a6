/*
 * Drives one piece of the puzzle through its states. Taps on the piece go to the puzzle, which
 * decides on the selection, while firings of the item trigger go to the current state. The states
 * are built once and share the context, including the progress `tSelecting`. ChangeState is the
 * normal way between them; SetState puts a saved state in place without running its enter or exit
 * code.
 */
#include "OstrelScript/Puzzle/Swapper/ObjectState/SwapperObjectStateMachine.h"

#include "Engine/Core/Error.h"
#include "OstrelScript/Puzzle/Swapper/ObjectState/SwapperObjectStates.h"
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "OstrelScript/Triggers/TapTrigger.h"

namespace OstrelScript::Puzzle::Swapper {

// The handlers capture this machine and the states keep references to it, which is why it can't be
// copied.
SwapperObjectStateMachine::SwapperObjectStateMachine(SwapperObjectContext shared)
    : context(std::move(shared)),
      tapHandler([this](auto&, auto*) { context.swapperBehaviour.OnTap(context.swapperObject); }),
      itemHandler([this](auto&, auto* item) { current->OnTap(item); }) {
    for (auto& state : MakeSwapperObjectStates(*this))
        states.emplace(state->State(), std::move(state));
    MakeCurrent(SwapperObjectState::Idle);
}

void SwapperObjectStateMachine::ChangeState(SwapperObjectState next) {
    // The order matters: progress is cleared before OnEnter, and OnEnter comes last because it may
    // change the state again, as a placeholder does when it is lifted.
    current->OnExit();
    MakeCurrent(next);
    context.tSelecting = 0;
    current->OnEnter();
}

// A slot on the move listens to nothing, or it would swallow an item without inserting it. Nor does a piece that is
// being inserted: it could be selected, and would then stay put while the other moved onto its place.
void SwapperObjectStateMachine::MakeCurrent(SwapperObjectState state) {
    current = states.at(state).get();
    // Both handlers are removed first, so none is registered twice or left over from the last
    // state.
    context.tapTrigger->Remove(tapHandler);
    if (context.itemTrigger)
        context.itemTrigger->Remove(itemHandler);

    const bool isItemSlot = context.swapperObject.IsItemSlot();
    if (!isItemSlot && state != SwapperObjectState::InsertingItem)
        context.tapTrigger->Register(tapHandler);
    else if (isItemSlot && state == SwapperObjectState::Idle && context.itemTrigger)
        context.itemTrigger->Register(itemHandler);
}

int SwapperObjectStateMachine::SlotOf(const Inventory::InventoryItem* item) const {
    const auto& items = context.swapperObject.Items();
    const auto slot = std::ranges::find_if(items, [&](const ItemSlotData& each) { return each.item == item; });
    return slot == items.end() ? -1 : static_cast<int>(slot - items.begin());
}

void SwapperObjectStateMachine::ActivateItem(const Inventory::InventoryItem* item) {
    // A position in `items`, not the piece's index: SelectItemSlot looks up the index there, and
    // saved data hold the position.
    insertedSlot = SlotOf(item);
    if (insertedSlot != -1) {
        SelectItemSlot();
        return;
    }
    Engine::Log::Error(context.swapperObject,
                       "Swapper Object Item NOT FOUND: {}, consider setting <i>Other item response</i> in ItemTrigger",
                       item ? item->DebugName() : "");
}

void SwapperObjectStateMachine::SelectItemSlot() {
    const ItemSlotData& slot = Engine::At(context.swapperObject.Items(), insertedSlot, "SwapperObject.items");
    slot.itemModel->SetActive(true);
    context.swapperObject.SetIndex(slot.index);
}

Engine::Vector3 SwapperObjectStateMachine::RestingPosition() const {
    // A moving piece already has its new place, so only the end of the move matches that place.
    return current->IsMoving() ? context.moveTo : context.swapperObject.Position();
}

void SwapperObjectStateMachine::StandAt(const Engine::Vector3& position, int place) {
    // Leaving an insertion ends the transition that it reported.
    if (current->State() != SwapperObjectState::Idle)
        ChangeState(SwapperObjectState::Idle);
    SwapperObject& piece = context.swapperObject;
    // Written after the state change, when no move or lift is left to overwrite them.
    piece.SetPlace(place);
    piece.SetPosition(position);
    piece.SetPlacement(context.settings.selectBasePlacement);
}

SwapperObjectData SwapperObjectStateMachine::GetState() const {
    const SwapperObject& piece = context.swapperObject;
    return {piece.Placement(), piece.Position(), piece.Place(), current->State(), piece.IsItemSlot(), insertedSlot};
}

void SwapperObjectStateMachine::SetState(const SwapperObjectData& record) {
    SwapperObject& piece = context.swapperObject;
    piece.SetPlace(record.place);
    piece.SetPosition(record.position);
    piece.SetPlacement(record.placement);
    insertedSlot = record.insertedSlot;
    if (insertedSlot != -1)
        SelectItemSlot();
    // Comes after SelectItemSlot, since the choice of trigger asks whether the piece is an item
    // slot. Without OnEnter, loading plays no sound and reports no transition.
    MakeCurrent(record.state);
}

}
