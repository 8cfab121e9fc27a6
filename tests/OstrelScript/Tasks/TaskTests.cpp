/*
 * Runs levels built from JSON to check a tree of named tasks: the order it is listed in, which
 * tasks show, how completion climbs to parents, and how saves, scripts and widgets work with it.
 * Load builds the level, binds its tasks into the container and then listens to TaskComplete, so
 * the completed field holds the names in the order they finished. Tests that need a hierarchy load
 * the same Family and read it back as one line of text through Outline.
 */
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Story.h"
#include "OstrelScript/Tasks/TaskListView.h"
#include "OstrelScript/Tasks/TaskRepository.h"
#include "OstrelScript/ZScript/ZScriptObject.h"
#include "support/LevelWorld.h"

namespace OstrelScript::Tasks {
namespace {

using testing::ElementsAre;

class TaskTest : public testing::Test {
protected:
    // The task list is pasted inside the array of the List object, while objects goes behind that
    // object in the level's own array, so a non-empty value must begin with a comma. The doubled
    // braces are for fmt alone; the pasted arguments are not parsed again and keep single ones.
    TaskRepository& Load(std::string_view taskList, std::string_view objects = "") {
        world.LoadLevel(
            fmt::format(
                R"([{{ "name": "List", "components": [{{ "$type": "RegisterTaskBehaviour", "taskList": [{}] }}] }} {}])",
                taskList, objects),
            [this](Engine::Container& container) { BindTasks(container, world.Get<RegisterTaskBehaviour>("List")); });
        return Listen();
    }

    // Keeps the subscription in the fixture, so that names go on arriving in completed after the
    // call has returned.
    TaskRepository& Listen() {
        auto& tasks = world.Resolve<TaskRepository>();
        listening = tasks.TaskComplete.Subscribe([this](const std::string& name) { completed.push_back(name); });
        return tasks;
    }

    /// The names, each behind a dot for every level.
    static std::string Outline(const std::vector<ITask*>& tasks) {
        std::string outline;
        // An empty string padded with dots to the width of IndentLevel makes the prefix: level 0
        // gives "A", level 2 gives "..x". The separating space is left out only while the outline
        // is still empty.
        for (const ITask* task : tasks)
            outline +=
                fmt::format("{}{:.<{}}{}", outline.empty() ? "" : " ", "", task->IndentLevel(), task->TaskName());
        return outline;
    }

    // Four levels deep on one side, A, a1, x, y, and two on the other, B and b1. Here b1 comes
    // before its parent B, so loading must accept a child whose parent is declared later.
    static constexpr std::string_view Family = R"(
        { "taskName": "A" }, { "taskName": "a1", "parentName": "A" }, { "taskName": "a2", "parentName": "A" },
        { "taskName": "x", "parentName": "a1" },
        { "$type": "CounterTask", "taskName": "y", "parentName": "x", "maxCount": 2 },
        { "taskName": "b1", "parentName": "B" }, { "taskName": "B" })";

