/*
 * Shows the task list, as pooled lines or as one block of coloured text. An update of the pooled
 * view returns the old lines, takes a fitting line for each task that the repository lists, fills
 * it and puts it in its place. The pools share one list of lines in use, which is how the view
 * gets them back. Lines also listen for a change of language and rewrite themselves.
 */
#include "OstrelScript/Tasks/TaskListView.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/Toggle.h"
#include "OstrelScript/Tasks/TaskRepository.h"

namespace OstrelScript::Tasks {

void TaskItemBehaviour::Describe(Engine::Type<TaskItemBehaviour>& type) {
    type.Field("taskText", &TaskItemBehaviour::taskText);
}

void TaskItemBehaviour::Construct(Engine::Localization& texts) {
    localization = &texts;
    localeChanged = texts.OnLocaleChanged.Subscribe([this] {
        // A hidden line is skipped, since `ShowTask` writes its text before it is seen again.
        if (Owner().IsActiveSelf())
            taskText->SetText(MakeText(shown.Get()));
    });
}

void TaskItemBehaviour::ShowTask(const ITask& task, int siblingIndex) {
    Owner().SetActive(true);
    shown = task;
    taskText->SetText(MakeText(&task));
    // Lines from different pools share a parent and are reused in any order, so each is moved to
    // its place in the list.
    Owner().SetSiblingIndex(siblingIndex);
}

void TaskItemBehaviour::ReturnToPool() {
    if (Pool)
        Pool->Release(*this);
}

std::string TaskItemBehaviour::MakeText(const ITask* task) const {
    // Reached from the language callback when the shown task is gone.
    if (!task)
        return "NO_TASK";
    std::string text = task->Term().IsEmpty() ? task->TaskName() : localization->Get(task->Term());
    // At 1 of 3 the text ends in " [1/3]"; a completed counter shows its text alone.
    if (const auto* counter = dynamic_cast<const CounterTask*>(task); counter && !counter->IsComplete())
        text += fmt::format(" [{}/{}]", counter->count, counter->maxCount);
    return text;
}

TaskItemBehaviour& TaskPool::Get() {
    // A new line goes onto the spare list first, so that new and reused lines are handed out by
    // the same steps below.
    if (spare.empty()) {
        auto& made = parent.GetScene().Instantiate(source, &parent).RequireComponent<TaskItemBehaviour>();
        // Lets the line find its way back in `ReturnToPool`, which does nothing without a pool.
        made.Pool = this;
        spare.emplace_back(made);
    }
    shown.push_back(spare.back());
    spare.pop_back();
    return *shown.back();
}

void TaskPool::Release(TaskItemBehaviour& line) {
    // A line listed twice as spare would later be handed out for two tasks at once.
    if (std::ranges::count(spare, &line, &Lines::value_type::Get) > 0)
        throw Engine::Error("{}: released twice", line.DebugName());
    line.Hide();
    spare.emplace_back(line);
}

void TaskListUIBehaviour::Describe(Engine::Type<TaskListUIBehaviour>& type) {
    type.Field("taskItemTemplate", &TaskListUIBehaviour::taskItemTemplate)
        .Field("taskItemCompleteTemplate", &TaskListUIBehaviour::taskItemCompleteTemplate)
        .Field("subTaskItemTemplate", &TaskListUIBehaviour::subTaskItemTemplate)
        .Field("subTaskItemCompleteTemplate", &TaskListUIBehaviour::subTaskItemCompleteTemplate);
}

void TaskListUIBehaviour::Construct(TaskRepository& repository) {
    taskRepository = &repository;
    // The four pools get the same `tasks` list, so `ReleaseAll` need not know which pool a line
    // came from. The templates must be set by now, as they are dereferenced here.
    PoolTask.emplace(*taskItemTemplate, Owner(), tasks);
    PoolTaskComplete.emplace(*taskItemCompleteTemplate, Owner(), tasks);
    PoolSubTask.emplace(*subTaskItemTemplate, Owner(), tasks);
    PoolSubTaskComplete.emplace(*subTaskItemCompleteTemplate, Owner(), tasks);
}

void TaskListUIBehaviour::UpdateView() {
    Engine::Log::Info("Updating TaskList");
    // Comes before any line is fetched, so that the old lines can be used again.
    ReleaseAll();
    taskRepository->ClearUpdated();
    for (int siblingIndex = 0; const ITask* task : taskRepository->MainEnumerator()) {
        GetItem(*task).ShowTask(*task, siblingIndex++);
        Engine::Log::Info("{}", ToString(*task));
    }
}

TaskItemBehaviour& TaskListUIBehaviour::GetItem(const ITask& task) {
    // Sub-tasks of any depth share one pair of templates: levels 1 and 3 look alike here.
    if (task.IndentLevel() == 0)
        return (task.IsComplete() ? PoolTaskComplete : PoolTask).value().Get();
    return (task.IsComplete() ? PoolSubTaskComplete : PoolSubTask).value().Get();
}

void TaskListUIBehaviour::ReleaseAll() {
    // Empties the list as it takes the lines out, because `Release` adds them to the spare ones
    // without removing them here.
    for (const auto& line : std::exchange(tasks, {}))
        line->ReturnToPool();
}

void TaskPanelBehaviour::Describe(Engine::Type<TaskPanelBehaviour>& type) {
    type.Field("toggle", &TaskPanelBehaviour::toggle);
}

void TaskPanelBehaviour::PutAway() {
    toggle->SetIsOn(false);
}

void TaskUpdateIndicator::Construct(TaskRepository& taskRepository) {
    // The callback captures this component, so the subscription must not outlast it.
    updated = taskRepository.WasUpdated.Subscribe([this](bool wasUpdated) { ShowIndicator(wasUpdated); });
}

void TextTaskListUIBehaviour::Describe(Engine::Type<TextTaskListUIBehaviour>& type) {
    type.Field("showInvisible", &TextTaskListUIBehaviour::showInvisible)
        .Field("showCompleted", &TextTaskListUIBehaviour::showCompleted)
        .Field("Text", &TextTaskListUIBehaviour::Text);
}

void TextTaskListUIBehaviour::UpdateTaskText() {
    std::string lines;
    for (const ITask* task : taskRepository->GetEnumerator()) {
        // The two filters are independent: a task that is both hidden and complete needs both
        // flags to be shown.
        if ((!task->IsVisible() && !showInvisible) || (task->IsComplete() && !showCompleted))
            continue;
        const char* stateColor = task->IsComplete() ? "30DF30" : "DF3030";
        // The empty string padded to twice the level makes the indent. A visible open task at
        // level 1 gives two spaces, then "[-]" and its name in red; a complete one has "[+]" in
        // green, and a hidden one is dark grey in either state.
        lines +=
            fmt::format("{:{}}<color=#{}>[{}] {}</color>\n", "", 2 * task->IndentLevel(),
                        task->IsVisible() ? stateColor : "303030", task->IsComplete() ? '+' : '-', task->TaskName());
    }
    Text->SetText(lines);
}

}
