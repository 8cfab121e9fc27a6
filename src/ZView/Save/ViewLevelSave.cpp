/*
 * Writes the chain of views, the room first and the close-ups on top, into the level data and
 * rebuilds it from there. Saving starts at the view where the camera will come to rest and names
 * each close-up by its GUID. Checking and loading both go through ReadStack, which follows the
 * saved parent ids and throws on a broken chain. Loading calls it before it destroys anything, so
 * a rejected record leaves the world as it was.
 */
#include "ZView/Save/ViewLevelSave.h"

#include "Engine/Graphics/Camera.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Services/GameStatus.h"
#include "ZView/Reporting/ReportSystems.h"
#include "ZView/Reporting/ViewTransitionReporter.h"
#include "ZView/World/ViewStack.h"

namespace ZView {

namespace {

// Shared by writing, checking and loading. A changed key would no longer match the records already
// written.
constexpr const char* SaveKey = "ViewLevelSave";

// A view with a `Next` is on its way, so its target counts. A manual rotation is a passing state
// on top of a view, so its parent counts. Any other view is itself at rest.
Entity RestingView(Engine::EntityWorld& world, Entity current) {
    if (const Next* next = world.TryGet<Next>(current))
        return next->link;
    return world.Has<AroundManualView>(current) ? world.Get<Parent>(current).link : current;
}

}

ViewLevelSave::ViewLevelSave(Engine::EntityWorld& world, IGuidRepository& guids,
                             OstrelScript::Services::GameStatus& gameStatus,
                             OstrelScript::CameraView::CameraSelector& cameras, ViewTransitionReporter& reporter)
    : world(world), guids(guids), gameStatus(gameStatus), cameras(cameras), reporter(reporter) {
    guids.Add(Engine::Guid::Parse("e43aacea-32d7-4e43-bb62-f76c46412b77"), *this);
    Engine::Log::Info("ViewLevelSave:: ViewLevelSave");
}

void ViewLevelSave::UpdateLevelData(LevelData& levelData, const IGuidRepository&) {
    levelData.SetByType(SaveKey, SaveView());
}

// A dry run of loading: the stack is read for its exceptions and then dropped, and no view is
// touched.
void ViewLevelSave::CheckLevelData(const LevelData& levelData, const IGuidRepository&) const {
    ReadStack(levelData.RequireByType(SaveKey).As<ViewSaveData>());
}

void ViewLevelSave::LoadFromLevelData(const LevelData& levelData, const IGuidRepository&) {
    LoadBaseView(levelData.RequireByType(SaveKey).As<ViewSaveData>());
}

// Runs before each save, so that view objects entered since the last one are found too. Objects
// without a GUID are passed over, and SaveView throws if one of them is open.
void ViewLevelSave::UpdateCloseupGuids() {
    for (const Entity entity : viewObjects) {
        const auto& info = world.Get<CloseupInfo>(entity);
        const Engine::Object* object = info.viewObject.AsObject();
        if (const auto guid = object ? guids.TryResolve(*object) : std::nullopt)
            closeupGuids[info.closeupIndex] = *guid;
    }
}

ViewSaveData ViewLevelSave::SaveView() {
    UpdateCloseupGuids();
    const Entity resting = RestingView(world, current.First());
    std::vector<Entity> stack = StackOf(world, resting);
    // Reversed so that the room comes first and each close-up follows its parent.
    std::ranges::reverse(stack);

    const Entity room = Engine::At(stack, 0, "the current view");
    // `room == resting` holds only when no close-up is open, so exactly one record of the stack
    // has `hasCurrent` set.
    ViewSaveData saved{{world.Get<AroundView>(room), world.Get<BaseView>(room), world.Get<Level>(room),
                        world.Get<Placement>(room), room == resting, room.id}};
    for (const Entity closeup : std::span(stack).subspan(1)) {
        const Level& level = world.Get<Level>(closeup);
        const auto guid = closeupGuids.find(level.viewId);
        // A snapshot that could never be loaded must not replace one that can.
        if (guid == closeupGuids.end())
            throw Engine::Error("the open close-up has no $guid, or the CloseupColliderManager does not list it");
        saved.closeupsViews.push_back({world.Get<CloseupView>(closeup),
                                       world.Get<Parent>(closeup).link.id,
                                       {guid->second, level.level},
                                       world.Get<Placement>(closeup),
                                       closeup == resting,
                                       closeup.id});
    }
    return saved;
}

// Follows the links by id, whatever the order of the list. With room 7 and close-ups 12 (parent 9,
// current) and 9 (parent 7), it finds 9, then 12, and returns them in that order. Each pass adds
// one entry, so even ids that form a ring cannot keep it going. The result refers into `saved`,
// which must outlive it.
std::vector<ViewLevelSave::SavedCloseup> ViewLevelSave::ReadStack(const ViewSaveData& saved) const {
    const auto& closeups = saved.closeupsViews;
    std::vector<SavedCloseup> stack;
    int parentId = saved.baseView.id;
    bool isCurrent = saved.baseView.hasCurrent;
    while (stack.size() < closeups.size()) {
        const auto next = std::ranges::find(closeups, parentId, &CloseupsViewSaveData::parentId);
        // Close-ups remain here, so both a missing child and a current view already reached mean
        // that some record lies off the path.
        if (next == closeups.end() || isCurrent)
            throw Engine::Error("the saved close-ups do not lead from the room to the current view");
        const auto* object = guids.GetObject<IViewObject>(next->levelSaveData.guid);
        if (!object)
            throw Engine::Error("the level has no close-up {}", next->levelSaveData.guid.ToString());
        // An exception from here still finds the old views in place, since LoadBaseView destroys
        // nothing until the whole stack is read.
        OstrelScript::Easing::SetEasing(next->closeupsView.exitMoveEasing);
        OstrelScript::Easing::SetEasing(next->closeupsView.exitRotateEasing);

        stack.push_back({*next, *object});
        parentId = next->id;
        isCurrent = next->hasCurrent;
    }
    if (!isCurrent)
        throw Engine::Error("the save has no current view");
    return stack;
}

void ViewLevelSave::LoadBaseView(const ViewSaveData& saved) {
    const std::vector<SavedCloseup> stack = ReadStack(saved);
    // The tagged view goes first, whatever its kind; the other three calls clear the views below
    // it or beside it.
    DestroyAll(current);
    DestroyAll(Filter<AroundView>(world));
    DestroyAll(Filter<AroundManualView>(world));
    DestroyAll(Filter<CloseupView>(world));

    const BaseViewSaveData& room = saved.baseView;
    EntityBuilder view(world);
    view.NewEntity().Add(room.aroundView).Add(room.baseView).Add<Level>().Add(room.placement);
    for (const auto& [data, object] : stack) {
        // Taken before NewEntity, which makes the builder point at the new close-up instead of its
        // parent.
        const Parent parent{view.Current()};
        // The view id comes from the object found in this run, not from the record, because
        // instance ids do not last.
        view.NewEntity().Add(data.closeupsView).Add(Level{object.InstanceID(), data.levelSaveData.closeupLevel});
        view.Add(data.placement).Add(parent);
    }
    // The builder still stands on the last view made: the top close-up, or the room if there is
    // none. ReadStack has made sure that this is the one saved as current.
    view.Add<CurrentViewTag>();

    SetStatusLevel(gameStatus, view.Get<Level>());
    gameStatus.currentView = room.aroundView.rotation;
    // A close-up keeps the field of view that it finds, which must be that of its own room.
    if (room.placement.fov > 0)
        cameras.MainCamera().fieldOfView = room.placement.fov;

    // A finger may have begun a drag while the save was being read, and that drag will never finish now.
    if (reporter.IsTransitioning()) {
        reporter.ReportTransition(TransitionType::Normalize, false);
        reporter.OnEndTransition.Raise(reporter);
    }
}

}
