/*
 * Stands in for the play recorder and turns the recording calls into a list of kinds in `events`,
 * in call order, which a test can read directly. Arguments are dropped, so it shows that something
 * happened and in what order, but not to which object or where.
 */
#pragma once

#include "OstrelScript/PlayRecorder/IPlayRecorder.h"

namespace Testing {

/// Notes the kind of each event.
class FakePlayRecorder final : public OstrelScript::PlayRecorder::IPlayRecorder {
    using Item = OstrelScript::Inventory::InventoryItem;
    using ItemTrigger = OstrelScript::Triggers::ItemTrigger;
    using Record = OstrelScript::PlayRecorder::Record;
    using Vector3 = Engine::Vector3;

public:
    using Kind = OstrelScript::PlayRecorder::RecordType;

    // Stays as constructed, since `LoadRecord` notes the call and drops what it was given.
    const Record& PlayRecord() const override { return record; }
    void LoadRecord(Record) override { Note(Kind::Load); }
    // Leaves no entry of its own, so after a clear the list holds just what came later.
    void ClearRecord() override { events.clear(); }
    void SetContext(OstrelScript::PlayRecorder::RecordContext&) override {}

    void RecordTapTrigger(OstrelScript::Triggers::TapTrigger&, const Vector3&) override { Note(Kind::TapTriggerTap); }
    void RecordItemTrigger(ItemTrigger&, const Vector3&) override { Note(Kind::ItemTriggerTap); }
    // The item isn't looked at, so a null one is noted as `ItemTriggerItem` too; the overload
    // without an item gives `ItemTriggerTap`.
    void RecordItemTrigger(ItemTrigger&, const Item*, const Vector3&) override { Note(Kind::ItemTriggerItem); }
    void RecordUIButtonTrigger(OstrelScript::Triggers::UIButtonTrigger&) override { Note(Kind::UIButton); }
    void RecordBack() override { Note(Kind::Back); }
    void RecordDialogSkip() override { Note(Kind::DialogSkip); }
    void RecordDialogNext() override { Note(Kind::DialogNext); }
    void RecordDialogClose() override { Note(Kind::DialogClose); }
    void RecordRotate(bool) override { Note(Kind::RotateView); }
    void RecordInventoryShow3d(int) override { Note(Kind::InventoryShow3d); }
    void RecordInventoryHide3d() override { Note(Kind::InventoryHide3d); }
    void RecordItemRotationEnd(const Engine::Transform&) override { Note(Kind::ItemRotationEnd); }
    void RecordShowHint() override { Note(Kind::ShowHint); }
    void RecordHintShowButton() override { Note(Kind::HintShowButton); }
    void RecordHintSolveButton() override { Note(Kind::HintSolveButton); }
    void RecordHintCloseButton() override { Note(Kind::HintCloseButton); }

    std::vector<Kind> events;

private:
    void Note(Kind kind) { events.push_back(kind); }

    Record record;
};

}
