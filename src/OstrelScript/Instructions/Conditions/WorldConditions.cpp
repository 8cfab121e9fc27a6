/*
 * Defines the conditions that ask about the running game: the current view and closeup, tasks,
 * swapper puzzles and graphs. They get their answers in two ways. View, closeup and task
 * conditions go through `ServiceCondition`, which receives its service in `Construct` during
 * injection and throws if asked earlier. Puzzle conditions follow a link to an object in the level
 * and need no service.
 */
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/CameraView/IViewObject.h"
#include "OstrelScript/Instructions/Conditions/Condition.h"
#include "OstrelScript/Instructions/Conditions/Types.h"
#include "OstrelScript/Puzzle/Graph/GraphBehaviour.h"
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"
#include "OstrelScript/Services/GameStatus.h"
#include "OstrelScript/Tasks/TaskRepository.h"

namespace OstrelScript::Instructions::Conditions {

using Engine::Handle;
using Engine::Type;
using Puzzle::Swapper::SwapperBehaviour;
using Services::GameStatus;
using Tasks::TaskRepository;

namespace {

/// A condition that asks one of the level's services.
template <class Self, class Service>
class ServiceCondition : public BaseCondition<Self> {
public:
    // Reached by way of `BaseCondition::Inject`, where the container supplies the service, and
    // public for that reason. Only the address is kept, so the service has to outlive the
    // condition.
    void Construct(Service& injected) { service = &injected; }

protected:
    // Derived conditions reach the service through this alone. Before injection it throws with the
    // condition's own text, such as "InCloseup is not part of a running script", instead of
    // following a null pointer.
    Service& Ask() const {
        if (!service)
            throw Engine::Error("{} is not part of a running script", this->ToString());
        return *service;
    }

private:
    Service* service = nullptr;
};

struct IsInViewCondition final : ServiceCondition<IsInViewCondition, GameStatus> {
    Handle<CameraView::IViewObject> viewObject;

    static void Describe(Type<IsInViewCondition>& type) { type.Field("viewObject", &IsInViewCondition::viewObject); }
    // Compares ids, not pointers: the condition holds while the status carries the instance id of
    // the linked view. The link must be set, since it is followed at every call.
    bool IsTrue() const override { return Ask().viewId == viewObject->InstanceID(); }
    std::string ToString() const override { return "InView " + ToText(viewObject); }
};

struct IsInCloseupCondition final : ServiceCondition<IsInCloseupCondition, GameStatus> {
    bool IsTrue() const override { return Ask().isInCloseup; }
    std::string ToString() const override { return "InCloseup"; }
};

/// Compares the whole value, so a set of depths never matches.
struct CloseupLevelCondition final : ServiceCondition<CloseupLevelCondition, GameStatus> {
    // Left at `UNSET`, the condition holds exactly while the current level is `UNSET` too.
    CloseupLevel level = CloseupLevel::UNSET;

    static void Describe(Type<CloseupLevelCondition>& type) {
        // The described name differs from the member's, so renaming `level` need not touch it.
        type.Field("CloseupLevel", &CloseupLevelCondition::level);
    }
    bool IsTrue() const override { return Ask().currentLevel == level; }
    std::string ToString() const override { return fmt::format("CloseupLevelIs({})", Engine::EnumName(level)); }
};

struct TaskCompleteCondition final : ServiceCondition<TaskCompleteCondition, TaskRepository> {
    // Tasks are asked for by name at each call, so renaming a task means changing this text as
    // well.
    std::string taskName;

    static void Describe(Type<TaskCompleteCondition>& type) {
        type.Field("taskName", &TaskCompleteCondition::taskName);
    }
    bool IsTrue() const override { return Ask().IsComplete(taskName); }
    std::string ToString() const override { return fmt::format("IsTaskComplete ({})", taskName); }
};

// Shaped like `TaskCompleteCondition`, but asks about visibility; the two answers come from
// separate calls, and neither is derived from the other here.
struct TaskVisibilityCondition final : ServiceCondition<TaskVisibilityCondition, TaskRepository> {
    std::string taskName;

    static void Describe(Type<TaskVisibilityCondition>& type) {
        type.Field("taskName", &TaskVisibilityCondition::taskName);
    }
    bool IsTrue() const override { return Ask().IsVisible(taskName); }
    std::string ToString() const override { return fmt::format("IsTaskVisible ({})", taskName); }
};

struct IsSwapperWinCondition final : BaseCondition<IsSwapperWinCondition> {
    Handle<SwapperBehaviour> swapperBehaviour;

