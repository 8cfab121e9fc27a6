/*
 * Turns inventory signals into changes of the InventoryCell components and passes those on to the
 * button views. A drag moves the icon, its end tags the cell, InventoryUseItemSystem offers the
 * item to a trigger, and InventoryDragReturnSystem flies a refused icon home over several runs.
 * The two show flags and InventoryIsReturningTag tell where the icon is. InventoryUpdateSystem
 * copies the flags to the views, so a change made after it only shows in the next run. The
 * selection lives in the shared inventory and reaches the 3D display through
 * InventorySelectionChangedSignal.
 */
#include "ZView/Inventory/InventorySystems.h"

#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "ZView/Inventory/ButtonView.h"

namespace ZView::Inventory {

namespace Log = Engine::Log;

namespace {

constexpr int NoItem = -1;
constexpr int NoSelection = -1;
/// No cell from this index on is ever filled.
constexpr int MaxCells = 100;

template <class T>
T& Ensure(Engine::EntityWorld& world, Entity entity) {
    // A component that is already there is returned as it is, so a repeated call does not reset
    // its value.
    T* component = world.TryGet<T>(entity);
    return component ? *component : world.Add<T>(entity);
}

void ShowIconAway(InventoryCell& cell, bool isAway) {
    cell.showMainImage = !isAway;
    cell.showDragImage = isAway;
}

}

Entity InventorySystem::FindCell(int InventoryCell::* field, int value) {
    for (const Entity entity : cells) {
        // The member pointer picks the field, so one search serves both cellIndex and itemIndex.
        if (Cell(entity).*field == value)
            return entity;
    }
    return {};
}

// The flight starts from the drag position that the button view holds, so a caller that wants
// another start sets it there.
void InventorySystem::FlyHome(Entity cell) {
    ShowIconAway(Cell(cell), true);
    Ensure<InventoryIsReturningTag>(world, cell);
}

void InventorySystem::ComeToRest(Entity cell) {
    ShowIconAway(Cell(cell), false);
    world.Remove<InventoryIsReturningTag>(cell);
}

void InventoryOnBeginDragSystem::Handle(const InventoryOnBeginDrag&) {
    inventory.SetIsDragging(true);
}

void InventoryOnEndDragSystem::Handle(const InventoryOnEndDrag& signal) {
    // Only marks the cell; InventoryUseItemSystem finds it by this tag and handles the drop.
    if (const Entity cell = FindCell(&InventoryCell::cellIndex, signal.cellIndex))
        Ensure<InventoryTryItemUseTag>(world, cell);
    inventory.SetIsDragging(false);
}

void InventoryOnItemClickSystem::Handle(const InventoryOnClickSignal& signal) {
    // A click on the selected cell deselects it: with cell 2 selected, a click on 2 gives -1 and a
    // click on 3 gives 3.
    inventory.SetSelectedIndex(inventory.SelectedIndex() == signal.cellIndex ? NoSelection : signal.cellIndex);
    builder.MakeSignal<InventorySelectionChangedSignal>();
}

void InventoryOnShowHideSystem::Handle(const InventoryOnHideSignal& signal) {
    for (const Entity cell : cells)
        Cell(cell).isHidden = signal.isHidden;
}

void InventoryOnDragSystem::Handle(const InventoryOnDragSignal& signal) {
    const Entity cell = FindCell(&InventoryCell::cellIndex, signal.cellIndex);
    if (!cell)
        return;
    // An icon that is caught in flight stays with the finger.
    world.Remove<InventoryIsReturningTag>(cell);
    Cell(cell).buttonView->SetDragPosition(signal.position.x, signal.position.y);
    ShowIconAway(Cell(cell), true);
}

void InventoryUseItemSystem::Run() {
    for (const Entity entity : released) {
        // Removed ahead of the early exits below, so that each release is offered only once.
        world.Remove<InventoryTryItemUseTag>(entity);
        InventoryCell& cell = Cell(entity);
        if (cell.itemIndex == NoItem) {
            ComeToRest(entity);
            continue;
        }
        // Beforehand, so that a trigger that fails leaves no icon hanging in the air.
        FlyHome(entity);

        const auto drop = inventory.IsValidDrop(cell.buttonView->GetDragPosition());
        if (!drop) {
            Log::Info("Item Drop on nothing");
            continue;
        }
        Log::Info("Item Drop on trigger");
        const bool isSentBack = drop->trigger.ActivateWithItem(&inventory.GetItem(cell.itemIndex), drop->point);
        Log::Info("ItemTrigger.Activate = {}", isSentBack);
        if (!isSentBack) {
            // Ends the flight begun above. It also shows the main image again, so the next line
            // has to follow it: with a count of 1 the cell's picture goes, with 3 it stays.
            ComeToRest(entity);
            cell.showMainImage = cell.itemCount > 1;
        }
    }
}

void InventoryRemoveItemSystem::Handle(const InventoryRemoveItemSignal& signal) {
    const Entity entity = FindCell(&InventoryCell::itemIndex, signal.itemIndex);
    if (!entity)
        return;
    InventoryCell& cell = Cell(entity);
    cell.itemCount = signal.all ? 0 : cell.itemCount - 1;
    // An emptied cell gives up its item index, by which InventoryAddItemSystem finds it as free
    // again.
    if (cell.itemCount == 0)
        cell.itemIndex = NoItem;
    Log::Info("Removing item index:{} from cell index:{} ", signal.itemIndex, cell.cellIndex);
    // The index comes from the signal, because the cell's own may just have become -1.
    inventory.InvokeInventoryChanged(signal.itemIndex, cell.itemCount);
}

void InventoryAddItemSystem::Handle(const InventoryAddItemSignal& signal) {
    Log::Info("Processing ADD itemIndex:{}", signal.itemIndex);
    const Entity stack = FindCell(&InventoryCell::itemIndex, signal.itemIndex);
    // Cells are made in the order of their indexes, so the first free one is the lowest.
    const Entity entity = stack ? stack : FindCell(&InventoryCell::itemIndex, NoItem);
    // Without a usable cell the signal has no effect, and no change is reported.
    if (!entity || Cell(entity).cellIndex >= MaxCells)
        return;

    InventoryCell& cell = Cell(entity);
    cell.itemIndex = signal.itemIndex;
    // A count at its maximum stays there, since signed overflow is undefined; the change is still
    // reported below.
    if (cell.itemCount < std::numeric_limits<int>::max())
        ++cell.itemCount;
    if (signal.isInstant) {
        ComeToRest(entity);
    } else {
        cell.buttonView->SetDragPosition(signal.position.x, signal.position.y);
        FlyHome(entity);
    }

    if (stack)
        Log::Info("Found itemIndex:{}, newCount: {}, cellIndex: {}", cell.itemIndex, cell.itemCount, cell.cellIndex);
    else
        Log::Info("Adding to new cell: {}", cell.cellIndex);
    inventory.InvokeInventoryChanged(cell.itemIndex, cell.itemCount);
}

void InventoryDragReturnSystem::Run() {
    for (const Entity cell : returning) {
        // The step is speed times frame time: a speed of 600 and a frame of 0.02 seconds move the
        // icon 12 pixels.
        if (Cell(cell).buttonView->ReturnDragMove(DeltaTime() * shared.inventoryReturnSpeed))
            ComeToRest(cell);
    }
}

void InventoryUpdateSystem::Run() {
    for (const Entity entity : cells) {
        const InventoryCell& cell = Cell(entity);
        inventory.UpdateCell(cell.itemIndex, cell.itemCount, cell.cellIndex);
        // Comes after UpdateCell, so that the cell's flags have the last word on the images.
        cell.buttonView->UpdateVisibility(cell.showMainImage, cell.showDragImage, cell.isHidden);
    }
}

void InventoryOnDeselectSystem::Handle(const InventoryOnDeselectSignal&) {
    inventory.SetSelectedIndex(NoSelection);
    builder.MakeSignal<InventorySelectionChangedSignal>();
}

void InventoryOnSelectionChange::Handle(const InventorySelectionChangedSignal&) {
    if (inventory.SelectedIndex() == NoSelection)
        return inventory.Hide3d();
    const Entity cell = FindCell(&InventoryCell::cellIndex, inventory.SelectedIndex());
    if (!cell)
        return;
    if (Cell(cell).itemIndex == NoItem)
        inventory.SetSelectedIndex(NoSelection);
    else
        inventory.Show3d(Cell(cell).itemIndex);
}

void InventoryOnHighlightSystem::Handle(const InventoryHighlightSignal& signal) {
    Log::Info("Highlight:: Run");
    for (const Entity cell : cells) {
        if (Cell(cell).itemIndex == NoItem) {
            // Without this component an emptied cell no longer matches the filter of
            // InventoryHighlightSystem.
            world.Remove<InventoryCellHighlight>(cell);
        } else if (Cell(cell).itemIndex == signal.itemIndex) {
            // Replaces an older highlight of this item; cells with other items keep theirs.
            Ensure<InventoryCellHighlight>(world, cell) = signal.highlight;
            Ensure<InventoryHighlightChanged>(world, cell);
        }
    }
}

void InventoryHighlightSystem::Run() {
    for (const Entity cell : changed)
        Cell(cell).buttonView->SetHighlight(world.Get<InventoryCellHighlight>(cell));
}

}
