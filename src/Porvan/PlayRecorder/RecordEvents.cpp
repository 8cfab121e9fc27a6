/*
 * Turns recorded actions back into calls on the level, and describes to reflection the fields that
 * each event stores. Play looks up its target through the RecordContext at the moment of playing:
 * triggers by GUID, items by index, hint views by a search of the scene, and the rest through
 * services the context refers to. Lookups that can fail are checked before use, so a missing
 * target leaves the event without effect. The registration at the end ties each concrete type to
 * its stored name.
 */
#include "Porvan/PlayRecorder/RecordEvents.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/CameraView/IViewStateMachine.h"
#include "OstrelScript/Hints/IHintView.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "OstrelScript/PlayRecorder/RecordContext.h"
#include "OstrelScript/SceneGuid/IGuidRepository.h"
#include "OstrelScript/Services/IBackButtonService.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "OstrelScript/Triggers/TapTrigger.h"
#include "OstrelScript/Triggers/UITriggers.h"
#include "OstrelScript/UI/DialogBehavior.h"

namespace Porvan::PlayRecorder {

using namespace OstrelScript::Triggers;

namespace {

template <class Trigger>
Trigger* FindTrigger(const RecordContext& context, const Engine::Guid& guid) {
    // The cast gives null both for a GUID that resolves to nothing and for an object of another
    // type, so callers need only one check.
    return dynamic_cast<Trigger*>(context.guidRepository.TryResolveReference(guid));
}

bool IsItem(const RecordContext& context, int itemIndex) {
    // std::ssize is signed, so -1 is compared as a negative number. With three items, 0 to 2 pass,
    // while -1 and 3 are refused.
    return itemIndex >= 0 && itemIndex < std::ssize(context.itemList.scene3dItems);
}

// The member pointer lets the three panel events share one lookup. Inactive objects are searched
// as well, so a hidden panel can still receive the press.
void PressOnHintPanel(const RecordContext& context, void (Hints::IHintViewPanel::*press)()) {
    if (auto* panel = context.scene.FindComponent<Hints::IHintViewPanel>(Engine::Inactive::Include))
        (panel->*press)();
}

}

void PlayRecordData::Describe(Engine::Type<PlayRecordData>& type) {
    type.Field("playRecord", &PlayRecordData::playRecord);
}

void BaseRecordEvent::Describe(Engine::Type<BaseRecordEvent>& type) {
    // The string is the name in the stored format, so renaming the member must leave the string as
    // it is. The same holds for the other fields described here.
    type.Field("time", &BaseRecordEvent::time);
}

template <RecordType Kind>
void TouchRecordEvent<Kind>::Describe(Engine::Type<TouchRecordEvent>& type) {
    // RecordEvent<Kind> is passed over as a base because it holds no fields of its own. The
    // keyword template is required since the type of the parameter depends on Kind.
    type.template Base<BaseRecordEvent>()
        .Field("Position", &TouchRecordEvent::Position)
        .Field("guid", &TouchRecordEvent::guid);
}

void TapTriggerTapRecordEvent::Play(RecordContext& context) {
    if (auto* trigger = FindTrigger<TapTrigger>(context, guid))
        trigger->OnTap(Position);
}

void ItemTriggerItemRecordEvent::Describe(Engine::Type<ItemTriggerItemRecordEvent>& type) {
    // Naming TouchRecordEvent as the base brings in its Position and guid, and through it the
    // time.
    type.Base<TouchRecordEvent>().Field("ItemIndex", &ItemTriggerItemRecordEvent::ItemIndex);
}

void ItemTriggerItemRecordEvent::Play(RecordContext& context) {
    auto* trigger = FindTrigger<ItemTrigger>(context, guid);
    // The index is tested against the item list but used on the inventory subset, so both must
    // number the items alike. The test has to come before GetItem, because the index comes from
    // the record and the level may hold fewer items.
    if (trigger && IsItem(context, ItemIndex))
        trigger->ActivateWithItem(&context.inventorySubset.GetItem(ItemIndex), Position);
}

void ItemTriggerTapRecordEvent::Play(RecordContext& context) {
    // Looks for the same trigger type as the item event, but goes through OnTap, so no item or
    // index check is involved.
    if (auto* trigger = FindTrigger<ItemTrigger>(context, guid))
        trigger->OnTap(Position);
}

void BackRecordEvent::Play(RecordContext& context) {
    context.backButtonService.GoBack();
}

void UIButtonRecordEvent::Describe(Engine::Type<UIButtonRecordEvent>& type) {
    type.Base<BaseRecordEvent>().Field("guid", &UIButtonRecordEvent::guid);
}

void UIButtonRecordEvent::Play(RecordContext& context) {
    if (auto* trigger = FindTrigger<UIButtonTrigger>(context, guid))
        trigger->Click();
}

void DialogSkipRecordEvent::Play(RecordContext& context) {
    context.dialogBehavior.SkipButtonPress();
}

void DialogNextRecordEvent::Play(RecordContext& context) {
    context.dialogBehavior.NextButtonPress();
}

void DialogCloseRecordEvent::Play(RecordContext& context) {
    context.dialogBehavior.CloseButtonPress();
}

void RotateViewRecordEvent::Describe(Engine::Type<RotateViewRecordEvent>& type) {
    type.Base<BaseRecordEvent>().Field("isLeft", &RotateViewRecordEvent::isLeft);
}

void RotateViewRecordEvent::Play(RecordContext& context) {
    if (isLeft)
        context.viewStateMachine.RotateLeft();
    else
        context.viewStateMachine.RotateRight();
}

void InventoryShow3dRecordEvent::Describe(Engine::Type<InventoryShow3dRecordEvent>& type) {
    type.Base<BaseRecordEvent>().Field("itemIndex", &InventoryShow3dRecordEvent::itemIndex);
}

void InventoryShow3dRecordEvent::Play(RecordContext& context) {
    if (IsItem(context, itemIndex))
        context.inventorySubset.Show3d(itemIndex);
}

void InventoryHide3dRecordEvent::Play(RecordContext& context) {
    context.inventorySubset.Hide3d();
}

void ItemRotationEndRecordEvent::Describe(Engine::Type<ItemRotationEndRecordEvent>& type) {
    type.Base<BaseRecordEvent>().Field("rotation", &ItemRotationEndRecordEvent::rotation);
}

void ItemRotationEndRecordEvent::Play(RecordContext& context) {
    // Only the final rotation is recorded, so the display is set to it in one step and the
    // movement that led there is not replayed.
    context.item3dDisplay.SetRotation(rotation);
}

void ShowHintRecordEvent::Play(RecordContext& context) {
    // Unlike the search for the hint panel, this one does not ask for inactive objects.
    if (auto* hints = context.scene.FindComponent<Hints::IHintViewController>())
        hints->ShowCurrentHint();
}

void HintShowButtonRecordEvent::Play(RecordContext& context) {
    PressOnHintPanel(context, &Hints::IHintViewPanel::ClickShowButton);
}

void HintSolveButtonRecordEvent::Play(RecordContext& context) {
    PressOnHintPanel(context, &Hints::IHintViewPanel::ClickSolveButton);
}

void HintCloseButtonRecordEvent::Play(RecordContext& context) {
    PressOnHintPanel(context, &Hints::IHintViewPanel::Close);
}

void LoadEvent::Play(RecordContext& /*context*/) {
    // Changes nothing in the level. The player still treats it as an event, waits for its time and
    // steps past it.
    Engine::Log::Info("Scene loaded at this point");
}

void RegisterRecordTypes(Engine::TypeRegistry& types) {
    // Only the concrete types are added, each under its own class name. A new event type needs a
    // line here too, and its name then becomes part of the format.
    types.Add<PlayRecordData>("PlayRecordData");
    types.Add<TapTriggerTapRecordEvent>("TapTriggerTapRecordEvent");
    types.Add<ItemTriggerItemRecordEvent>("ItemTriggerItemRecordEvent");
    types.Add<ItemTriggerTapRecordEvent>("ItemTriggerTapRecordEvent");
    types.Add<BackRecordEvent>("BackRecordEvent");
    types.Add<UIButtonRecordEvent>("UIButtonRecordEvent");
    types.Add<DialogSkipRecordEvent>("DialogSkipRecordEvent");
    types.Add<DialogNextRecordEvent>("DialogNextRecordEvent");
    types.Add<DialogCloseRecordEvent>("DialogCloseRecordEvent");
    types.Add<RotateViewRecordEvent>("RotateViewRecordEvent");
    types.Add<InventoryShow3dRecordEvent>("InventoryShow3dRecordEvent");
    types.Add<InventoryHide3dRecordEvent>("InventoryHide3dRecordEvent");
    types.Add<ItemRotationEndRecordEvent>("ItemRotationEndRecordEvent");
    types.Add<ShowHintRecordEvent>("ShowHintRecordEvent");
    types.Add<HintShowButtonRecordEvent>("HintShowButtonRecordEvent");
    types.Add<HintSolveButtonRecordEvent>("HintSolveButtonRecordEvent");
    types.Add<HintCloseButtonRecordEvent>("HintCloseButtonRecordEvent");
    types.Add<LoadEvent>("LoadEvent");
}

}
