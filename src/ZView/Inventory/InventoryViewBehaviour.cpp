/*
 * Turns calls on the inventory bar into signals in the entity world, drives the 3D display of an
 * item directly, and saves and restores the cells. Construct stores the services, then Init makes
 * one InventoryCell entity per button, so Construct has to come first and saving or loading finds
 * no cells before Init. Items travel as indices into the level's item list: ListedIndexOf turns an
 * item into its index and GetItem does the reverse. Loading writes the cell components and does
 * not touch the buttons, which get their pictures and counts through UpdateCell.
 */
#include "ZView/Inventory/InventoryViewBehaviour.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Overrides/ServiceOverrides.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "OstrelScript/ZLog.h"
#include "ZView/Inventory/ButtonView.h"
#include "ZView/World/EcsFilterExtensions.h"
#include "ZView/World/EntityBuilder.h"
#include "ZView/World/Texts.h"

namespace ZView::Inventory {

using OstrelScript::Inventory::ItemDrop;
namespace ZLog = OstrelScript::ZLog;

namespace {

constexpr const char* SaveKey = "InventorySaveData";

}

std::string ItemsSaveData::ToString() const {
    return fmt::format("ItemsSaveData(index:{};item:{};count:{})", cellIndex, itemIndex, itemCount);
}

void ItemsSaveData::Describe(Engine::Type<ItemsSaveData>& type) {
    type.Field("cellIndex", &ItemsSaveData::cellIndex)
        .Field("itemIndex", &ItemsSaveData::itemIndex)
        .Field("itemCount", &ItemsSaveData::itemCount);
}

std::string InventorySaveData::ToString() const {
    return fmt::format("InventorySaveData: Count:{} Items:{}", items.size(), JoinTexts(items));
}

void InventorySaveData::Describe(Engine::Type<InventorySaveData>& type) {
    type.Field("items", &InventorySaveData::items);
}

void InventoryViewBehaviour::Describe(Engine::Type<InventoryViewBehaviour>& type) {
    type.Field("buttons", &InventoryViewBehaviour::buttons);
}

// Keeps the addresses of the references it receives, so these services must outlive the component.
// Nothing here reads the world or the buttons yet; that waits for Init.
void InventoryViewBehaviour::Construct(OstrelScript::Services::InitService& initService,
                                       const OstrelScript::Inventory::Scene3dItemList& items,
                                       OstrelScript::Inventory::Item3dDisplay& display,
                                       const OstrelScript::CameraView::CameraSelector& cameras,
                                       OstrelScript::Overrides::InventoryOverride& visibility,
                                       Engine::EntityWorld& viewWorld, IGuidRepository& guids,
                                       OstrelScript::PlayRecorder::IPlayRecorder& recorder, Engine::Physics& rays) {
    scene3dItemList = &items;
    item3dDisplay = &display;
    cameraSelector = &cameras;
    inventoryOverride = &visibility;
    world = &viewWorld;
    playRecorder = &recorder;
    physics = &rays;
    guids.Add(Engine::Guid::Parse("ff72ea1f-695b-42c7-88ce-b7c59e336389"), *this);
    initService.Register(*this);
}

void InventoryViewBehaviour::Init() {
    // No button has position -2, so this switches the selection off on each of them.
    SetSelectedIndex(-2);
    // The position in buttons becomes the cell's index: three buttons give cells 0, 1 and 2.
    // UpdateCell and the saved data use the same number, so reordering the buttons moves the items
    // of existing saves.
    for (int i = 0; i < std::ssize(buttons); ++i) {
        EntityBuilder(*world).NewEntity().Add(InventoryCell{.cellIndex = i, .buttonView = buttons[i]});
        buttons[i]->Clear();
    }
    // The override reports visibility but the signal carries the opposite, hence the negation:
    // true becomes InventoryOnHideSignal{false}. The lambda captures this, and the subscription is
    // held in a member for that reason.
    overrideChanged = inventoryOverride->OnOverrideChange.Subscribe(
        [this](bool isVisible) { EntityBuilder(*world).MakeSignal(InventoryOnHideSignal{!isVisible}); });
}

const InventoryItem& InventoryViewBehaviour::GetItem(int itemIndex) const {
    return *Engine::At(scene3dItemList->scene3dItems, itemIndex, "scene3dItems").item;
}

int InventoryViewBehaviour::GetItemIndex(const InventoryItem& item) const {
    return scene3dItemList->IndexOf(item);
}

// Maps the negative index of an unlisted item to nullopt and logs it, so callers skip their whole
// request. Index 0 is a valid item, which is why callers test the optional and not the number.
std::optional<int> InventoryViewBehaviour::ListedIndexOf(const InventoryItem& item) const {
    if (const int index = GetItemIndex(item); index >= 0)
        return index;
    Engine::Log::Error(*this, "the item {} is not in the level's scene3dItemList", item.Name());
    return std::nullopt;
}

void InventoryViewBehaviour::AddItem(const InventoryItem& item, const Engine::Transform& itemPosition) {
    if (const auto index = ListedIndexOf(item)) {
        // Converted at the time of the call, so the signal holds a screen point and does not
        // depend on the transform or the camera staying as they are.
        const Vector3 from = cameraSelector->WordToScreenPoint(itemPosition.Position());
        EntityBuilder(*world).MakeSignal(InventoryAddItemSignal{.itemIndex = *index, .position = from});
        ZLog::LogEvent("inventory_item_add", "item", item.Name());
    }
}

// Sets isInstant and leaves the position at its default, since there is no place in the scene to
// start from.
void InventoryViewBehaviour::AddItemInstant(const InventoryItem& item) {
    if (const auto index = ListedIndexOf(item)) {
        EntityBuilder(*world).MakeSignal(InventoryAddItemSignal{.itemIndex = *index, .isInstant = true});
        ZLog::LogEvent("inventory_item_add_instant", "item", item.Name());
    }
}

void InventoryViewBehaviour::RemoveItem(const InventoryItem& item, bool removeAll) {
    if (const auto index = ListedIndexOf(item)) {
        // The cell's count is not changed here; the signal only carries the request and whether it
        // covers the whole count.
        EntityBuilder(*world).MakeSignal(InventoryRemoveItemSignal{*index, removeAll});
        ZLog::LogEvent("inventory_item_remove", "item", item.Name());
    }
}

void InventoryViewBehaviour::SelectItem(const InventoryItem& item) {
    if (const auto index = ListedIndexOf(item))
        Show3d(*index);
}

void InventoryViewBehaviour::Deselect() {
    EntityBuilder(*world).MakeSignal<InventoryOnDeselectSignal>();
}

void InventoryViewBehaviour::Show3d(int itemIndex) {
    // Looked up first, so that a bad index fails before anything is recorded or shown.
    const InventoryItem& item = GetItem(itemIndex);
    playRecorder->RecordInventoryShow3d(itemIndex);
    Engine::Log::Info("Show3d");
    item3dDisplay->Show(item);
    // Only now: after a failure there would be no way of closing it.
    isOpen = true;
    // Selection listeners run before transition listeners, and both find IsOpen already true.
    OnSelectionChanged.Raise(&item);
    ZLog::LogEvent("inventory_item_show3d", "item", item.Name());
    OnStartTransition.Raise(*this);
}

void InventoryViewBehaviour::Hide3d() {
    playRecorder->RecordInventoryHide3d();
    Engine::Log::Info("Hide3d");
    // Cleared before the display hides, so the listeners below already see IsOpen as false.
    isOpen = false;
    item3dDisplay->Hide(false);
    OnSelectionChanged.Raise(nullptr);
    ZLog::LogEvent("inventory_item_hide3d");
    OnEndTransition.Raise(*this);
}

void InventoryViewBehaviour::PutAway3d() {
    if (isOpen)
        item3dDisplay->Hide(true);
}

// A single pass selects the new button and deselects the old one. With three buttons, 1 selects
// the middle one, while -2 selects none.
void InventoryViewBehaviour::SetSelectedIndex(int cellIndex) {
    selectedIndex = cellIndex;
    for (int i = 0; i < std::ssize(buttons); ++i)
        buttons[i]->SetSelection(i == cellIndex);
}

// Casts a ray from the current camera through the screen point. The drop is valid only if the
// collider that was hit has an ItemTrigger on it; a miss and a hit without one both give nullopt.
std::optional<ItemDrop> InventoryViewBehaviour::IsValidDrop(const Vector2& screenPosition) const {
    const auto hit = physics->Raycast(cameraSelector->CurrentCamera().ScreenPointToRay(screenPosition));
    auto* trigger = hit ? hit->collider->GetComponent<OstrelScript::Triggers::ItemTrigger>() : nullptr;
    // A trigger implies a hit, so hit->point is read only when there is one.
    return trigger ? std::optional(ItemDrop{*trigger, hit->point}) : std::nullopt;
}

void InventoryViewBehaviour::HighlightUseCell(const InventoryItem& item) {
    Highlight(item, {.useHighlight = true});
    Engine::Log::Info("HighlightUseCell:: {}", item.Name());
}

void InventoryViewBehaviour::HighlightOpenCell(const InventoryItem& item) {
    Engine::Log::Info("HighlightOpenCell");
    Highlight(item, {.openHighlight = true});
}

void InventoryViewBehaviour::Highlight(const InventoryItem& item, InventoryCellHighlight highlight) {
    if (const auto index = ListedIndexOf(item))
        EntityBuilder(*world).MakeSignal(InventoryHighlightSignal{*index, highlight});
}

void InventoryViewBehaviour::UpdateCell(int itemIndex, int itemCount, int cellIndex) {
    // The button is looked up before the emptiness test, so the cell index has to be valid even
    // for clearing.
    ButtonView& view = *Engine::At(buttons, cellIndex, "buttons");
    if (itemIndex == -1 || itemCount == 0)
        return view.Clear();
    const auto& pictures = GetItem(itemIndex).Pictures;
    // An item without pictures still fills the cell: it passes a null picture along with its
    // count.
    view.SetCell(pictures.empty() ? nullptr : pictures.front(), itemCount);
}

// Needs the index of a listed item, because GetItem is called without a test for -1. Listeners get
// the item and its count in the cell first, then the transition event.
void InventoryViewBehaviour::InvokeInventoryChanged(int itemIndex, int cellItemCount) {
    OnInventoryChanged.Raise(GetItem(itemIndex), cellItemCount);
    OnInstantTransition.Raise();
}

// Writes one entry per cell in whatever order the filter yields them. The order does not matter,
// because loading matches entries by cellIndex.
void InventoryViewBehaviour::UpdateLevelData(LevelData& levelData, const IGuidRepository&) {
    InventorySaveData data;
    for (const Entity entity : Filter<InventoryCell>(*world)) {
        const auto& cell = world->Get<InventoryCell>(entity);
        data.items.push_back({cell.cellIndex, cell.itemIndex, cell.itemCount});
    }
    levelData.SetByType(SaveKey, std::move(data));
}

void InventoryViewBehaviour::CheckLevelData(const LevelData& levelData, const IGuidRepository&) const {
    // Has to precede the loop, which dereferences the result of FindByType without a null test.
    levelData.RequireByType(SaveKey);
    for (const ItemsSaveData& saved : levelData.FindByType<InventorySaveData>(SaveKey)->items) {
        // Only the exact pair -1 and 0 counts as an empty cell. Item -1 with count 3 goes on to
        // GetItem(-1), and item 4 with count 0 reaches the error below.
        if (saved.itemIndex == -1 && saved.itemCount == 0)
            continue;
        // The results of both lookups are dropped; they are made for their range checks on the
        // item and the cell.
        GetItem(saved.itemIndex);
        Engine::At(buttons, saved.cellIndex, "the inventory's cells");
        if (saved.itemCount <= 0)
            throw Engine::Error("{} holds an item without a count", saved.ToString());
    }
}

void InventoryViewBehaviour::LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) {
    // Runs before the first write, so a snapshot that fails the check leaves the current cells as
    // they were.
    CheckLevelData(levelData, guids);
    item3dDisplay->Hide(true);
    for (const ItemsSaveData& saved : levelData.FindByType<InventorySaveData>(SaveKey)->items) {
        // Pairs entries with entities by cell index. Since empty cells are saved too, their
        // entries also reset cells that were filled after the snapshot.
        for (const Entity entity : Filter<InventoryCell>(*world)) {
            auto& cell = world->Get<InventoryCell>(entity);
            if (cell.cellIndex != saved.cellIndex)
                continue;
            cell.itemIndex = saved.itemIndex;
            cell.itemCount = saved.itemCount;
            // The picture of an item that was used up is still off.
            cell.showMainImage = !cell.showDragImage;
        }
    }
}

}
