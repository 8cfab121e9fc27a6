#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Core/Error.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/Tasks/TaskHierarchy.h"

#include <map>

namespace OstrelScript::Tasks {

struct TaskDoesNotExistException final : Engine::Error {
    explicit TaskDoesNotExistException(std::string_view taskName) : Error("there is no task \"{}\"", taskName) {}
};

struct TaskCanNotSetCompleteException final : Engine::Error {
    explicit TaskCanNotSetCompleteException(std::string_view taskName)
        : Error("the task \"{}\" cannot be completed", taskName) {}
};

struct TaskState {
    bool isVisible = false;
    bool isComplete = false;
    int count = 0;

    static void Describe(Engine::Type<TaskState>& type);
};

struct TaskListData {
    /// By task name, so that a level can gain and lose tasks between versions.
    std::map<std::string, TaskState> tasks;

    static void Describe(Engine::Type<TaskListData>& type);
};

/// The tasks of a level, by name. All but `SetVisible` throw `TaskDoesNotExistException` for an unknown one.
class TaskRepository final : public Engine::Object, public Engine::IDisposable, public LevelSave::ILevelSave {
public:
    TaskRepository(const std::vector<Engine::Handle<ITask>>& taskList, SceneGuid::IGuidRepository& guids);
    void Dispose() override { scriptTasks.clear(); }

    /// Showing a task also shows those above it.
    void SetVisible(const std::string& taskName, bool isVisible);
    /// Leaves a task without a counter alone.
    void IncCounter(const std::string& taskName);
    /// Also completes the parent once everything below that is complete.
    void SetComplete(const std::string& taskName);
    bool IsVisible(const std::string& taskName) const { return Require(taskName).IsVisible(); }
    bool IsComplete(const std::string& taskName) const { return Require(taskName).IsComplete(); }

    /// The tasks to display.
    std::vector<ITask*> MainEnumerator() const { return taskHierarchy.Displayed(); }
    std::vector<ITask*> GetEnumerator() const { return taskHierarchy.All(); }
    std::vector<ITask*> GetChildren(const std::string& parentName) const {
        return taskHierarchy.GetChildren(parentName);
    }
    void LogMainList() const;

    void MarkUpdated() { WasUpdated.Raise(wasUpdated = true); }
    void ClearUpdated() { WasUpdated.Raise(wasUpdated = false); }

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    /// Raises no event.
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

    /// With the task's name, also when it was complete already.
    Engine::Event<const std::string&> TaskComplete;
    /// Whether the list has changed since the player last saw it.
    Engine::Event<bool> WasUpdated;

private:
    ITask& Require(const std::string& taskName) const;
    void TryCompleteParent(const ITask& task);

    TaskHierarchy taskHierarchy;
    bool wasUpdated = false;
    Engine::Subscriptions scriptTasks;
};

}
