#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/CameraView/Placement.h"
#include "OstrelScript/Triggers/ITriggerSource.h"

namespace OstrelScript::Audio {
struct SoundClipAsset;
}

namespace OstrelScript::Triggers {
class ItemTrigger;
class TapTrigger;
}

namespace OstrelScript::Puzzle::Swapper {

class SwapperBehaviour;

/// How all the pieces of one puzzle move.
struct SwapperObjectSettings {
    static void Describe(Engine::Type<SwapperObjectSettings>& type);

    // Progress per second.
    float selectSpeed = 0;
    float moveSpeed = 0;
    // Poses of a piece's target.
    Placement selectBasePlacement;
    Placement selectFirstPlacement;
    Placement selectSecondPlacement;
    EasingType selectEasing = EasingType::Linear;
    EasingType selectRotateEasing = EasingType::Linear;
    EasingType moveEasing = EasingType::Linear;
    float itemInsertDelay = 0;
    Engine::Handle<Audio::SoundClipAsset> selectSound;
    Engine::Handle<Audio::SoundClipAsset> deselectSound;
    Engine::Handle<Audio::SoundClipAsset> moveSound;
};

/// An item that an empty slot takes, and the piece that it then becomes.
struct ItemSlotData {
    static void Describe(Engine::Type<ItemSlotData>& type);

    /// Inactive until the item is inserted.
    Engine::Handle<Engine::SceneObject> itemModel;
    int index = 0;
    Engine::Handle<Inventory::InventoryItem> item;
};

enum class SwapperObjectState {
    Idle,
    SelectingFirst,
    SelectingSecond,
    SelectedState,
    Deselecting,
    Moving,
    InsertingItem
};

struct SwapperObjectData {
    static void Describe(Engine::Type<SwapperObjectData>& type);

    Placement placement;
    Engine::Vector3 position{0, 0, 0};
    int place = 0;
    SwapperObjectState state = SwapperObjectState::Idle;
    /// Still waiting for an item.
    bool isItemSlot = false;
    /// The position of the inserted item in `items`.
    int insertedSlot = -1;
};

/// A piece or an empty slot. Its own object moves between places; the `target` below it lifts.
/// An order that does not fit its state is ignored.
class SwapperObject final : public Engine::Component {
public:
    static void Describe(Engine::Type<SwapperObject>& type);
    /// `listPosition` is its place unless data gives one.
    void Setup(SwapperBehaviour& puzzle, int listPosition);

    /// The place that it belongs on; -1 for an empty slot.
    int Index() const { return isPlaceholder ? -1 : index; }
    void SetIndex(int newIndex);
    int Place() const { return place.value_or(0); }
    const Engine::Vector3& Position() const { return GetTransform().LocalPosition(); }
    bool IsPlaceHolder() const { return isPlaceholder; }
    bool IsItemSlot() const { return isPlaceholder && itemSlot; }

    bool IsSelecting() const;
    bool IsMoving() const { return state == SwapperObjectState::Moving; }
    bool IsInserting() const { return state == SwapperObjectState::InsertingItem; }
    bool IsAtRest() const { return !IsSelecting() && !IsMoving() && !IsInserting(); }

    void OnSelectedFirst() { Lift(SwapperObjectState::SelectingFirst); }
    void OnSelectedSecond() { Lift(SwapperObjectState::SelectingSecond); }
    void OnDeselected();
    void Move(const Engine::Vector3& to, int newPlace);
    void Update(float dt);

    SwapperObjectData GetState() const;
    /// Throws unless this piece could have come to rest like that.
    void CheckState(const SwapperObjectData& record) const;
    void SetState(const SwapperObjectData& record);

private:
    void ChangeState(SwapperObjectState next);
    void Lift(SwapperObjectState lifting);
    const Placement& LiftOf(SwapperObjectState lifting) const;
    /// These two return whether the way is done.
    bool AdvanceTarget(const Placement& from, const Placement& to, float dt);
    bool AdvanceMove(float dt);

    void Listen();
    void OnTap();
    void OnItem(const Inventory::InventoryItem* item);
    void SelectItemSlot();
    const SwapperObjectSettings& Settings() const;

    Engine::Handle<Engine::Transform> target;
    bool isPlaceholder = false;
    int index = 0;
    std::optional<int> place;
    Engine::Handle<Triggers::TapTrigger> tapTrigger;
    bool itemSlot = false;
    std::vector<ItemSlotData> items;
    Engine::Handle<Triggers::ItemTrigger> itemTrigger;

    Engine::Handle<SwapperBehaviour> swapperBehaviour;
    SwapperObjectState state = SwapperObjectState::Idle;
    /// The progress of a lift, settle or move, or the seconds since an insertion.
    float t = 0;
    Placement settleFrom;
    Engine::Vector3 moveFrom{0, 0, 0};
    Engine::Vector3 moveTo{0, 0, 0};
    int insertedSlot = -1;
    Triggers::TriggerEventHandler tapHandler{[this](auto&, auto*) { OnTap(); }};
    Triggers::TriggerEventHandler itemHandler{[this](auto&, auto* item) { OnItem(item); }};
};

}
