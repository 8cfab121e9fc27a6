#pragma once

#include "OstrelScript/Puzzle/Swapper/SwapperObjectData.h"
#include "OstrelScript/Triggers/ITriggerSource.h"

#include <map>

namespace OstrelScript::Triggers {
class ItemTrigger;
class TapTrigger;
}

namespace OstrelScript::Puzzle::Swapper {

class ISwapperReporter;
class SwapperBehaviour;
class SwapperObject;
class SwapperObjectStateMachine;

/// What the states of one piece share.
struct SwapperObjectContext {
    SwapperObject& swapperObject;
    const SwapperObjectSettings& settings;
    Engine::Handle<Triggers::TapTrigger> tapTrigger;
    Engine::Handle<Triggers::ItemTrigger> itemTrigger;
    SwapperBehaviour& swapperBehaviour;
    ISwapperReporter& reporter;

    Engine::Vector3 moveFrom{0, 0, 0};
    Engine::Vector3 moveTo{0, 0, 0};
    /// The progress of the running lift, settle or move, from 0 to 1.
    float tSelecting = 0;
    const Inventory::InventoryItem* insertingItem = nullptr;
};

class ISwapperObjectState {
public:
    virtual ~ISwapperObjectState() = default;

    virtual void OnSelectedFirst() = 0;
    virtual void OnSelectedSecond() = 0;
    virtual void OnDeselected() = 0;
    virtual void Update(float dt) = 0;
    /// A firing of the item trigger; the item is null for a plain tap on it.
    virtual void OnTap(const Inventory::InventoryItem* item) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void Move(const Engine::Vector3& to, int newPlace) = 0;

    virtual bool IsMoving() const = 0;
    virtual bool IsSelecting() const = 0;
    virtual SwapperObjectState State() const = 0;
};

/// Animates one piece, and listens to whichever of its triggers fits its state.
class SwapperObjectStateMachine {
public:
    /// Starts in `Idle`, without entering it.
    explicit SwapperObjectStateMachine(SwapperObjectContext shared);
    SwapperObjectStateMachine(const SwapperObjectStateMachine&) = delete;

    ISwapperObjectState& Current() const { return *current; }
    void ChangeState(SwapperObjectState next);
    void Update(float dt) { current->Update(dt); }

    /// The position in the piece's `items`; -1 for an item that it does not take.
    int SlotOf(const Inventory::InventoryItem* item) const;
    /// Makes the slot the piece that its `items` list for the item.
    void ActivateItem(const Inventory::InventoryItem* item);
    /// Where the base comes to rest: the end of a move under way, or where it stands.
    Engine::Vector3 RestingPosition() const;
    /// Puts the piece down on that place at once, whatever it was doing.
    void StandAt(const Engine::Vector3& position, int place);

    SwapperObjectData GetState() const;
    void SetState(const SwapperObjectData& record);

    SwapperObjectContext context;

private:
    void MakeCurrent(SwapperObjectState state);
    void SelectItemSlot();

    std::map<SwapperObjectState, std::unique_ptr<ISwapperObjectState>> states;
    ISwapperObjectState* current = nullptr;
    int insertedSlot = -1;
    Triggers::TriggerEventHandler tapHandler;
    Triggers::TriggerEventHandler itemHandler;
};

}
