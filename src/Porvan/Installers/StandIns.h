#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "OstrelScript/IFloatingText.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Services/IProgressManager.h"

// The least that lets a level run without the inventory, floating texts and the play recorder.
namespace OstrelScript::StandIns {

class EmptyInventory final : public Inventory::IInventorySubset {
public:
    using Item = Inventory::InventoryItem;

    void AddItem(const Item&, const Engine::Transform&) override {}
    void AddItemInstant(const Item&) override {}
    void RemoveItem(const Item&, bool) override {}
    void ReturnItem(const Item&, const Engine::Transform*) override {}
    const Item& GetItem(int) const override { throw Engine::Error("the inventory is empty"); }
    int GetItemIndex(const Item&) const override { return -1; }
    void SelectItem(const Item&) override {}
    void Deselect() override {}
    void Show3d(int) override {}
    void Hide3d() override {}
    bool IsOpen() const override { return false; }
    int SelectedIndex() const override { return -1; }
    void SetSelectedIndex(int) override {}
    bool IsDragging() const override { return isDragging; }
    void SetIsDragging(bool value) override { isDragging = value; }
    std::optional<Inventory::ItemDrop> IsValidDrop(const Engine::Vector2&) const override { return {}; }
    void HighlightUseCell(const Item&) override {}
    void HighlightOpenCell(const Item&) override {}
    void HighlightStop(const Item&) override {}
    void UpdateCell(int, int, int) override {}
    void InvokeInventoryChanged(int, int) override {}

private:
    bool isDragging = false;
};

class FloatingText final : public IFloatingText {
public:
    void Show(const std::string& term, Engine::Transform*) override { Engine::Log::Info("{}", term); }
};

class Progress final : public Services::IProgressManager {
public:
    int TopFinishedLevelIndex() const override { return 0; }
    bool HasCompletedTutorial() const override { return false; }
    bool IsLevelOpened(int) const override { return true; }
    void MarkFinished(const Services::LevelAsset&) override {}
    void FinishLevel(const Services::LevelAsset&) override {}
    void OverrideLevelOpened(int) override {}
    void OpenNext() override {}
    void SetLevelTimer(LevelTimer&) override {}
};

class Recorder final : public PlayRecorder::IPlayRecorder {
public:
    const PlayRecorder::Record& PlayRecord() const override { return record; }
    void LoadRecord(PlayRecorder::Record) override {}
    void ClearRecord() override {}
    void SetContext(PlayRecorder::RecordContext&) override {}
    void RecordTapTrigger(Triggers::TapTrigger&, const Engine::Vector3&) override {}
    void RecordItemTrigger(Triggers::ItemTrigger&, const Engine::Vector3&) override {}
    void RecordItemTrigger(Triggers::ItemTrigger&, const Inventory::InventoryItem*, const Engine::Vector3&) override {}
    void RecordUIButtonTrigger(Triggers::UIButtonTrigger&) override {}
    void RecordBack() override {}
    void RecordDialogSkip() override {}
    void RecordDialogNext() override {}
    void RecordDialogClose() override {}
    void RecordRotate(bool) override {}
    void RecordInventoryShow3d(int) override {}
    void RecordInventoryHide3d() override {}
    void RecordItemRotationEnd(const Engine::Transform&) override {}
    void RecordShowHint() override {}
    void RecordHintShowButton() override {}
    void RecordHintSolveButton() override {}
    void RecordHintCloseButton() override {}

private:
    PlayRecorder::Record record;
};

}
