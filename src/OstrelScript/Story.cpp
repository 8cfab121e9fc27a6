/*
 * Makes the story part of a level known to the engine. One function registers its types by name,
 * so that they can be looked up as data, and the other two bind its services and tasks into a
 * container. The bindings rest on objects the caller passes in: the text settings supply the
 * dialog templates, and the task component supplies the task list and perhaps a panel.
 */
#include "OstrelScript/Story.h"

#include "Engine/Assets/Template.h"
#include "Engine/Container/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/Instructions/FlowControl/Types.h"
#include "OstrelScript/Instructions/Inventory/Types.h"
#include "OstrelScript/Instructions/Tasks/Types.h"
#include "OstrelScript/Instructions/Text/Types.h"
#include "OstrelScript/SceneGuid/IGuidRepository.h"
#include "OstrelScript/Tasks/TaskListView.h"
#include "OstrelScript/Tasks/TaskRepository.h"
#include "OstrelScript/Text/FloatingChoice.h"
#include "OstrelScript/Text/FloatingServices.h"
#include "OstrelScript/Text/FloatingText.h"
#include "OstrelScript/Text/LocalizedTextFont.h"
#include "OstrelScript/Text/TextSettings.h"
#include "OstrelScript/UI/MonologBehavior.h"
#include "OstrelScript/ZScript/ZScriptTaskBehaviour.h"

namespace OstrelScript {

void RegisterStoryTypes(Engine::TypeRegistry& types) {
    // The names carry no namespace: `Tasks::ManualTask` is registered as plain "ManualTask". They
    // are strings of their own, so renaming a class does not change them.
    types.Add<Text::TextSettings>("TextSettings");
    types.Add<Text::FloatingText>("FloatingText");
    types.Add<Text::FloatingTextAnimated>("FloatingTextAnimated");
    types.Add<Text::FloatingChoiceAnimated>("FloatingChoiceAnimated");
    types.Add<Text::FloatingButton>("FloatingButton");
    types.Add<Text::KeepOnScreen>("KeepOnScreen");
    types.Add<Text::LocalizeTextFontEventComponent>("LocalizeTextFontEventComponent");

    types.Add<UI::DialogBehavior>("DialogBehavior");
    types.Add<UI::DialogBehaviorData>("DialogBehaviorData");
    types.Add<UI::MonologBehavior>("MonologBehavior");
    types.Add<UI::PanelSizerBehaviour>("PanelSizerBehaviour");
    types.Add<UI::TextTyperBehavior>("TextTyperBehavior");

    types.Add<Tasks::ManualTask>("ManualTask");
    types.Add<Tasks::CounterTask>("CounterTask");
    types.Add<ZScript::ZScriptTaskBehaviour>("ZScriptTaskBehaviour");
    types.Add<Tasks::RegisterTaskBehaviour>("RegisterTaskBehaviour");
    types.Add<Tasks::TaskListData>("TaskListData");
    types.Add<Tasks::TaskListUIBehaviour>("TaskListUIBehaviour");
    types.Add<Tasks::TaskItemBehaviour>("TaskItemBehaviour");
    types.Add<Tasks::TaskUpdateIndicator>("TaskUpdateIndicator");
    types.Add<Tasks::TaskPanelBehaviour>("TaskPanelBehaviour");
    types.Add<Tasks::TextTaskListUIBehaviour>("TextTaskListUIBehaviour");
    // `ITask` is abstract and cannot be created itself, so a concrete kind is named as its
    // default.
    types.SetDefault<Tasks::ITask, Tasks::ManualTask>();

    // These groups register their own types; a new instruction goes into the function of its
    // group.
    Instructions::FlowControl::RegisterItemWaitTypes(types);
    Instructions::Inventory::RegisterInventoryTypes(types);
    Instructions::Tasks::RegisterTaskTypes(types);
    Instructions::Text::RegisterTextTypes(types);
}

void BindTextServices(Engine::Container& container, Text::TextSettings& settings) {
    container.BindInstance(settings);
    // Bound along with its interface, so that clients can ask for `IFloatingText` without knowing
    // the class. The choice service below follows the same pattern.
    container.Bind<Text::FloatingTextService, IFloatingText>().Eager();
    container.Bind<Text::FloatingChoiceService, IFloatingChoice>().Eager();
    // Not marked eager, unlike the services and dialogs around it.
    container.Bind<UI::DialogBackButton>();
    // The dialog comes first, also for the back button.
    container.BindTemplate<UI::DialogBehavior>(settings.dialogTextTemplate).Eager();
    container.BindTemplate<UI::MonologBehavior>(settings.monologTextTemplate).Eager();
}

void BindTasks(Engine::Container& container, Tasks::RegisterTaskBehaviour& tasks) {
    // Bound as the vector of handles itself, which is the type that the constructor of
    // `TaskHierarchy` takes.
    container.BindInstance(tasks.taskList);
    // Eager, so that it is there to be restored from a save.
    container.Bind<Tasks::TaskRepository>().Eager();
    // The panel is optional: with none below the tasks' object, nothing is bound for it. Inactive
    // objects are searched too, so that a panel which starts switched off is still found.
    if (auto* panel = tasks.Owner().GetComponentInChildren<Tasks::TaskPanelBehaviour>(Engine::Inactive::Include))
        container.BindInstance(*panel);
}

}
