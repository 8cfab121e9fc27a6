#include "OstrelScript/Puzzle/Swapper/SwapperObject.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Audio/SoundAssets.h"
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "OstrelScript/Triggers/TapTrigger.h"

namespace OstrelScript::Puzzle::Swapper {

using Engine::Type;
using enum SwapperObjectState;

void SwapperObjectSettings::Describe(Type<SwapperObjectSettings>& type) {
    using Self = SwapperObjectSettings;
    type.Field("selectSpeed", &Self::selectSpeed)
        .Field("moveSpeed", &Self::moveSpeed)
        .Field("selectBasePlacement", &Self::selectBasePlacement)
        .Field("selectFirstPlacement", &Self::selectFirstPlacement)
        .Field("selectSecondPlacement", &Self::selectSecondPlacement)
        .Field("selectEasing", &Self::selectEasing)
        .Field("selectRotateEasing", &Self::selectRotateEasing)
        .Field("moveEasing", &Self::moveEasing)
        .Field("itemInsertDelay", &Self::itemInsertDelay)
        .Field("selectSound", &Self::selectSound)
        .Field("deselectSound", &Self::deselectSound)
        .Field("moveSound", &Self::moveSound);
}

void ItemSlotData::Describe(Type<ItemSlotData>& type) {
    type.Field("itemModel", &ItemSlotData::itemModel)
        .Field("index", &ItemSlotData::index)
        .Field("item", &ItemSlotData::item);
}

void SwapperObjectData::Describe(Type<SwapperObjectData>& type) {
    type.Field("placement", &SwapperObjectData::placement)
        .Field("position", &SwapperObjectData::position)
        .Field("place", &SwapperObjectData::place)
        .Field("state", &SwapperObjectData::state)
        .Field("isItemSlot", &SwapperObjectData::isItemSlot)
        .Field("insertedSlot", &SwapperObjectData::insertedSlot);
}

void SwapperObject::Describe(Type<SwapperObject>& type) {
    type.Field("target", &SwapperObject::target)
        .Field("isPlaceholder", &SwapperObject::isPlaceholder)
        .Field("index", &SwapperObject::index)
        .Field("place", &SwapperObject::place)
        .Field("tapTrigger", &SwapperObject::tapTrigger)
        .Field("itemSlot", &SwapperObject::itemSlot)
        .Field("items", &SwapperObject::items)
        .Field("itemTrigger", &SwapperObject::itemTrigger);
}

void SwapperObject::Setup(SwapperBehaviour& puzzle, int listPosition) {
    swapperBehaviour = puzzle;
    place = place.value_or(listPosition);
    if (!target) {
        if (Owner().Children().empty())
            throw Engine::Error("{}: a piece needs a target, or a child to lift", DebugName());
        target = Owner().Children().front()->GetTransform();
    }
    if (!tapTrigger)
        tapTrigger = Owner().RequireComponent<Triggers::TapTrigger>();
    if (!itemTrigger && itemSlot)
        itemTrigger = Owner().GetComponentInChildren<Triggers::ItemTrigger>(Engine::Inactive::Include);
    Listen();
}

void SwapperObject::SetIndex(int newIndex) {
    isPlaceholder = false;
    index = newIndex;
}

bool SwapperObject::IsSelecting() const {
    return state == SelectingFirst || state == SelectingSecond || state == Deselecting;
}

void SwapperObject::Lift(SwapperObjectState lifting) {
    if (state != Idle)
        return;
    if (isPlaceholder) {
        LiftOf(lifting).ApplyTo(*target);
        ChangeState(SelectedState);
    } else {
        ChangeState(lifting);
        swapperBehaviour->PlaySelectSound();
    }
}

void SwapperObject::OnDeselected() {
    if (state != SelectedState)
        return;
    settleFrom = Placement::MakePlacement(*target);
    ChangeState(Deselecting);
    swapperBehaviour->PlayDeselectSound();
}

void SwapperObject::Move(const Engine::Vector3& to, int newPlace) {
    if (state != SelectedState)
        return;
    moveFrom = Position();
    moveTo = to;
    place = newPlace;
    ChangeState(Moving);
    swapperBehaviour->PlayMoveSound();
}

void SwapperObject::Update(float dt) {
    switch (state) {
    case Idle:
    case SelectedState:
        break;
    case SelectingFirst:
    case SelectingSecond:
        if (AdvanceTarget(Settings().selectBasePlacement, LiftOf(state), dt))
            ChangeState(SelectedState);
        break;
    case Deselecting:
        if (AdvanceTarget(settleFrom, Settings().selectBasePlacement, dt))
            ChangeState(Idle);
        break;
    case Moving:
        if (AdvanceMove(dt))
            ChangeState(SelectedState);
        break;
    case InsertingItem:
        t += dt;
        if (t >= Settings().itemInsertDelay) {
            ChangeState(Idle);
            swapperBehaviour->OnItemInserted();
        }
        break;
    }
}

void SwapperObject::ChangeState(SwapperObjectState next) {
    state = next;
    t = 0;
    Listen();
}

const Placement& SwapperObject::LiftOf(SwapperObjectState lifting) const {
    return lifting == SelectingFirst ? Settings().selectFirstPlacement : Settings().selectSecondPlacement;
}

bool SwapperObject::AdvanceTarget(const Placement& from, const Placement& to, float dt) {
    t += Settings().selectSpeed * dt;
    const EasingFunction easePosition = Easing::SetEasing(Settings().selectEasing);
    const EasingFunction easeRotation = Easing::SetEasing(Settings().selectRotateEasing);
    (t >= 1 ? to : Placement::Lerp(from, to, t, easePosition, easeRotation)).ApplyTo(*target);
    return t >= 1;
}

bool SwapperObject::AdvanceMove(float dt) {
    t += Settings().moveSpeed * dt;
    const float eased = std::clamp(Easing::SetEasing(Settings().moveEasing)(t), 0.0f, 1.0f);
    GetTransform().SetLocalPosition(t >= 1 ? moveTo : moveFrom + (moveTo - moveFrom) * eased);
    return t >= 1;
}

// A slot on the move listens to nothing, or it would swallow an item without inserting it. Nor does a piece that is
// being inserted: it could be selected, and would then stay put while the other moved onto its place.
void SwapperObject::Listen() {
    tapTrigger->Remove(tapHandler);
    if (itemTrigger)
        itemTrigger->Remove(itemHandler);

    if (!IsItemSlot() && !IsInserting())
        tapTrigger->Register(tapHandler);
    else if (IsItemSlot() && state == Idle && itemTrigger)
        itemTrigger->Register(itemHandler);
}

void SwapperObject::OnTap() {
    swapperBehaviour->OnTap(*this);
}

void SwapperObject::OnItem(const Inventory::InventoryItem* item) {
    if (!item) {
        OnTap();
        return;
    }
    const auto slot = std::ranges::find_if(items, [&](const ItemSlotData& each) { return each.item == item; });
    if (slot == items.end())
        return;
    insertedSlot = static_cast<int>(slot - items.begin());
    SelectItemSlot();
    ChangeState(InsertingItem);
    swapperBehaviour->StartedTransition();
}

void SwapperObject::SelectItemSlot() {
    const ItemSlotData& slot = Engine::At(items, insertedSlot, "SwapperObject.items");
    slot.itemModel->SetActive(true);
    SetIndex(slot.index);
}

const SwapperObjectSettings& SwapperObject::Settings() const {
    return swapperBehaviour->Settings();
}

SwapperObjectData SwapperObject::GetState() const {
    return {Placement::MakePlacement(*target), Position(), Place(), state, IsItemSlot(), insertedSlot};
}

void SwapperObject::CheckState(const SwapperObjectData& record) const {
    if (record.state != Idle && record.state != SelectedState)
        throw Engine::Error("{}: the saved piece is not at rest", DebugName());
    if (record.insertedSlot < -1 || record.insertedSlot >= std::ssize(items))
        throw Engine::Error("{}: the saved piece holds an item that it does not take", DebugName());
}

void SwapperObject::SetState(const SwapperObjectData& record) {
    insertedSlot = record.insertedSlot;
    place = record.place;
    GetTransform().SetLocalPosition(record.position);
    record.placement.ApplyTo(*target);
    if (insertedSlot != -1)
        SelectItemSlot();
    ChangeState(record.state);
}

}
