/*
 * Declares the inventory bar and the form in which its cells are saved. The bar works with two
 * kinds of index that must not be mixed: an item index points into the level's item list, a cell
 * index into the buttons. Requests that take an InventoryItem are translated to item indices
 * before they reach the entity world. The open, dragging and selection states live in the
 * component itself and are not part of the saved data.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Services/InitService.h"
#include "ZView/Inventory/InventoryComponents.h"
#include "ZView/Save/Saving.h"

namespace Engine {
class Physics;
}

namespace OstrelScript::CameraView {
class CameraSelector;
}

namespace OstrelScript::Inventory {
class Item3dDisplay;
struct Scene3dItemList;
}

namespace OstrelScript::Overrides {
class InventoryOverride;
}

namespace OstrelScript::PlayRecorder {
class IPlayRecorder;
}

namespace ZView::Inventory {

using OstrelScript::Inventory::InventoryItem;

// One cell's content in a snapshot. The defaults for item and count, -1 and 0, together describe
// an empty cell.
struct ItemsSaveData {
    int cellIndex = 0;
    // Index into the level's item list, so a saved value fits only a level that lists its items in
    // the same order.
    int itemIndex = -1;
    int itemCount = 0;

    std::string ToString() const;
    static void Describe(Engine::Type<ItemsSaveData>& type);
};

struct InventorySaveData {
    /// Empty cells too.
    std::vector<ItemsSaveData> items;

    std::string ToString() const;
    static void Describe(Engine::Type<InventorySaveData>& type);
};

/// The inventory bar. Its cells are entities, and most requests become signals for the inventory systems.
///
/// An item that the level does not list is refused with a logged error. The open 3D display holds snapshots back.
class InventoryViewBehaviour final : public Engine::Component,
                                     public OstrelScript::Inventory::IInventorySubset,
                                     public OstrelScript::IInit,
                                     public OstrelScript::LevelSave::ILevelSaveAmbush,
                                     public IBeforeLoad {
public:
    static void Describe(Engine::Type<InventoryViewBehaviour>& type);
    // Must be called before Init, which uses the world and the override stored here.
    void Construct(OstrelScript::Services::InitService& initService,
                   const OstrelScript::Inventory::Scene3dItemList& items,
                   OstrelScript::Inventory::Item3dDisplay& display,
                   const OstrelScript::CameraView::CameraSelector& cameras,
                   OstrelScript::Overrides::InventoryOverride& visibility, Engine::EntityWorld& viewWorld,
                   IGuidRepository& guids, OstrelScript::PlayRecorder::IPlayRecorder& recorder, Engine::Physics& rays);

    /// Makes the cells.
    void Init() override;

    void AddItem(const InventoryItem& item, const Engine::Transform& itemPosition) override;
    void AddItemInstant(const InventoryItem& item) override;
    void RemoveItem(const InventoryItem& item, bool removeAll) override;
    // Deliberately empty: a returned item changes nothing in this view.
    void ReturnItem(const InventoryItem&, const Engine::Transform*) override {}

    const InventoryItem& GetItem(int itemIndex) const override;
    // Negative when the level does not list the item; unlike the requests above, this logs
    // nothing.
    int GetItemIndex(const InventoryItem& item) const override;

    void SelectItem(const InventoryItem& item) override;
    // Makes a signal only. The selected index and the 3D display are not changed by the call
    // itself.
    void Deselect() override;
    // Takes an item index, not a cell index. SelectItem ends here once it has found the index.
    void Show3d(int itemIndex) override;
    void Hide3d() override;
    // Hides the display only if it is open and, unlike Hide3d, raises no events and records
    // nothing.
    void PutAway3d() override;
    bool IsOpen() const override { return isOpen; }
    int SelectedIndex() const override { return selectedIndex; }
    // Takes a cell index, and marks the button as well as storing the number.
    void SetSelectedIndex(int cellIndex) override;

    bool IsDragging() const override { return isDragging; }
    // Just stores the flag; no signal or event follows from it.
    void SetIsDragging(bool value) override { isDragging = value; }
    std::optional<OstrelScript::Inventory::ItemDrop> IsValidDrop(const Vector2& screenPosition) const override;

    void HighlightUseCell(const InventoryItem& item) override;
    void HighlightOpenCell(const InventoryItem& item) override;
    // Sends a default highlight through the same signal that switches highlights on.
    void HighlightStop(const InventoryItem& item) override { Highlight(item, {}); }

    // Draws one button from the values passed in; it neither reads nor writes the cell's
    // component.
    void UpdateCell(int itemIndex, int itemCount, int cellIndex) override;
    void InvokeInventoryChanged(int itemIndex, int cellItemCount) override;

    void UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) override;
    void CheckLevelData(const LevelData& levelData, const IGuidRepository& guids) const override;
    void LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) override;

private:
    std::optional<int> ListedIndexOf(const InventoryItem& item) const;
    void Highlight(const InventoryItem& item, InventoryCellHighlight highlight);

    // Filled through Describe. Position in this list is the cell index.
    std::vector<Engine::Handle<ButtonView>> buttons;

    // The pointers down to physics are not owned. They are null until Construct and are used
    // without null tests.
    const OstrelScript::Inventory::Scene3dItemList* scene3dItemList = nullptr;
    OstrelScript::Inventory::Item3dDisplay* item3dDisplay = nullptr;
    const OstrelScript::CameraView::CameraSelector* cameraSelector = nullptr;
    OstrelScript::Overrides::InventoryOverride* inventoryOverride = nullptr;
    Engine::EntityWorld* world = nullptr;
    OstrelScript::PlayRecorder::IPlayRecorder* playRecorder = nullptr;
    Engine::Physics* physics = nullptr;
    Engine::Subscription overrideChanged;

    bool isDragging = false;
    bool isOpen = false;
    // -2 stands for no selection.
    int selectedIndex = -2;
};

}
