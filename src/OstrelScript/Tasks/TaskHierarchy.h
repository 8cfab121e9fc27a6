#pragma once

#include "OstrelScript/Tasks/Task.h"

namespace OstrelScript::Tasks {

/// A level's tasks in display order, each with its indent level: sub-tasks follow their parent, and of siblings the
/// one authored last comes first. Tasks whose component is gone drop out.
class TaskHierarchy {
public:
    /// Throws when a task is its own ancestor.
    explicit TaskHierarchy(const std::vector<Engine::Handle<ITask>>& authored);

    std::vector<ITask*> All() const;
    /// The first of that name, or null.
    ITask* Find(std::string_view taskName) const;
    ITask* ParentOf(const ITask& task) const;
    /// Everything below the task, at any depth.
    std::vector<ITask*> GetChildren(std::string_view parentName) const;
    /// The visible tasks above which all are visible and open.
    std::vector<ITask*> Displayed() const;

private:
    void Insert(const Engine::Handle<ITask>& task);
    /// The nearest first.
    std::vector<ITask*> AncestorsOf(const ITask& task) const;

    std::vector<Engine::Handle<ITask>> rootList;
};

/// Task names for authoring tools to pick from.
namespace TaskListGenerator {

void Generate(std::vector<std::string>& names, const TaskHierarchy& hierarchy);
/// The names from the top-level task down, joined by '/'.
std::string PathOf(const ITask& task, const TaskHierarchy& hierarchy);

}

}