    Testing::LevelWorld world;
    std::vector<std::string> completed;
    Engine::Subscription listening;
};

TEST_F(TaskTest, ListsLaterSiblingsFirstAndShowsOnlyBelowVisibleOpenTasks) {
    TaskRepository& tasks = Load(Family);
    // Siblings come out in reverse order of declaration, each followed at once by all that is
    // below it. GetChildren goes down through every level too, leaves out the named task itself
    // and keeps the indents counted from the root.
    EXPECT_EQ(Outline(tasks.GetEnumerator()), "B .b1 A .a2 .a1 ..x ...y");
    EXPECT_EQ(Outline(tasks.GetChildren("a1")), "..x ...y");

    tasks.SetVisible("y", true);
    // An unknown name is let through here, whereas SetComplete and IncCounter throw for one.
    tasks.SetVisible("unknown", true);
    // Showing y alone brings up its whole chain of parents, but not a2 or B. Once a1 is complete
    // it still shows itself while x and y below it vanish, and hiding A takes the rest away
    // although a1 keeps its own visible flag.
    EXPECT_EQ(Outline(tasks.MainEnumerator()), "A .a1 ..x ...y");
    tasks.SetComplete("a1");
    EXPECT_EQ(Outline(tasks.MainEnumerator()), "A .a1");
    tasks.SetVisible("A", false);
    EXPECT_EQ(Outline(tasks.MainEnumerator()), "");
    EXPECT_TRUE(tasks.IsVisible("a1"));
}

TEST_F(TaskTest, CompletionClimbsOnceEverythingBelowIsDone) {
    TaskRepository& tasks = Load(Family);
    // a2 is no counter, so counting it completes nothing. y needs two counts: the first reports
    // nothing, the second finishes y, then x and a1, whose only open child was the one just done.
    // The third count adds no report, and A waits until a2 is complete.
    tasks.IncCounter("a2");
    tasks.IncCounter("y");
    EXPECT_THAT(completed, ElementsAre());
    tasks.IncCounter("y");
    tasks.IncCounter("y");
    EXPECT_THAT(completed, ElementsAre("y", "x", "a1"));
    tasks.SetComplete("a2");
    EXPECT_THAT(completed, ElementsAre("y", "x", "a1", "a2", "A"));
}

TEST_F(TaskTest, RefusesUnknownNamesAndLoopsOfParents) {
    TaskRepository& tasks = Load(Family);
    // Family has "A" but no "a", so names are matched by case. Two tasks that name each other as
    // parent already fail while loading.
    EXPECT_THROW(tasks.SetComplete("a"), TaskDoesNotExistException);
    EXPECT_THROW(tasks.IncCounter("a"), TaskDoesNotExistException);
    EXPECT_THROW(Load(R"({ "taskName": "a", "parentName": "b" }, { "taskName": "b", "parentName": "a" })"),
                 Engine::Error);
}

TEST_F(TaskTest, AScriptTaskFollowsItsStateAndComesBackSilently) {
    // The list refers to a component on Door instead of holding the task itself. With
    // switchOnOldState set, the new state "Open" is not enough; the task completes when the old
    // state becomes "Open" and opens again when that state changes.
    TaskRepository& tasks = Load(R"({ "$ref": "task" })", R"(, { "name": "Door", "components": [
        { "$type": "ZScriptObject", "$id": "script" },
        { "$type": "ZScriptTaskBehaviour", "$id": "task", "taskName": "open", "zScriptObject": { "$ref": "script" },
          "switchOnOldState": true, "completeState": "Open" } ] })");
    auto& script = world.Get<ZScript::ZScriptObject>("Door");
    script.SetNewState("Open");
    EXPECT_FALSE(tasks.IsComplete("open"));
    script.SetOldState("Open");
    const std::string snapshot = world.Snapshot();
    script.SetOldState("Shut");
    EXPECT_FALSE(tasks.IsComplete("open"));

    // Restoring brings the completion back without raising TaskComplete, which is why "open"
    // stands in the list once and not twice.
    world.Restore(snapshot);
    EXPECT_TRUE(tasks.IsComplete("open"));
    EXPECT_THAT(completed, ElementsAre("open"));
}

TEST_F(TaskTest, ASaveRestoresTheTasksItNamesSilentlyAndLeavesTheOthers) {
    TaskRepository& tasks = Load(Family);
    tasks.IncCounter("y");
    const auto& guids = world.Resolve<SceneGuid::IGuidRepository>();
    LevelSave::LevelData data;
    data.UpdateData(guids);
    // A copy is edited and written back, so that the save no longer names B while the repository
    // still has it.
    TaskListData saved = *data.FindByType<TaskListData>("TaskRepository");
    saved.tasks.erase("B");
    data.SetByType("TaskRepository", saved);

    tasks.SetVisible("B", true);
    tasks.IncCounter("y");
    // Loading puts y back to a count of 1 and reopens x and a1, but leaves B as visible as it was.
    // One more count is then enough to finish y again; the six names are two real completions of
    // three tasks, with none added by the load.
    data.LoadData(guids);
    EXPECT_TRUE(tasks.IsVisible("B"));
    EXPECT_FALSE(tasks.IsComplete("y") || tasks.IsComplete("a1"));
    tasks.IncCounter("y");
    EXPECT_THAT(completed, ElementsAre("y", "x", "a1", "y", "x", "a1"));
}

