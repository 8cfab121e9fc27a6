#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"

namespace OstrelScript::Tasks {

/// One objective of a level's task list.
class ITask {
public:
    virtual ~ITask() = default;

    virtual const std::string& TaskName() const = 0;
    /// Empty for a top-level task.
    virtual const std::string& ParentName() const = 0;
    virtual const Engine::LocalizedString& Term() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool value) = 0;
    virtual bool IsComplete() const = 0;
    /// The number of tasks above it; the hierarchy sets it.
    virtual int IndentLevel() const = 0;
    virtual void SetIndentLevel(int level) = 0;
};

/// The fields that every kind of task stores. The authored flags are its start state.
class StoredTask : public ITask {
public:
    static void Describe(Engine::Type<StoredTask>& type);

    const std::string& TaskName() const final { return taskName; }
    const std::string& ParentName() const final { return parentName; }
    const Engine::LocalizedString& Term() const final { return term; }
    bool IsVisible() const final { return isVisible; }
    void SetIsVisible(bool value) final { isVisible = value; }
    bool IsComplete() const final { return isComplete; }
    int IndentLevel() const final { return indentLevel; }
    void SetIndentLevel(int level) final { indentLevel = level; }

    std::string taskName;
    std::string parentName;
    Engine::LocalizedString term;
    bool isVisible = false;
    bool isComplete = false;
    int indentLevel = 0;
};

/// "Task:name" or "Task:parent/name".
std::string ToString(const ITask& task);

/// Completed by a script, or by the last of its sub-tasks.
class ManualTask : public Engine::Object, public StoredTask {
public:
    std::string DebugName() const override { return ToString(*this); }
};

class CounterTask final : public ManualTask {
public:
    static void Describe(Engine::Type<CounterTask>& type);

    /// The count and `maxCount`.
    std::pair<int, int> GetCount() const { return {count, maxCount}; }
    /// True for the one step that reaches `maxCount`.
    bool IncreaseCount();

    int maxCount = 0;
    int count = 0;
};

/// Holds the level's tasks for the installer.
class RegisterTaskBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<RegisterTaskBehaviour>& type);

    std::vector<Engine::Handle<ITask>> taskList;
};

}
