/*
 * Defines one small type for each kind of action that can be recorded and replayed.
 * BaseRecordEvent holds the time, RecordEvent fixes the kind at compile time, and TouchRecordEvent
 * adds a point and the GUID of a trigger. The concrete types add whatever else their action needs
 * and implement Play, which acts through the RecordContext it is given. Events keep GUIDs and
 * indexes instead of pointers, so a record can be stored and played in a level that was loaded
 * anew.
 */
#pragma once

#include "Engine/Core/Guid.h"
#include "Engine/Core/Object.h"
#include "Porvan/PlayRecorder/PlayRecordData.h"

namespace Engine {
class TypeRegistry;
}

// The class and field names here are the format of the ".recordSave" files.
namespace Porvan::PlayRecorder {

using OstrelScript::PlayRecorder::RecordContext;
using OstrelScript::PlayRecorder::RecordType;

/// Playing an event whose trigger, item or panel the level lacks does nothing.
struct BaseRecordEvent : Engine::Object, OstrelScript::PlayRecorder::IRecordEvent {
    static void Describe(Engine::Type<BaseRecordEvent>& type);

    float Time() const final { return time; }

    // In seconds. The player adds its offset to get the game time at which the event is due: 5
    // with an offset of 7 is due at 12.
    float time = 0;
};

template <RecordType Kind>
struct RecordEvent : BaseRecordEvent {
    // The kind comes from the template argument and is not a described field, so it cannot
    // disagree with the class.
    RecordType Type() const final { return Kind; }
};

/// Something done at a world point of a trigger.
template <RecordType Kind>
struct TouchRecordEvent : RecordEvent<Kind> {
    static void Describe(Engine::Type<TouchRecordEvent>& type);

    Engine::Vector3 Position{};
    Engine::Guid guid;
};

struct TapTriggerTapRecordEvent final : TouchRecordEvent<RecordType::TapTriggerTap> {
    void Play(RecordContext& context) override;
};

struct ItemTriggerItemRecordEvent final : TouchRecordEvent<RecordType::ItemTriggerItem> {
    static void Describe(Engine::Type<ItemTriggerItemRecordEvent>& type);
    void Play(RecordContext& context) override;

    /// A position in the level's `Scene3dItemList`; -1 for none.
    int ItemIndex = -1;
};

// The player raises OnTap for the other two touch events but not for this one, which is announced
// only by the name of its kind.
struct ItemTriggerTapRecordEvent final : TouchRecordEvent<RecordType::ItemTriggerTap> {
    void Play(RecordContext& context) override;
};

struct BackRecordEvent final : RecordEvent<RecordType::Back> {
    void Play(RecordContext& context) override;
};

struct UIButtonRecordEvent final : RecordEvent<RecordType::UIButton> {
    static void Describe(Engine::Type<UIButtonRecordEvent>& type);
    void Play(RecordContext& context) override;

    // Buttons are replayed by a click without a point, so this type holds a GUID but does not
    // derive from TouchRecordEvent.
    Engine::Guid guid;
};

struct DialogSkipRecordEvent final : RecordEvent<RecordType::DialogSkip> {
    void Play(RecordContext& context) override;
};

struct DialogNextRecordEvent final : RecordEvent<RecordType::DialogNext> {
    void Play(RecordContext& context) override;
};

struct DialogCloseRecordEvent final : RecordEvent<RecordType::DialogClose> {
    void Play(RecordContext& context) override;
};

struct RotateViewRecordEvent final : RecordEvent<RecordType::RotateView> {
    static void Describe(Engine::Type<RotateViewRecordEvent>& type);
    void Play(RecordContext& context) override;

    // False means a turn to the right, not the absence of a turn.
    bool isLeft = false;
};

struct InventoryShow3dRecordEvent final : RecordEvent<RecordType::InventoryShow3d> {
    static void Describe(Engine::Type<InventoryShow3dRecordEvent>& type);
    void Play(RecordContext& context) override;

    // Checked against the same list as ItemIndex, though spelt differently; both spellings belong
    // to the format. The default of -1 fails the range check, so an event without an index shows
    // nothing.
    int itemIndex = -1;
};

struct InventoryHide3dRecordEvent final : RecordEvent<RecordType::InventoryHide3d> {
    void Play(RecordContext& context) override;
};

struct ItemRotationEndRecordEvent final : RecordEvent<RecordType::ItemRotationEnd> {
    static void Describe(Engine::Type<ItemRotationEndRecordEvent>& type);
    void Play(RecordContext& context) override;

    /// The local rotation of the item display's holder.
    Engine::Quaternion rotation{1, 0, 0, 0};
};

// Goes to the hint view controller, while the three button events that follow go to the hint
// panel.
struct ShowHintRecordEvent final : RecordEvent<RecordType::ShowHint> {
    void Play(RecordContext& context) override;
};

struct HintShowButtonRecordEvent final : RecordEvent<RecordType::HintShowButton> {
    void Play(RecordContext& context) override;
};

struct HintSolveButtonRecordEvent final : RecordEvent<RecordType::HintSolveButton> {
    void Play(RecordContext& context) override;
};

struct HintCloseButtonRecordEvent final : RecordEvent<RecordType::HintCloseButton> {
    void Play(RecordContext& context) override;
};

/// Marks where the level was continued from its save. After a restart, times begin again near zero.
struct LoadEvent final : RecordEvent<RecordType::Load> {
    void Play(RecordContext& context) override;
};

void RegisterRecordTypes(Engine::TypeRegistry& types);

}
