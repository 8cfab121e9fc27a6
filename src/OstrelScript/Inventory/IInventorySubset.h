#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"

#include <optional>

namespace Engine {
class Transform;
}

namespace OstrelScript::Triggers {
class ItemTrigger;
}

namespace OstrelScript::Inventory {

struct InventoryItem;

/// Where a dragged item would land.
struct ItemDrop {
    Triggers::ItemTrigger& trigger;
    Engine::Vector3 point;
};

/// The inventory bar. An item index is a position in the level's `Scene3dItemList`; -1 means none.
/// Changes to the cells take effect when the view next runs.
class IInventorySubset {
public:
    virtual ~IInventorySubset() = default;

    /// The icon flies in from `itemPosition`.
    virtual void AddItem(const InventoryItem& item, const Engine::Transform& itemPosition) = 0;
    virtual void AddItemInstant(const InventoryItem& item) = 0;
    virtual void RemoveItem(const InventoryItem& item, bool removeAll) = 0;
    /// Leaves the bar as it is: a refused item flies back by itself.
    virtual void ReturnItem(const InventoryItem& item, const Engine::Transform* itemPosition) = 0;

    virtual const InventoryItem& GetItem(int itemIndex) const = 0;
    virtual int GetItemIndex(const InventoryItem& item) const = 0;

    /// Opens the item in the 3D display without selecting its cell.
    virtual void SelectItem(const InventoryItem& item) = 0;
    virtual void Deselect() = 0;
    virtual void Show3d(int itemIndex) = 0;
    virtual void Hide3d() = 0;
    /// Puts an open item away at once, as the back key does.
    virtual void PutAway3d() = 0;
    /// Whether the bar has opened the 3D display.
    virtual bool IsOpen() const = 0;
    /// A cell index; -1 for none, -2 before anything was ever selected.
    virtual int SelectedIndex() const = 0;
    virtual void SetSelectedIndex(int cellIndex) = 0;

    virtual bool IsDragging() const = 0;
    virtual void SetIsDragging(bool isDragging) = 0;
    virtual std::optional<ItemDrop> IsValidDrop(const Engine::Vector2& screenPosition) const = 0;

    virtual void HighlightUseCell(const InventoryItem& item) = 0;
    virtual void HighlightOpenCell(const InventoryItem& item) = 0;
    virtual void HighlightStop(const InventoryItem& item) = 0;

    virtual void UpdateCell(int itemIndex, int itemCount, int cellIndex) = 0;
    virtual void InvokeInventoryChanged(int itemIndex, int cellItemCount) = 0;

    /// With the item's new count.
    Engine::Event<const InventoryItem&, int> OnInventoryChanged;
    /// With the item that the 3D display opened, or null when it closed.
    Engine::Event<const InventoryItem*> OnSelectionChanged;
};

}
