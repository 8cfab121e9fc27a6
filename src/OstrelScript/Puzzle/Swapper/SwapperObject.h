#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Puzzle/Swapper/ObjectState/SwapperObjectStateMachine.h"

namespace OstrelScript::Puzzle::Swapper {

/// A piece or an empty slot. Its own object moves between places; the `target` below it lifts.
class SwapperObject final : public Engine::Component {
public:
    static void Describe(Engine::Type<SwapperObject>& type);
    /// `listPosition` is its place unless data gives one.
    void Setup(SwapperBehaviour& puzzle, int listPosition);

    /// The place that it belongs on; -1 for an empty slot.
    int Index() const { return isPlaceholder ? -1 : index; }
    /// An empty slot becomes a piece.
    void SetIndex(int newIndex);
    int Place() const { return place.value_or(0); }
    void SetPlace(int newPlace) { place = newPlace; }
    const Engine::Vector3& Position() const { return GetTransform().LocalPosition(); }
    void SetPosition(const Engine::Vector3& position) { GetTransform().SetLocalPosition(position); }
    CameraView::Placement Placement() const { return CameraView::Placement::MakePlacement(*target); }
    void SetPlacement(const CameraView::Placement& placement) { placement.ApplyTo(*target); }

    bool IsPlaceHolder() const { return isPlaceholder; }
    /// Whether it still waits for an item.
    bool IsItemSlot() const { return isPlaceholder && itemSlot; }
    const std::vector<ItemSlotData>& Items() const { return items; }

    SwapperObjectStateMachine& ObjectStateMachine();
    bool IsSelecting() { return ObjectStateMachine().Current().IsSelecting(); }
    bool IsMoving() { return ObjectStateMachine().Current().IsMoving(); }
    bool IsInserting() { return ObjectStateMachine().Current().State() == SwapperObjectState::InsertingItem; }
    bool IsAtRest() { return !IsSelecting() && !IsMoving() && !IsInserting(); }

    // An order that does not fit its state is ignored.
    void OnSelectedFirst() { ObjectStateMachine().Current().OnSelectedFirst(); }
    void OnSelectedSecond() { ObjectStateMachine().Current().OnSelectedSecond(); }
    void OnDeselected() { ObjectStateMachine().Current().OnDeselected(); }
    void Move(const Engine::Vector3& to, int newPlace) { ObjectStateMachine().Current().Move(to, newPlace); }

    SwapperObjectData GetState() { return ObjectStateMachine().GetState(); }
    void SetState(const SwapperObjectData& record) { ObjectStateMachine().SetState(record); }
    /// Throws unless this piece could have come to rest like that.
    void CheckState(const SwapperObjectData& record) const;

private:
    Engine::Handle<Engine::Transform> target;
    bool isPlaceholder = false;
    int index = 0;
    std::optional<int> place;
    Engine::Handle<Triggers::TapTrigger> tapTrigger;
    bool itemSlot = false;
    std::vector<ItemSlotData> items;
    Engine::Handle<Triggers::ItemTrigger> itemTrigger;

    std::optional<SwapperObjectStateMachine> stateMachine;
};

}
