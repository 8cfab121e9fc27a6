#pragma once

#include "Engine/Core/Handle.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"

namespace Engine {
class Time;
}

namespace OstrelScript::SceneGuid {
class IGuidRepository;
}

namespace Porvan::PlayRecorder {

/// Keeps what the player has done in a level since it was last started afresh.
class PlayRecorderService final : public OstrelScript::PlayRecorder::IPlayRecorder {
public:
    using Record = OstrelScript::PlayRecorder::Record;

    explicit PlayRecorderService(const Engine::Time& time) : time(time) {}

    const Record& PlayRecord() const override { return playRecord; }
    void LoadRecord(Record record) override;
    void ClearRecord() override { playRecord.clear(); }
    void SetContext(OstrelScript::PlayRecorder::RecordContext& context) override;

    void RecordTapTrigger(OstrelScript::Triggers::TapTrigger& trigger, const Engine::Vector3& position) override;
    void RecordItemTrigger(OstrelScript::Triggers::ItemTrigger& trigger, const Engine::Vector3& position) override;
    void RecordItemTrigger(OstrelScript::Triggers::ItemTrigger& trigger,
                           const OstrelScript::Inventory::InventoryItem* item,
                           const Engine::Vector3& position) override;
    void RecordUIButtonTrigger(OstrelScript::Triggers::UIButtonTrigger& trigger) override;
    void RecordBack() override;
    void RecordDialogSkip() override;
    void RecordDialogNext() override;
    void RecordDialogClose() override;
    void RecordRotate(bool isLeft) override;
    void RecordInventoryShow3d(int itemIndex) override;
    void RecordInventoryHide3d() override;
    void RecordItemRotationEnd(const Engine::Transform& itemHolder) override;
    void RecordShowHint() override;
    void RecordHintShowButton() override;
    void RecordHintSolveButton() override;
    void RecordHintCloseButton() override;

private:
    template <class Event>
    Event& Append();
    /// Null, and nothing is recorded, when the trigger has no GUID.
    template <class Event>
    Event* AppendFor(const Engine::Object& trigger);

    const Engine::Time& time;
    Record playRecord;
    Engine::Handle<OstrelScript::SceneGuid::IGuidRepository> guidRepository;
    /// Of the same level as the registry, and only used while that stands.
    const OstrelScript::PlayRecorder::RecordContext* level = nullptr;
};

/// Hands each new level to the project's recorder.
struct PlayRecorderContextSetter {
    PlayRecorderContextSetter(OstrelScript::PlayRecorder::RecordContext& context,
                              OstrelScript::PlayRecorder::IPlayRecorder& recorder) {
        recorder.SetContext(context);
    }
};

}
