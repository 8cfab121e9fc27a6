/*
 * Decides from each report of a view change which triggers go on, go off or stay as they are.
 * Reports come in as TransitionInfo entities, and ItemZoom3dTriggerSystem adds its own for the
 * zooms of the item display. SwitchTriggers picks a rule by the kind of trigger and calls
 * SetEnable only when that rule gives an answer. The starts of moves also go to the hint observer.
 */
#include "ZView/Triggers/TriggerSystems.h"

#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "ZView/Triggers/HintCloseupObserver.h"
#include "ZView/World/Texts.h"

namespace ZView {

namespace {

/// What to pass to `SetEnable`, or nothing to leave the trigger alone.
using Switch = std::optional<bool>;

// Never yields off: the triggers that use it are fired by being switched on, and are otherwise
// left alone.
Switch OnIf(bool condition) {
    return condition ? Switch(true) : std::nullopt;
}

// Leaving a room is not an exit in this sense; only close-ups and inspected items have one.
bool IsExit(ViewTransition type) {
    return type == ViewTransition::CloseupExit || type == ViewTransition::CloseupZoomExit ||
           type == ViewTransition::InspectExit || type == ViewTransition::InspectZoomExit;
}

bool IsExcludedBy(const TriggerInfo& trigger, int viewId) {
    return std::ranges::count(trigger.excludeList, viewId) > 0;
}

/// Off on setting out for a level that it is not allowed at; on at arriving at one that it is.
Switch ByLevel(const TransitionInfo& report, bool isAllowed) {
    // One comparison covers four cases. Start and not allowed gives off, finish and allowed gives
    // on, and the two mixed cases give nothing. A trigger allowed at both ends thus stays on
    // throughout the move.
    return report.IsFinish() == isAllowed ? Switch(isAllowed) : std::nullopt;
}

// The order of the checks matters: each one takes out a case that the rules below it would answer
// differently.
Switch ForSceneTrigger(const TransitionInfo& report, const TriggerInfo& trigger, bool isAllowed) {
    const ViewTransition type = report.transitionType;
    if (type == ViewTransition::Rotation || type == ViewTransition::ItemRotation)
        return std::nullopt;
    // Buttons go by the phase alone, without regard to level or exclusions.
    if (trigger.triggerType == TriggerType::ButtonTriggerEnabler)
        return report.IsFinish();
    // Off even if the trigger is allowed at the new level, which ByLevel would leave on during the
    // move.
    if (type == ViewTransition::MoveRoom && report.IsStart())
        return false;
    // Such a report has the same level at both ends, so ByLevel would leave allowed triggers on
    // during the zoom. Here the start turns them off as well.
    if (type == ViewTransition::Item3dZoom)
        return report.IsFinish() && isAllowed;
    // Keeps the trigger from being switched on at this view. It is not switched off here either;
    // that is left to the start of a move.
    if (report.IsFinish() && IsExcludedBy(trigger, report.toViewId))
        return std::nullopt;
    return ByLevel(report, isAllowed);
}

}

void SwitchTriggers(Engine::EntityWorld& world, Entity reportEntity) {
    // A copy, so that it holds whatever the handlers called below do to the world.
    const TransitionInfo report = world.Get<TransitionInfo>(reportEntity);
    if (report.transitionType == ViewTransition::RotationManual)
        return;
    const auto* early = world.TryGet<EarlyFinish>(reportEntity);
    // An early finish that will be repeated on arrival does not count as an exit, or the exit
    // triggers would fire twice.
    const bool isExit = IsExit(report.transitionType) && !(early && early->isRepeatedOnArrival);

    for (const Entity entity : Filter<TriggerInfo>(world)) {
        const auto& trigger = world.Get<TriggerInfo>(entity);
        const bool isAllowed = Overlaps(trigger.allowedLevel, report.toLevel);
        Switch change;
        // Fires in one phase only. With `activateOnStart` false, the start of an exit gives true
        // against false and does nothing; the finish gives false against false and switches the
        // trigger on.
        if (const auto* watched = world.TryGet<ViewExitData>(entity))
            change = OnIf(isExit && report.fromViewId == watched->viewObjectId &&
                          report.IsStart() == watched->activateOnStart);
        else if (trigger.triggerType == TriggerType::CloseupExitTrigger)
            change = OnIf(isExit && report.IsStart() && isAllowed);
        else if (trigger.triggerType == TriggerType::UIRaycastEnabler)
            change = ByLevel(report, isAllowed);
        else
            change = ForSceneTrigger(report, trigger, isAllowed);

        // A handler that fails must not leave the remaining triggers as they were.
        if (change && trigger.triggerControl)
            Engine::Guarded(trigger.triggerControl.AsObject(), [&] { trigger.triggerControl->SetEnable(*change); });
    }
}

bool IsSwitchedOnArriving(Engine::EntityWorld& world, Entity entity, const Level& view) {
    const auto& trigger = world.Get<TriggerInfo>(entity);
    // Buttons, UI raycasts and exit triggers follow other rules in SwitchTriggers, so they are
    // ruled out here.
    const bool isOfScene =
        trigger.triggerType == TriggerType::TapTrigger || trigger.triggerType == TriggerType::ItemTrigger;
    return isOfScene && !world.Has<ViewExitData>(entity) && Overlaps(trigger.allowedLevel, view.level) &&
           !IsExcludedBy(trigger, view.viewId);
}

void TriggerLevelSystem::Run() {
    for (const Entity report : reports)
        SwitchTriggers(world, report);
}

// The callback only notes the value, and Run reports it later. If the display changes twice
// between runs, the last value counts. The callback holds `this`, so the subscription must not
// outlive the system.
ItemZoom3dTriggerSystem::ItemZoom3dTriggerSystem(Engine::EntityWorld& world, SharedData& shared)
    : ViewSystem(world, shared),
      changed(shared.item3dDisplay.OnInTransitionChanged.Subscribe([this](bool value) { isInTransition = value; })) {}

void ItemZoom3dTriggerSystem::Run() {
    // With no current view the value is kept, and is reported in the first run that finds one.
    if (!isInTransition.has_value() || !Exists(atRest))
        return;
    // Cleared as it is read, so that one change gives one report.
    const bool isStart = *std::exchange(isInTransition, std::nullopt);
    // An inspected item takes precedence over the view behind it. The fallback is evaluated in
    // either case, so it relies on the check of `atRest` above.
    const Level level = FirstComponent(inspected).value_or(*FirstComponent(atRest));
    Engine::Log::Info("-- ItemZoom3dTriggerSystem -- {}", ToText(isStart));
    const auto make = isStart ? &TransitionInfo::Start : &TransitionInfo::Finish;
    // The camera does not change views, so the report leads from the level to itself.
    builder.NewTransitionInfo(make(ViewTransition::Item3dZoom, level, level));
}

void HintCloseupUpdateSystem::Run() {
    // A level need not have an observer.
    if (!shared.hintCloseupObserver)
        return;
    for (const Entity entity : reports) {
        // Finishes are skipped: the variable changes as the camera sets out, and the arrival would
        // only repeat it.
        if (const auto& report = world.Get<TransitionInfo>(entity); report.IsStart())
            shared.hintCloseupObserver->OnCloseupChange(report.toViewId);
    }
}

}