    static void Describe(Type<IsSwapperWinCondition>& type) {
        type.Field("swapperBehaviour", &IsSwapperWinCondition::swapperBehaviour);
    }
    // What counts as a win is left to the puzzle; nothing is compared here.
    bool IsTrue() const override { return swapperBehaviour->CheckWin(); }
    std::string ToString() const override { return fmt::format("IsSwapperWin ({})", ToText(swapperBehaviour)); }
};

struct IsSwapperCustomWinCondition final : BaseCondition<IsSwapperCustomWinCondition> {
    Handle<SwapperBehaviour> swapperBehaviour;
    Handle<Variables::MonoListVariableInt> monoListVariable;

    static void Describe(Type<IsSwapperCustomWinCondition>& type) {
        type.Field("swapperBehaviour", &IsSwapperCustomWinCondition::swapperBehaviour)
            .Field("monoListVariable", &IsSwapperCustomWinCondition::monoListVariable);
    }
    // Hands the linked list to the puzzle, so several conditions can test one swapper against
    // different lists. Both links must be set.
    bool IsTrue() const override { return swapperBehaviour->IsInPlace(*monoListVariable); }
    std::string ToString() const override { return fmt::format("IsSwapperCustomWin ({})", ToText(swapperBehaviour)); }
};

struct IsSwapperObjectInPlaceCondition final : BaseCondition<IsSwapperObjectInPlaceCondition> {
    Handle<SwapperBehaviour> swapperBehaviour;
    int objectIndex = 0;
    int placeIndex = 0;

    static void Describe(Type<IsSwapperObjectInPlaceCondition>& type) {
        type.Field("swapperBehaviour", &IsSwapperObjectInPlaceCondition::swapperBehaviour)
            .Field("objectIndex", &IsSwapperObjectInPlaceCondition::objectIndex)
            .Field("placeIndex", &IsSwapperObjectInPlaceCondition::placeIndex);
    }
    // Object first, place second. Both are plain ints, so a call with the two swapped would still
    // compile.
    bool IsTrue() const override { return swapperBehaviour->IsObjectInPlace(objectIndex, placeIndex); }
    // Shows the swapper but not the indices, so two conditions on different objects of one puzzle
    // read the same.
    std::string ToString() const override {
        return fmt::format("IsSwapperObjectInPlace ({})", ToText(swapperBehaviour));
    }
};

struct GraphHasEdgeCondition final : BaseCondition<GraphHasEdgeCondition> {
    Handle<Puzzle::Graph::GraphBehaviour> graphBehaviour;
    int nodeA = 0;
    int nodeB = 0;

    static void Describe(Type<GraphHasEdgeCondition>& type) {
        type.Field("graphBehaviour", &GraphHasEdgeCondition::graphBehaviour)
            .Field("nodeA", &GraphHasEdgeCondition::nodeA)
            .Field("nodeB", &GraphHasEdgeCondition::nodeB);
    }
    // The nodes are passed in authored order; whether an edge also counts in the other direction
    // is up to the graph.
    bool IsTrue() const override { return graphBehaviour->HasEdge(nodeA, nodeB); }
    // Names the nodes but not the graph: nodes 2 and 5 read "HasEdge <2, 5>" for every graph.
    std::string ToString() const override { return fmt::format("HasEdge <{}, {}>", nodeA, nodeB); }
};

}

// Only the concrete conditions are registered; `ServiceCondition` is just a shared base.
void RegisterWorldConditionTypes(Engine::TypeRegistry& types) {
    types.Add<IsInViewCondition>("IsInViewCondition");
    types.Add<IsInCloseupCondition>("IsInCloseupCondition");
    types.Add<CloseupLevelCondition>("CloseupLevelCondition");
    types.Add<TaskCompleteCondition>("TaskCompleteCondition");
    types.Add<TaskVisibilityCondition>("TaskVisibilityCondition");
    types.Add<IsSwapperWinCondition>("IsSwapperWinCondition");
    types.Add<IsSwapperCustomWinCondition>("IsSwapperCustomWinCondition");
    types.Add<IsSwapperObjectInPlaceCondition>("IsSwapperObjectInPlaceCondition");
    types.Add<GraphHasEdgeCondition>("GraphHasEdgeCondition");
}

}
