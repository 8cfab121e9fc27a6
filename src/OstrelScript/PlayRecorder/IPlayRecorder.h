#pragma once

#include "Engine/Math/Math.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace OstrelScript::Inventory {
struct InventoryItem;
}

namespace OstrelScript::Triggers {
class ItemTrigger;
class TapTrigger;
class UIButtonTrigger;
}

namespace OstrelScript::PlayRecorder {

struct RecordContext;

enum class RecordType {
    TapTriggerTap,
    ItemTriggerItem,
    ItemTriggerTap,
    Back,
    UIButton,
    DialogSkip,
    DialogNext,
    DialogClose,
    RotateView,
    InventoryShow3d,
    InventoryHide3d,
    ItemRotationEnd,
    ShowHint,
    HintShowButton,
    HintSolveButton,
    HintCloseButton,
    Load,
};

class IRecordEvent {
public:
    virtual ~IRecordEvent() = default;

    virtual RecordType Type() const = 0;
    /// The game time at which it was recorded, in seconds.
    virtual float Time() const = 0;
    /// Does it again in the running level.
    virtual void Play(RecordContext& context) = 0;
};

using Record = std::vector<std::shared_ptr<IRecordEvent>>;

/// Where a level's objects report what the player did. Recording never throws: what cannot be recorded is dropped.
class IPlayRecorder {
public:
    virtual ~IPlayRecorder() = default;

    virtual const Record& PlayRecord() const = 0;
    /// Goes on from an earlier record, and marks the place with a `Load` event.
    virtual void LoadRecord(Record record) = 0;
    virtual void ClearRecord() = 0;
    virtual void SetContext(RecordContext& context) = 0;

    // Positions are world points.
    virtual void RecordTapTrigger(Triggers::TapTrigger& trigger, const Engine::Vector3& position) = 0;
    virtual void RecordItemTrigger(Triggers::ItemTrigger& trigger, const Engine::Vector3& position) = 0;
    virtual void RecordItemTrigger(Triggers::ItemTrigger& trigger, const Inventory::InventoryItem* item,
                                   const Engine::Vector3& position) = 0;
    virtual void RecordUIButtonTrigger(Triggers::UIButtonTrigger& trigger) = 0;
    virtual void RecordBack() = 0;
    virtual void RecordDialogSkip() = 0;
    virtual void RecordDialogNext() = 0;
    virtual void RecordDialogClose() = 0;
    virtual void RecordRotate(bool isLeft) = 0;
    virtual void RecordInventoryShow3d(int itemIndex) = 0;
    virtual void RecordInventoryHide3d() = 0;
    virtual void RecordItemRotationEnd(const Engine::Transform& itemHolder) = 0;
    virtual void RecordShowHint() = 0;
    virtual void RecordHintShowButton() = 0;
    virtual void RecordHintSolveButton() = 0;
    virtual void RecordHintCloseButton() = 0;
};

}
