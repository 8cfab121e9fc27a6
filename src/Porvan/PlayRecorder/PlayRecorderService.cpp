/*
 * Builds up a play record, a list of timed events in the order they happened. Events about a
 * trigger also carry the trigger's guid, which needs the repository given by SetContext; the
 * others need no context. Every event goes through Append, so each gets its time the same way.
 */
#include "Porvan/PlayRecorder/PlayRecorderService.h"

#include "Engine/Core/Time.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/PlayRecorder/RecordContext.h"
#include "OstrelScript/SceneGuid/IGuidRepository.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "OstrelScript/Triggers/TapTrigger.h"
#include "OstrelScript/Triggers/UITriggers.h"
#include "Porvan/PlayRecorder/RecordEvents.h"

namespace Porvan::PlayRecorder {

using namespace OstrelScript::Triggers;
using Engine::Vector3;

template <class Event>
Event& PlayRecorderService::Append() {
    // The record shares ownership of the event on the heap, so the returned reference stays valid
    // when the list grows.
    const auto event = std::make_shared<Event>();
    event->time = static_cast<float>(time.Now());
    playRecord.push_back(event);
    return *event;
}

// Null when no repository is set or the trigger has no guid in it. Nothing is recorded then, so
// callers must test the result before filling in more.
template <class Event>
Event* PlayRecorderService::AppendFor(const Engine::Object& trigger) {
    const std::optional<Engine::Guid> guid = guidRepository ? guidRepository->TryResolve(trigger) : std::nullopt;
    if (!guid)
        return nullptr;
    Event& event = Append<Event>();
    event.guid = *guid;
    return &event;
}

// Replaces whatever was recorded so far, then adds a LoadEvent that separates the loaded events
// from those recorded after it.
void PlayRecorderService::LoadRecord(Record record) {
    playRecord = std::move(record);
    Append<LoadEvent>();
}

// Keeps a pointer, not a copy, so the context must live as long as item events are recorded.
void PlayRecorderService::SetContext(RecordContext& context) {
    guidRepository = context.guidRepository;
    level = &context;
}

void PlayRecorderService::RecordTapTrigger(TapTrigger& trigger, const Vector3& position) {
    if (auto* event = AppendFor<TapTriggerTapRecordEvent>(trigger))
        event->Position = position;
}

void PlayRecorderService::RecordItemTrigger(ItemTrigger& trigger, const Vector3& position) {
    if (auto* event = AppendFor<ItemTriggerTapRecordEvent>(trigger))
        event->Position = position;
}

// This overload records which item was used on the trigger, while the one without an item records
// a plain tap.
void PlayRecorderService::RecordItemTrigger(ItemTrigger& trigger, const OstrelScript::Inventory::InventoryItem* item,
                                            const Vector3& position) {
    if (auto* event = AppendFor<ItemTriggerItemRecordEvent>(trigger)) {
        event->Position = position;
        // An index of -1 stands for no item. The level pointer is reached only after a guid was
        // found, and SetContext sets it together with the repository.
        event->ItemIndex = item ? level->inventorySubset.GetItemIndex(*item) : -1;
    }
}

void PlayRecorderService::RecordUIButtonTrigger(UIButtonTrigger& trigger) {
    // The guid is all this event needs, so the result, null or not, can be ignored.
    AppendFor<UIButtonRecordEvent>(trigger);
}

// Like the dialog and hint events below, this has no trigger, so it is recorded even before
// SetContext.
void PlayRecorderService::RecordBack() {
    Append<BackRecordEvent>();
}

void PlayRecorderService::RecordDialogSkip() {
    Append<DialogSkipRecordEvent>();
}

void PlayRecorderService::RecordDialogNext() {
    Append<DialogNextRecordEvent>();
}

void PlayRecorderService::RecordDialogClose() {
    Append<DialogCloseRecordEvent>();
}

void PlayRecorderService::RecordRotate(bool isLeft) {
    Append<RotateViewRecordEvent>().isLeft = isLeft;
}

void PlayRecorderService::RecordInventoryShow3d(int itemIndex) {
    Append<InventoryShow3dRecordEvent>().itemIndex = itemIndex;
}

void PlayRecorderService::RecordInventoryHide3d() {
    Append<InventoryHide3dRecordEvent>();
}

void PlayRecorderService::RecordItemRotationEnd(const Engine::Transform& itemHolder) {
    // Stores the holder's local rotation, so the value is relative to its parent and does not
    // include the parent's own turning.
    Append<ItemRotationEndRecordEvent>().rotation = itemHolder.LocalRotation();
}

void PlayRecorderService::RecordShowHint() {
    Append<ShowHintRecordEvent>();
}

void PlayRecorderService::RecordHintShowButton() {
    Append<HintShowButtonRecordEvent>();
}

void PlayRecorderService::RecordHintSolveButton() {
    Append<HintSolveButtonRecordEvent>();
}

void PlayRecorderService::RecordHintCloseButton() {
    Append<HintCloseButtonRecordEvent>();
}

}
