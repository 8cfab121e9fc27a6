#pragma once

#include "Engine/Core/Log.h"
#include "OstrelScript/IFloatingText.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Services/IProgressManager.h"

// The least that lets a level run without floating texts and the play recorder.
namespace OstrelScript::StandIns {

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
