/*
 * Turns events of services, rooms and displays into trigger firings. A trigger subscribes through
 * `FireOn` with a test of the event's arguments, and a raise that passes the test activates it
 * without an item. Most can subscribe in `Construct`, but the room trigger waits for `Init` and
 * the item display trigger for `OnCreate`.
 */
#include "OstrelScript/Triggers/EventTriggers.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Services/IBackButtonService.h"
#include "OstrelScript/Tasks/TaskRepository.h"
#include "OstrelScript/UI/DialogBehavior.h"
#include "OstrelScript/Values/Text.h"

namespace OstrelScript::Triggers {

void CloseupExitTrigger::Describe(Engine::Type<CloseupExitTrigger>& type) {
    type.Field("useFromLevel", &CloseupExitTrigger::useFromLevel)
        .Field("triggerOnExitStart", &CloseupExitTrigger::triggerOnExitStart)
        .Field("exitToLevel", &CloseupExitTrigger::exitToLevel);
}

void EventTrigger::OnDestroy() {
    // The callback captures this trigger, so it is cut off before the base is torn down.
    subscription.Reset();
    MonoTrigger::OnDestroy();
}

void CustomBackButtonTrigger::Construct(Services::CustomBackButton& backButton) {
    FireOn(backButton.OnCustomButtonClick, [] { return true; });
}

void DialogTrigger::Describe(Engine::Type<DialogTrigger>& type) {
    type.Field("TriggerOnNext", &DialogTrigger::TriggerOnNext).Field("TriggerOnExit", &DialogTrigger::TriggerOnExit);
}

void DialogTrigger::Construct(UI::DialogBehavior& dialogBehavior) {
    // A page turn and the close arrive as the same event. With `TriggerOnNext` off and
    // `TriggerOnExit` on, only the last page fires.
    FireOn(dialogBehavior.OnNextDialog, [this](bool isLastPage) { return isLastPage ? TriggerOnExit : TriggerOnNext; });
}

void RoomTrigger::Describe(Engine::Type<RoomTrigger>& type) {
    type.Field("room", &RoomTrigger::room)
        .Field("triggerOnEnable", &RoomTrigger::triggerOnEnable)
        .Field("usedTrigger", &RoomTrigger::usedTrigger);
}

void RoomTrigger::Init() {
    FireOn(room->OnRoomSetActive, [this](bool isActive) {
        Engine::Log::Info("OnRoomActiveTrigger: {}", ToText(isActive));
        // With `triggerOnEnable` false, the room going inactive gives false == false and fires.
        return isActive == triggerOnEnable;
    });
}

void TaskCompleteTrigger::Describe(Engine::Type<TaskCompleteTrigger>& type) {
    type.Field("task", &TaskCompleteTrigger::task);
}

void TaskCompleteTrigger::Construct(Tasks::TaskRepository& taskRepository) {
    FireOn(taskRepository.TaskComplete, [this](const std::string& completed) {
        Engine::Log::Info("Completed Task: {} waiting {}", completed, task);
        return completed == task;
    });
}

void Item3dZoomOutTrigger::Describe(Engine::Type<Item3dZoomOutTrigger>& type) {
    type.Field("item3dDisplay", &Item3dZoomOutTrigger::item3dDisplay);
}

void Item3dZoomOutTrigger::Construct(Inventory::Item3dDisplay* levelDisplay) {
    // This has to be settled before `OnCreate`, which subscribes to whichever display is set by
    // then.
    if (!item3dDisplay)
        item3dDisplay = levelDisplay;
}

void Item3dZoomOutTrigger::OnCreate() {
    FireOn(item3dDisplay->OnZoomOutStart, [] { return true; });
}

}
