/*
 * Changes a level's tasks by name, announces the changes through events, and copies their state
 * into and out of level data. Completion climbs the hierarchy: `SetComplete` and
 * `TryCompleteParent` call each other until a parent is missing, complete already or still has an
 * open child. Scripted tasks enter the same path through the subscriptions made in the
 * constructor. Loading writes the fields directly and so bypasses all of that.
 */
#include "OstrelScript/Tasks/TaskRepository.h"

#include "Engine/Core/Log.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/ZScript/ZScriptTaskBehaviour.h"

namespace OstrelScript::Tasks {

using ZScript::ZScriptTaskBehaviour;

namespace {

constexpr const char* SaveKey = "TaskRepository";

}

void TaskState::Describe(Engine::Type<TaskState>& type) {
    type.Field("isVisible", &TaskState::isVisible)
        .Field("isComplete", &TaskState::isComplete)
        .Field("count", &TaskState::count);
}

void TaskListData::Describe(Engine::Type<TaskListData>& type) {
    type.Field("tasks", &TaskListData::tasks);
}

TaskRepository::TaskRepository(const std::vector<Engine::Handle<ITask>>& taskList, SceneGuid::IGuidRepository& guids)
    : taskHierarchy(taskList) {
    guids.Add(Engine::Guid::Parse("d3f0b6a4-7c1e-4b58-9a26-5e8c41f7b903"), *this);
    // A scripted task announces its own completion. The handlers capture `this`, so their
    // subscriptions are kept in `scriptTasks`, which `Dispose` clears.
    for (ITask* task : taskHierarchy.All()) {
        if (auto* scripted = dynamic_cast<ZScriptTaskBehaviour*>(task))
            scriptTasks.push_back(
                scripted->OnComplete.Subscribe([this](const std::string& name) { SetComplete(name); }));
    }
}

void TaskRepository::SetVisible(const std::string& taskName, bool isVisible) {
    Engine::Log::Info("Setting Task Visibility {}", taskName);
    ITask* task = taskHierarchy.Find(taskName);
    if (!task)
        return;
    task->SetIsVisible(isVisible);
    MarkUpdated();
    // Only showing climbs; hiding a task leaves its parents as they are. Each level raises
    // `WasUpdated`, so showing a task with one parent raises it twice.
    if (isVisible && !task->ParentName().empty())
        SetVisible(task->ParentName(), true);
}

void TaskRepository::IncCounter(const std::string& taskName) {
    // An unknown name throws in `Require` before the cast; a task of another kind makes the cast
    // null and ends here.
    if (auto* counter = dynamic_cast<CounterTask*>(&Require(taskName)); counter && counter->IncreaseCount())
        SetComplete(taskName);
}

void TaskRepository::SetComplete(const std::string& taskName) {
    ITask& task = Require(taskName);
    // Only a manual task has its flag set here. A scripted one passes through for the events and
    // the parent check, and any other kind throws before an event is raised.
    if (auto* manual = dynamic_cast<ManualTask*>(&task))
        manual->isComplete = true;
    else if (!dynamic_cast<ZScriptTaskBehaviour*>(&task))
        throw TaskCanNotSetCompleteException(taskName);
    // The child is announced before the parent that it completes, while `MarkUpdated` runs for the
    // parent first.
    TaskComplete.Raise(taskName);
    TryCompleteParent(task);
    MarkUpdated();
}

void TaskRepository::TryCompleteParent(const ITask& task) {
    const ITask* parent = taskHierarchy.ParentOf(task);
    // With three children of which two are complete, completing the third completes the parent. A
    // parent that is complete already is not announced again.
    if (parent && !parent->IsComplete() && std::ranges::all_of(GetChildren(parent->TaskName()), &ITask::IsComplete))
        SetComplete(parent->TaskName());
}

ITask& TaskRepository::Require(const std::string& taskName) const {
    ITask* task = taskHierarchy.Find(taskName);
    if (!task)
        throw TaskDoesNotExistException(taskName);
    return *task;
}

void TaskRepository::LogMainList() const {
    for (const ITask* task : MainEnumerator()) {
        // The empty string is padded to twice the indent level, so a task at level 2 starts after
        // four spaces.
        Engine::Log::Info("{:{}}[{}] {}/{}", "", 2 * task->IndentLevel(), task->IsComplete() ? '+' : '-',
                          task->ParentName(), task->TaskName());
    }
}

void TaskRepository::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    TaskListData data;
    for (const ITask* task : taskHierarchy.All()) {
        const auto* counter = dynamic_cast<const CounterTask*>(task);
        // Tasks without a counter store a count of 0. If a name occurs twice, the first task's
        // state is kept.
        data.tasks.try_emplace(task->TaskName(), task->IsVisible(), task->IsComplete(), counter ? counter->count : 0);
    }
    levelData.SetByType(SaveKey, std::move(data));
}

void TaskRepository::LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    const auto* saved = levelData.FindByType<TaskListData>(SaveKey);
    if (!saved)
        return;
    for (const auto& [name, state] : saved->tasks) {
        // A saved name that no longer exists, or whose task is not a `StoredTask`, gives null here
        // and is skipped. Tasks that the save does not mention keep their present state.
        auto* task = dynamic_cast<StoredTask*>(taskHierarchy.Find(name));
        if (!task)
            continue;
        task->isVisible = state.isVisible;
        task->isComplete = state.isComplete;
        if (auto* counter = dynamic_cast<CounterTask*>(task))
            counter->count = state.count;
    }
}

}
