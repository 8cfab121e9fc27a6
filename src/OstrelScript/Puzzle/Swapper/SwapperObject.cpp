/*
 * Readies a piece or slot for play and checks its saved record. Setup must come before any order
 * or state query, because these go through the piece's own state machine, which Setup builds.
 * References that the scene data leaves empty are looked up on the object or below it.
 */
#include "OstrelScript/Puzzle/Swapper/SwapperObject.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "OstrelScript/Triggers/TapTrigger.h"

namespace OstrelScript::Puzzle::Swapper {

void SwapperObject::Describe(Engine::Type<SwapperObject>& type) {
    type.Field("target", &SwapperObject::target)
        .Field("isPlaceholder", &SwapperObject::isPlaceholder)
        .Field("index", &SwapperObject::index)
        .Field("place", &SwapperObject::place)
        .Field("tapTrigger", &SwapperObject::tapTrigger)
        .Field("itemSlot", &SwapperObject::itemSlot)
        .Field("items", &SwapperObject::items)
        .Field("itemTrigger", &SwapperObject::itemTrigger);
}

void SwapperObject::Setup(SwapperBehaviour& puzzle, int listPosition) {
    // A place from data wins, even 0; otherwise the fourth piece in the list gets place 3.
    place = place.value_or(listPosition);
    if (!target) {
        if (Owner().Children().empty())
            throw Engine::Error("{}: a piece needs a target, or a child to lift", DebugName());
        target = Owner().Children().front()->GetTransform();
    }
    if (!tapTrigger)
        tapTrigger = Owner().RequireComponent<Triggers::TapTrigger>();
    if (!itemTrigger && itemSlot)
        itemTrigger = Owner().GetComponentInChildren<Triggers::ItemTrigger>(Engine::Inactive::Include);
    // Built last, because the context is given the triggers found above.
    stateMachine.emplace(SwapperObjectContext{*this, puzzle.Settings(), tapTrigger, itemTrigger, puzzle, puzzle});
}

// From here on Index gives the new number instead of -1, and the win checks count the piece.
void SwapperObject::SetIndex(int newIndex) {
    isPlaceholder = false;
    index = newIndex;
}

SwapperObjectStateMachine& SwapperObject::ObjectStateMachine() {
    if (!stateMachine)
        throw Engine::Error("{}: the piece has not been set up", DebugName());
    return *stateMachine;
}

void SwapperObject::CheckState(const SwapperObjectData& record) const {
    if (record.state != SwapperObjectState::Idle && record.state != SwapperObjectState::SelectedState)
        throw Engine::Error("{}: the saved piece is not at rest", DebugName());
    // With two items, -1, 0 and 1 pass. The signed size matters, since -1 compared with an
    // unsigned one would count as too large.
    if (record.insertedSlot < -1 || record.insertedSlot >= std::ssize(items))
        throw Engine::Error("{}: the saved piece holds an item that it does not take", DebugName());
}

}
