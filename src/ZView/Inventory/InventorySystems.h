/*
 * Declares the steps that take the inventory bar from signals to redrawn cells. The signal systems
 * share one loop that hands each signal to a Handle of their own, while the others walk over
 * cells, some picked by a tag. What has to outlast a run is kept in the cells and the shared
 * inventory, not in the systems. They work together through tags and further signals, so the order
 * in which they run decides whether a step takes effect in the same run.
 */
#pragma once

#include "ZView/Inventory/InventoryComponents.h"
#include "ZView/World/ViewSystem.h"

namespace ZView::Inventory {

// Gives the inventory systems the shared inventory and a filter over the cells. The initializers
// use shared and world, which the ViewSystem base has ready before them.
class InventorySystem : public ViewSystem {
public:
    using ViewSystem::ViewSystem;

protected:
    /// The first cell with that value in a field, or none.
    Entity FindCell(int InventoryCell::* field, int value);
    // The entity must have an InventoryCell, so an empty result of FindCell has to be ruled out
    // first.
    InventoryCell& Cell(Entity entity) { return world.Get<InventoryCell>(entity); }

    /// Sends the cell's icon home from where it is.
    void FlyHome(Entity cell);
    // Shows the picture in the cell and ends a flight; it is also called for cells that were not
    // in flight.
    void ComeToRest(Entity cell);

    OstrelScript::Inventory::IInventorySubset& inventory = shared.inventorySubset;
    Filter<InventoryCell> cells{world};
};

/// Handles each signal of a kind, in the order in which they were made.
template <class Signal>
class InventorySignalSystem : public InventorySystem {
public:
    using InventorySystem::InventorySystem;

    // Final, so that a derived system decides what happens to one signal but cannot change the
    // loop.
    void Run() final {
        for (const Entity entity : signals)
            Handle(world.Get<Signal>(entity));
    }

private:
    virtual void Handle(const Signal& signal) = 0;

    Filter<Signal> signals{world};
};

// Sets the inventory's dragging state, which InventoryOnEndDragSystem takes back.
class InventoryOnBeginDragSystem final : public InventorySignalSystem<InventoryOnBeginDrag> {
public:
    using InventorySignalSystem::InventorySignalSystem;

private:
    void Handle(const InventoryOnBeginDrag& signal) override;
};

// Ends the dragging state even when no cell has the signal's index; the tag for the drop is only
// set on a cell that is found.
class InventoryOnEndDragSystem final : public InventorySignalSystem<InventoryOnEndDrag> {
public:
    using InventorySignalSystem::InventorySignalSystem;

private:
    void Handle(const InventoryOnEndDrag& signal) override;
};

class InventoryOnItemClickSystem final : public InventorySignalSystem<InventoryOnClickSignal> {
public:
    using InventorySignalSystem::InventorySignalSystem;

private:
    void Handle(const InventoryOnClickSignal& signal) override;
};

// Writes isHidden to every cell, empty ones too; the views learn of it from InventoryUpdateSystem.
class InventoryOnShowHideSystem final : public InventorySignalSystem<InventoryOnHideSignal> {
public:
    using InventorySignalSystem::InventorySignalSystem;

private:
    void Handle(const InventoryOnHideSignal& signal) override;
};

// Taking a caught icon out of flight also removes its cell from the filter of
// InventoryDragReturnSystem, which would otherwise pull it away from the finger.
class InventoryOnDragSystem final : public InventorySignalSystem<InventoryOnDragSignal> {
public:
    using InventorySignalSystem::InventorySignalSystem;

private:
    void Handle(const InventoryOnDragSignal& signal) override;
};

/// Offers a released item to the trigger under it.
class InventoryUseItemSystem final : public InventorySystem {
public:
    using InventorySystem::InventorySystem;
    void Run() override;

private:
    Filter<InventoryCell, InventoryTryItemUseTag> released{world};
};

// Takes one piece off the stack, or all of it, and frees the cell when the count reaches 0.
class InventoryRemoveItemSystem final : public InventorySignalSystem<InventoryRemoveItemSignal> {
public:
    using InventorySignalSystem::InventorySignalSystem;

private:
    void Handle(const InventoryRemoveItemSignal& signal) override;
};

/// Stacks the item or gives it the lowest free cell. A full bar does not take it.
class InventoryAddItemSystem final : public InventorySignalSystem<InventoryAddItemSignal> {
public:
    using InventorySignalSystem::InventorySignalSystem;

private:
    void Handle(const InventoryAddItemSignal& signal) override;
};

// Moves each returning icon one step per run, until its button view reports arrival and ComeToRest
// removes the tag.
class InventoryDragReturnSystem final : public InventorySystem {
public:
    using InventorySystem::InventorySystem;
    void Run() override;

private:
    Filter<InventoryCell, InventoryIsReturningTag> returning{world};
};

/// Redraws every cell.
class InventoryUpdateSystem final : public InventorySystem {
public:
    using InventorySystem::InventorySystem;
    void Run() override;
};

// Clears the selection and announces that with a signal, by which InventoryOnSelectionChange hides
// the display.
class InventoryOnDeselectSystem final : public InventorySignalSystem<InventoryOnDeselectSignal> {
public:
    using InventorySignalSystem::InventorySignalSystem;

private:
    void Handle(const InventoryOnDeselectSignal& signal) override;
};

/// Opens and closes the 3D display.
class InventoryOnSelectionChange final : public InventorySignalSystem<InventorySelectionChangedSignal> {
public:
    using InventorySignalSystem::InventorySignalSystem;

private:
    void Handle(const InventorySelectionChangedSignal& signal) override;
};

// Notes the highlight on the cells that hold the item; drawing is left to
// InventoryHighlightSystem, whose filter needs both components that are set here.
class InventoryOnHighlightSystem final : public InventorySignalSystem<InventoryHighlightSignal> {
public:
    using InventorySignalSystem::InventorySignalSystem;

private:
    void Handle(const InventoryHighlightSignal& signal) override;
};

class InventoryHighlightSystem final : public InventorySystem {
public:
    using InventorySystem::InventorySystem;
    void Run() override;

private:
    // A cell marked as changed but without a highlight does not match, so Run can read the
    // highlight of each cell it gets.
    Filter<InventoryCellHighlight, InventoryCell, InventoryHighlightChanged> changed{world};
};

}
