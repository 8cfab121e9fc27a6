/*
 * Lets a script show, hide, complete or count up a task by its name. The definitions have no
 * instruction classes of their own: each gives an Apply that takes the TaskRepository, and the
 * Applied template is what connects it to the script.
 */
#include "OstrelScript/Instructions/Tasks/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Applied.h"
#include "OstrelScript/Tasks/TaskRepository.h"

namespace OstrelScript::Instructions::Tasks {

namespace {

using OstrelScript::Tasks::TaskRepository;

// Gives each task instruction its name field and reflection; a derived struct adds only Apply and
// its text.
template <class Self>
struct TaskDefinition : Definition<Self, Applied<Self, TaskRepository>> {
    // The key handed to the repository, unchanged and unchecked here.
    std::string taskName;

    static void Describe(Engine::Type<Self>& type) { type.Field("taskName", &TaskDefinition::taskName); }
};

// Shares SetVisible with TaskHide; only the flag differs.
struct TaskShow final : TaskDefinition<TaskShow> {
    void Apply(TaskRepository& tasks) const { tasks.SetVisible(taskName, true); }
    std::string Description() const override { return "TASK Show \t<" + taskName + ">"; }
};

struct TaskHide final : TaskDefinition<TaskHide> {
    void Apply(TaskRepository& tasks) const { tasks.SetVisible(taskName, false); }
    std::string Description() const override { return "TASK Hide \t<" + taskName + ">"; }
};

struct TaskComplete final : TaskDefinition<TaskComplete> {
    void Apply(TaskRepository& tasks) const { tasks.SetComplete(taskName); }
    std::string Description() const override { return "TASK Complete \t<" + taskName + ">"; }
};

struct TaskIncCounter final : TaskDefinition<TaskIncCounter> {
    void Apply(TaskRepository& tasks) const { tasks.IncCounter(taskName); }
    std::string Description() const override { return "TASK INC \t<" + taskName + ">"; }
};

}

// A definition missing from this list stays unknown to the registry.
void RegisterTaskTypes(Engine::TypeRegistry& types) {
    types.Add<TaskShow>("TaskShow");
    types.Add<TaskHide>("TaskHide");
    types.Add<TaskComplete>("TaskComplete");
    types.Add<TaskIncCounter>("TaskIncCounter");
}

}
