#pragma once

#include "Engine/Core/Handle.h"
#include "ZView/World/ViewComponents.h"

// An item index is a position in the level's `Scene3dItemList`, or -1 for no item. Positions are screen points.
namespace ZView::Inventory {

class ButtonView;

struct InventoryCell {
    int cellIndex = 0;
    int itemIndex = -1;
    int itemCount = 0;
    bool showMainImage = true;
    /// The icon that travels over the screen.
    bool showDragImage = false;
    /// The whole bar is hidden.
    bool isHidden = false;
    Engine::Handle<ButtonView> buttonView;
};

/// What a hint tells the player to do with the cell's item.
struct InventoryCellHighlight {
    bool useHighlight = false;
    bool openHighlight = false;

    std::string ToString() const;
};

struct InventorySelectStatus {
    int selectedIndex = -1;
};

// Marks on a cell.
struct InventoryHighlightChanged {};
struct InventoryIsDraggingTag {};
struct InventoryIsReturningTag {};
struct InventoryTryItemUseTag {};

// Signals.
struct InventoryAddItemSignal {
    int itemIndex = -1;
    Vector3 position;
    bool isInstant = false;
};

struct InventoryRemoveItemSignal {
    int itemIndex = -1;
    bool all = false;
};

struct InventoryHighlightSignal {
    int itemIndex = -1;
    InventoryCellHighlight highlight;
};

struct InventoryOnHideSignal {
    bool isHidden = false;
};

struct InventoryOnClickSignal {
    int cellIndex = 0;
};

struct InventoryOnBeginDrag {
    int cellIndex = 0;
};

struct InventoryOnDragSignal {
    Vector2 position;
    int cellIndex = 0;
};

struct InventoryOnEndDrag {
    int cellIndex = 0;
};

struct InventoryOnDeselectSignal {};
struct InventorySelectionChangedSignal {};

}
