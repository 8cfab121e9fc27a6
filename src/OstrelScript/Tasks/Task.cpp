/*
 * Names the stored fields of tasks for reflection, builds their short text form and steps the
 * counter of a counting task.
 */
#include "OstrelScript/Tasks/Task.h"

#include "Engine/Reflection/Type.h"

#include <limits>

namespace OstrelScript::Tasks {

void StoredTask::Describe(Engine::Type<StoredTask>& type) {
    type.Field("taskName", &StoredTask::taskName)
        .Field("parentName", &StoredTask::parentName)
        .Field("term", &StoredTask::term)
        .Field("isVisible", &StoredTask::isVisible)
        .Field("isComplete", &StoredTask::isComplete)
        .Field("indentLevel", &StoredTask::indentLevel);
}

std::string ToString(const ITask& task) {
    return "Task:" + (task.ParentName().empty() ? "" : task.ParentName() + "/") + task.TaskName();
}

void CounterTask::Describe(Engine::Type<CounterTask>& type) {
    type.Base<StoredTask>().Field("maxCount", &CounterTask::maxCount).Field("count", &CounterTask::count);
}

bool CounterTask::IncreaseCount() {
    // From 0 with `maxCount` 3, the third step gives true and the fourth gives false again. The
    // limit is tested first, because going past the largest int would be undefined.
    return count < std::numeric_limits<int>::max() && ++count == maxCount;
}

void RegisterTaskBehaviour::Describe(Engine::Type<RegisterTaskBehaviour>& type) {
    type.Field("taskList", &RegisterTaskBehaviour::taskList);
}

}
