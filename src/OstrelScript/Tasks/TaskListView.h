#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {
class Localization;
class Template;
class Text;
class Toggle;
}

namespace OstrelScript::Tasks {

class ITask;
class TaskPool;
class TaskRepository;

/// One line of the task panel. It follows the locale while it shows.
class TaskItemBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<TaskItemBehaviour>& type);
    void Construct(Engine::Localization& texts);

    void ShowTask(const ITask& task, int siblingIndex);
    void Hide() { Owner().SetActive(false); }
    void ReturnToPool();
    /// What a line says for the task in the current locale; "NO_TASK" for none.
    std::string MakeText(const ITask* task) const;

private:
    friend class TaskPool;

    Engine::Handle<Engine::Text> taskText;
    TaskPool* Pool = nullptr;
    Engine::Localization* localization = nullptr;
    Engine::Handle<const ITask> shown;
    Engine::Subscription localeChanged;
};

/// Makes and reuses the lines of one template.
class TaskPool {
public:
    using Lines = std::vector<Engine::Handle<TaskItemBehaviour>>;

    /// Every line taken is added to `shown`.
    TaskPool(const Engine::Template& source, Engine::SceneObject& parent, Lines& shown)
        : source(source), parent(parent), shown(shown) {}
    TaskPool(const TaskPool&) = delete;

    TaskItemBehaviour& Get();
    /// Throws when the line is in the pool already.
    void Release(TaskItemBehaviour& line);

private:
    const Engine::Template& source;
    Engine::SceneObject& parent;
    Lines& shown;
    Lines spare;
};

/// Lists the displayed tasks below its own object, as they are when it is enabled.
class TaskListUIBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<TaskListUIBehaviour>& type);
    void Construct(TaskRepository& repository);

    void UpdateView();
    TaskItemBehaviour& GetItem(const ITask& task);
    void ReleaseAll();

private:
    void OnEnable() override { UpdateView(); }

    Engine::Handle<Engine::Template> taskItemTemplate;
    Engine::Handle<Engine::Template> taskItemCompleteTemplate;
    Engine::Handle<Engine::Template> subTaskItemTemplate;
    Engine::Handle<Engine::Template> subTaskItemCompleteTemplate;

    TaskRepository* taskRepository = nullptr;
    TaskPool::Lines tasks;
    std::optional<TaskPool> PoolTask;
    std::optional<TaskPool> PoolTaskComplete;
    std::optional<TaskPool> PoolSubTask;
    std::optional<TaskPool> PoolSubTaskComplete;
};

/// The task list's panel: its button opens the list, which stays open until a tap closes it.
class TaskPanelBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<TaskPanelBehaviour>& type);

    /// Closes the list as a tap on it would.
    void PutAway();

private:
    /// On while the list shows.
    Engine::Handle<Engine::Toggle> toggle;
};

/// Shows its object while the list holds news.
class TaskUpdateIndicator final : public Engine::Component {
public:
    void Construct(TaskRepository& taskRepository);

    void ShowIndicator(bool show) { Owner().SetActive(show); }

private:
    void OnDestroy() override { updated.Reset(); }

    Engine::Subscription updated;
};

/// The list as one coloured text, for debugging.
class TextTaskListUIBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<TextTaskListUIBehaviour>& type);
    void Construct(TaskRepository& repository) { taskRepository = &repository; }

    void UpdateTaskText();

private:
    void OnEnable() override { UpdateTaskText(); }

    bool showInvisible = false;
    bool showCompleted = false;
    Engine::Handle<Engine::Text> Text;
    TaskRepository* taskRepository = nullptr;
};

}
