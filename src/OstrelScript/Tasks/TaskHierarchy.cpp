/*
 * Turns the authored list of tasks into one flat list in display order and answers questions about
 * it. The tree is not stored: a task knows its parent by name, and ancestors, sub-tasks and the
 * displayed selection are worked out from those names on each call. The constructor inserts the
 * tasks one by one and then sets their indent levels.
 */
#include "OstrelScript/Tasks/TaskHierarchy.h"

#include "Engine/Core/Error.h"

#include <algorithm>

namespace OstrelScript::Tasks {

TaskHierarchy::TaskHierarchy(const std::vector<Engine::Handle<ITask>>& authored) {
    for (const auto& task : authored) {
        if (task)
            Insert(task);
    }
    // Waits until everything is inserted, since a parent may be authored after its sub-task.
    // Walking up from each task here is also what finds a loop.
    for (ITask* task : All())
        task->SetIndentLevel(static_cast<int>(AncestorsOf(*task).size()));
}

void TaskHierarchy::Insert(const Engine::Handle<ITask>& task) {
    const auto firstBelow = [this](const std::string& name) {
        // Dereferences unchecked, which holds because the constructor skips empty handles before
        // it calls `Insert`.
        return std::ranges::find(rootList, name, [](const auto& each) { return each->ParentName(); });
    };
    const std::string& parentName = task->ParentName();
    // Authored as A, A1 and A2 below A, then B, the list becomes A; A, A1; A, A2, A1; and B, A,
    // A2, A1.
    auto place = rootList.begin();
    if (parentName.empty()) {
        // A top-level task that comes after its sub-tasks goes in front of the first of them.
        if (const auto child = firstBelow(task->TaskName()); child != rootList.end())
            place = child;
    } else {
        auto leader = std::ranges::find(rootList, parentName, [](const auto& each) { return each->TaskName(); });
        if (leader == rootList.end())
            leader = firstBelow(parentName);
        if (leader != rootList.end())
            place = std::next(leader);
    }
    rootList.insert(place, task);
}

// The pointers are not owning; use them before a component can be destroyed.
std::vector<ITask*> TaskHierarchy::All() const {
    std::vector<ITask*> tasks;
    for (const auto& task : rootList) {
        if (task)
            tasks.push_back(task.Get());
    }
    return tasks;
}

ITask* TaskHierarchy::Find(std::string_view taskName) const {
    const auto found =
        std::ranges::find_if(rootList, [&](const auto& task) { return task && task->TaskName() == taskName; });
    return found != rootList.end() ? found->Get() : nullptr;
}

ITask* TaskHierarchy::ParentOf(const ITask& task) const {
    // Without this test, a task with an empty name would become the parent of the top-level ones.
    // A parent that is not found also gives null, so its sub-task counts as top-level.
    return task.ParentName().empty() ? nullptr : Find(task.ParentName());
}

std::vector<ITask*> TaskHierarchy::AncestorsOf(const ITask& task) const {
    std::vector<ITask*> ancestors;
    for (ITask* above = ParentOf(task); above; above = ParentOf(*above)) {
        // Without a loop there are at most as many ancestors as the list has tasks. Two tasks that
        // name each other as parent throw at the third step.
        if (ancestors.size() == rootList.size())
            throw Engine::Error("the parents of the task \"{}\" form a loop", task.TaskName());
        ancestors.push_back(above);
    }
    return ancestors;
}

std::vector<ITask*> TaskHierarchy::GetChildren(std::string_view parentName) const {
    const ITask* parent = Find(parentName);
    std::vector<ITask*> tasks = All();
    // For an unknown name `parent` is null, which is in no chain of ancestors, so the result is
    // empty.
    std::erase_if(tasks, [&](const ITask* task) { return std::ranges::count(AncestorsOf(*task), parent) == 0; });
    return tasks;
}

std::vector<ITask*> TaskHierarchy::Displayed() const {
    const auto hidesChildren = [](const ITask* task) { return !task->IsVisible() || task->IsComplete(); };
    std::vector<ITask*> tasks = All();
    std::erase_if(tasks, [&](const ITask* task) {
        // A task's own completion is not tested: a completed parent stays while its sub-tasks go.
        return !task->IsVisible() || std::ranges::any_of(AncestorsOf(*task), hidesChildren);
    });
    return tasks;
}

void TaskListGenerator::Generate(std::vector<std::string>& names, const TaskHierarchy& hierarchy) {
    // Appends; names already in the vector stay.
    for (const ITask* task : hierarchy.All())
        names.push_back(task->TaskName());
}

std::string TaskListGenerator::PathOf(const ITask& task, const TaskHierarchy& hierarchy) {
    const ITask* parent = hierarchy.ParentOf(task);
    // Ends at the task that has no parent, as in "house/attic/find key".
    return parent ? PathOf(*parent, hierarchy) + '/' + task.TaskName() : task.TaskName();
}

}