TEST_F(TaskTest, ALineSaysTheTermOrTheNameWithTheCountOfAnOpenCounterInTheCurrentLanguage) {
    TaskRepository& tasks = Load(R"({ "taskName": "plain" }, { "taskName": "termed", "term": "hints/title" },
        { "taskName": "blank", "term": "" }, { "$type": "CounterTask", "taskName": "counted", "maxCount": 3 },
        { "$type": "CounterTask", "taskName": "done", "term": "hints/title", "maxCount": 1 })",
                                 R"(, { "name": "Line", "components": [ { "$type": "Text", "$id": "text" },
        { "$type": "TaskItemBehaviour", "taskText": { "$ref": "text" } } ] })");
    tasks.IncCounter("counted");
    tasks.IncCounter("done");
    // Gives null for a name that is not in the list; the "none" case uses this to reach the text
    // for no task.
    const auto task = [&](std::string_view name) -> const ITask* {
        for (const ITask* each : tasks.GetEnumerator()) {
            if (each->TaskName() == name)
                return each;
        }
        return nullptr;
    };
    auto& line = world.Get<TaskItemBehaviour>("Line");
    const std::pair<std::string_view, std::string_view> cases[] = {{"plain", "plain"}, {"termed", "Hint"},
                                                                   {"blank", "blank"}, {"counted", "counted [1/3]"},
                                                                   {"done", "Hint"},   {"none", "NO_TASK"}};
    for (const auto& [name, text] : cases)
        EXPECT_EQ(line.MakeText(task(name)), text) << name;

    // Held by reference, so the later checks see what the widget shows at that moment.
    const std::string& shown = world.Get<Engine::Text>("Line").GetText();
    line.ShowTask(*task("counted"), 0);
    EXPECT_EQ(shown, "counted [1/3]");
    line.ShowTask(*task("termed"), 0);
    // The line is not given its task again here: the shown text has to follow the change of
    // language by itself.
    world.Resolve<Engine::Localization>().SelectLocale("ru-RU");
    EXPECT_EQ(shown, "Подсказка");
    EXPECT_EQ(line.MakeText(task("done")), "Подсказка");
}

TEST_F(TaskTest, ScriptsDriveTheListAndWaitOnIt) {
    Load(Family, R"(, { "name": "Script", "components": [
        { "$type": "TaskCompleteTrigger", "$id": "done", "task": "B" },
        { "$type": "ZScriptObject", "script": [
          { "$type": "TaskShow", "taskName": "a2" }, { "$type": "TaskShow", "taskName": "b1" },
          { "$type": "WaitForTrigger", "Trigger": { "$ref": "done" } }, { "$type": "TaskHide", "taskName": "a2" } ] },
        { "$type": "Text", "$id": "text" },
        { "$type": "TextTaskListUIBehaviour", "Text": { "$ref": "text" }, "showCompleted": true } ] })");
    // Gives the script time to show a2 and b1 and to arrive at its wait before any task completes.
    world.Step(2);
    auto& tasks = world.Resolve<TaskRepository>();
    // Completing y climbs to a1 but not to B, so the script still waits and a2 stays visible. b1
    // is the only child of B, so completing it finishes B, fires the trigger and lets the script
    // hide a2.
    tasks.SetComplete("y");
    world.Step(3);
    EXPECT_TRUE(tasks.IsVisible("a2"));
    tasks.SetComplete("b1");
    world.Step(3);

    world.Get<TextTaskListUIBehaviour>("Script").UpdateTaskText();
    // B shows because its child b1 was shown, and A is still there after a2 was hidden. Each level
    // indents by two spaces, and the finished tasks are listed only because showCompleted is set.
    EXPECT_EQ(world.Get<Engine::Text>("Script").GetText(),
              "<color=#30DF30>[+] B</color>\n  <color=#30DF30>[+] b1</color>\n<color=#DF3030>[-] A</color>\n");
}

}
}
