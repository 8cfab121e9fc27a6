/*
 * Turns state changes of objects, or firings of other triggers, into the firing of one trigger.
 * The observers subscribe in `Init`, their callbacks compare what happened with a list, and a
 * match ends in `Activate`, which goes through `ObserverTrigger::Fire`. The state sequence queues
 * its verdicts and applies them in a later `UpdateTick`, while the other two act inside the
 * callback. Progress lives in `index`, or in `isEnabled` for the plain state check; the two
 * stateful kinds write it to the level data.
 */
#include "OstrelScript/Triggers/ObserverTriggers.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Instructions/Hints/IHintVariablesManager.h"
#include "OstrelScript/LevelSave/LevelData.h"

#include <set>

namespace OstrelScript::Triggers {

using Engine::LogType;
using Engine::Type;
using Inventory::InventoryItem;
using LevelSave::LevelData;
using SceneGuid::IGuidRepository;
namespace Log = Engine::Log;

void ObserverTrigger::Describe(Type<ObserverTrigger>& type) {
    type.Field("variableName", &ObserverTrigger::variableName);
}

void ObserverTrigger::InjectInit(Services::InitService& initService,
                                 Instructions::Hints::IHintVariablesManager& hintVariables) {
    hintVariablesManager = &hintVariables;
    initService.Register(*this);
}

void ObserverTrigger::PreInit() {
    // An empty name means that there is no variable, here and in `Fire`.
    if (!variableName.empty())
        hintVariablesManager->ExpectBool(variableName, WrittenPlaceOr(DebugName()));
}

void ObserverTrigger::Fire(std::string_view logText) {
    Log::Write(LogType::Log, logText, this);
    // Handlers run first, so during their callbacks this firing has not set the hint variable yet.
    // They get no item.
    triggerEvent.Raise(*this, nullptr);
    if (!variableName.empty())
        hintVariablesManager->SetBool(variableName, true);
}

void StatefulStateTuple::Describe(Type<StatefulStateTuple>& type) {
    type.Field("State", &StatefulStateTuple::State).Field("StatefulObject", &StatefulStateTuple::StatefulObject);
}

void StatefulFullStateTuple::Describe(Type<StatefulFullStateTuple>& type) {
    type.Field("InDesiredState", &StatefulFullStateTuple::InDesiredState)
        .Field("DesiredState", &StatefulFullStateTuple::DesiredState)
        .Field("CurrentState", &StatefulFullStateTuple::CurrentState)
        .Field("StatefulObject", &StatefulFullStateTuple::StatefulObject);
}

void StatefulObserver::Describe(Type<StatefulObserver>& type) {
    type.Base<ObserverTrigger>()
        .Field("observationList", &StatefulObserver::observationList)
        .Field("useOldState", &StatefulObserver::useOldState);
}

// `Observe` picks its event by the same flag, so a check reads the state whose change caused it.
const std::string& StatefulObserver::GetState(const StatefulStateTuple& tuple) const {
    return useOldState ? tuple.StatefulObject->OldState() : tuple.StatefulObject->NewState();
}

void StatefulObserver::Observe(const std::vector<StatefulStateTuple>& list, const OnChange& onChange) {
    std::set<const IStatefulObject*> observed;
    for (const StatefulStateTuple& tuple : list) {
        IStatefulObject& object = *tuple.StatefulObject;
        // A second subscription would report one change twice. With objects A, B, A in the list, A
        // gets one, and the callback receives the source to tell the objects apart.
        if (!observed.insert(&object).second)
            continue;
        auto& event = useOldState ? object.OnOldStateChange : object.OnNewStateChange;
        // The lambda keeps its own copy of `onChange`, whose original may be a temporary of the
        // call.
        subscriptions.push_back(event.Subscribe(
            [onChange](IStatefulObject& source, const std::string&, const std::string& to) { onChange(source, to); }));
    }
}

void OrderObserverData::Describe(Type<OrderObserverData>& type) {
    type.Field("index", &OrderObserverData::index);
}

void OrderObserverTrigger::Describe(Type<OrderObserverTrigger>& type) {
    type.Base<StatefulObserver>()
        .Field("wrongList", &OrderObserverTrigger::wrongList)
        .Field("resetState", &OrderObserverTrigger::resetState)
        .Field("resetTrigger", &OrderObserverTrigger::resetTrigger);
}

void OrderObserverTrigger::InjectInit(Services::InitService& initService,
                                      Instructions::Hints::IHintVariablesManager& hintVariables,
                                      Services::UpdateService& updateService, const Engine::Time& clock) {
    time = &clock;
    updateService.Register(*this);
    ObserverTrigger::InjectInit(initService, hintVariables);
}

void OrderObserverTrigger::Init() {
    // One null entry leaves the whole trigger unsubscribed, as `Observe` dereferences each handle.
    if (!CheckObservationList())
        return;
    Observe(observationList, [this](auto& source, auto& toState) { StatefulObjectOnStateChange(source, toState); });
    Observe(wrongList, [this](auto&, auto&) { Judge(false); });
}

bool OrderObserverTrigger::CheckObservationList() const {
    if (std::ranges::all_of(observationList, [](const auto& tuple) { return static_cast<bool>(tuple.StatefulObject); }))
        return true;
    Log::Error(*this, "Observed stateful object is null in {}", DebugName());
    return false;
}

void OrderObserverTrigger::StatefulObjectOnStateChange(IStatefulObject& source, const std::string& toState) {
    // `IsComplete` also guards the indexing below: it is true once the last entry is matched, and
    // from the start for an empty list.
    if (toState == resetState || IsComplete())
        return;
    // Queued verdicts have not moved `index` yet. If the list is A, B and both objects change in
    // one frame, B is compared with A and judged wrong; the later tick counts A and then starts
    // over.
    const StatefulStateTuple& expected = observationList[static_cast<std::size_t>(index)];
    Judge(expected.StatefulObject == &source && expected.State == toState);
}

void OrderObserverTrigger::Judge(bool isRight) {
    if (IsComplete())
        return;
    verdicts.push_back({time->FrameCount(), isRight});
    // Only the verdict that enters an empty queue opens a transition. Later ones join it, and
    // `UpdateTick` closes it once, when the queue runs out.
    if (verdicts.size() == 1)
        OnStartTransition.Raise(*this);
}

void OrderObserverTrigger::UpdateTick(float) {
    // A verdict from frame 10 waits until the count is at least 11. Verdicts are queued in frame
    // order, so the first one that is too young ends the loop.
    while (!verdicts.empty() && verdicts.front().frame < time->FrameCount()) {
        const bool isRight = verdicts.front().isRight;
        // Popped, and the transition ended if it was the last, before `Apply`: whatever that fires
        // finds this verdict gone, and a change it causes queues a new one for a later frame.
        verdicts.pop_front();
        if (verdicts.empty())
            OnEndTransition.Raise(*this);
        Apply(isRight);
    }
}

void OrderObserverTrigger::Apply(bool isRight) {
    // An earlier change of the same frame may have ended the sequence.
    if (IsComplete())
        return;
    if (isRight) {
        ++index;
        if (IsComplete())
            Activate(nullptr);
        return;
    }

    Log::Write(LogType::Log, "Resetting", this);
    index = 0;
    // What the reset trigger changes at once is no move of the player's.
    StopObserving();
    if (resetTrigger)
        resetTrigger->Activate(nullptr);
    Init();
}

void OrderObserverTrigger::Activate(const InventoryItem*) {
    // Unsubscribes first, so that state changes made by the handlers are not judged.
    StopObserving();
    Fire(fmt::format("Observer Triggered: <i>{}</i>", Name()));
}

void OrderObserverTrigger::CheckLevelData(const LevelData& levelData, const IGuidRepository& guids) const {
    const auto* saved = levelData.FindByGuid<OrderObserverData>(guids, *this);
    // The size itself is valid and means a finished sequence: with 3 entries, 0 to 3 pass, while
    // -1 and 4 throw. The value is later used to index the list.
    if (saved && (saved->index < 0 || saved->index > std::ssize(observationList)))
        throw Engine::Error("{}: the saved index {} is outside the sequence", DebugName(), saved->index);
}

void OrderObserverTrigger::UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) {
    levelData.SetByGuid(guids, *this, OrderObserverData{index});
}

void OrderObserverTrigger::LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) {
    // With nothing saved, `index` keeps its value.
    if (const auto* saved = levelData.FindByGuid<OrderObserverData>(guids, *this))
        index = saved->index;
}

void StateObserverTrigger::Describe(Type<StateObserverTrigger>& type) {
    type.Base<StatefulObserver>()
        .Field("disableAfterActivation", &StateObserverTrigger::disableAfterActivation)
        .Field("WrongStateTrigger", &StateObserverTrigger::WrongStateTrigger);
}

void StateObserverTrigger::Init() {
    Observe(observationList, [this](auto&, auto&) { StatefulObjectOnStateChange(); });
}

// True when each listed object is in its listed state, and also for an empty list. An object
// listed with two different states can never match.
bool StateObserverTrigger::CheckStates() const {
    return std::ranges::all_of(observationList, [this](const auto& tuple) { return GetState(tuple) == tuple.State; });
}

void StateObserverTrigger::StatefulObjectOnStateChange() {
    // `Init` subscribes whatever the loaded value is, so this check is what keeps a trigger silent
    // that was saved as disabled.
    if (!isEnabled)
        return;
    if (CheckStates())
        Activate(nullptr);
    else if (WrongStateTrigger)
        WrongStateTrigger->Activate(nullptr);
}

void StateObserverTrigger::Activate(const InventoryItem*) {
    Fire("Observer Triggered " + Name());
    if (disableAfterActivation)
        Disable();
}

void StateObserverTrigger::Disable() {
    isEnabled = false;
    StopObserving();
}

void StateObserverTrigger::UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) {
    levelData.SetByGuid(guids, *this, isEnabled);
}

void StateObserverTrigger::LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) {
    if (const bool* saved = levelData.FindByGuid<bool>(guids, *this))
        isEnabled = *saved;
}

void TriggerOrderObserverTrigger::Describe(Type<TriggerOrderObserverTrigger>& type) {
    using Self = TriggerOrderObserverTrigger;
    type.Base<ObserverTrigger>()
        .Field("disableAfterTriggerFlag", &Self::disableAfterTriggerFlag)
        .Field("observationList", &Self::observationList)
        .Field("wrongList", &Self::wrongList)
        .Field("resetTrigger", &Self::resetTrigger);
}

void TriggerOrderObserverTrigger::Init() {
    std::set<const ITriggerSource*> observed;
    for (const auto& trigger : observationList) {
        // One handler serves the whole list, so a second registration would count one firing
        // twice. With A, A in the list, A has to fire two times.
        if (observed.insert(trigger.Get()).second)
            trigger->Register(observedHandler);
    }
    for (const auto& trigger : wrongList)
        trigger->Register(wrongHandler);
}

void TriggerOrderObserverTrigger::OnObservedTrigger(const ITriggerSource& sender) {
    // Nothing is left to match: the list is empty, or its last entry was matched and `index` has
    // not been set back.
    if (index + 1 >= std::ssize(observationList))
        return;
    // With A, B, C in the list and `index` 0, B is expected. C resets to -1, but A resets to 0,
    // since it is already the first step of a new try.
    if (observationList[static_cast<std::size_t>(index + 1)] != &sender)
        Reset(observationList.front() == &sender ? 0 : -1);
    else if (++index + 1 == std::ssize(observationList))
        Activate(nullptr);
}

void TriggerOrderObserverTrigger::Reset(int newIndex) {
    Log::Write(LogType::Log, fmt::format("Resetting to {}", newIndex), this);
    // Set before the reset trigger fires, so that an observed trigger it sets off is matched
    // against the new position.
    index = newIndex;
    if (resetTrigger)
        resetTrigger->Activate(nullptr);
}

void TriggerOrderObserverTrigger::Activate(const InventoryItem*) {
    // After a match `index` still marks the end while the handlers run, so observed triggers that
    // they set off are ignored.
    Fire("Observer Triggered " + Name());
    if (disableAfterTriggerFlag)
        StopObserving();
    else
        index = -1;
}

void TriggerOrderObserverTrigger::StopObserving() {
    // `Init` registers once for each distinct trigger, but this loop runs once for each entry;
    // `TriggerEvent::Remove` ignores the surplus calls.
    for (const auto& trigger : observationList)
        trigger->Remove(observedHandler);
    for (const auto& trigger : wrongList)
        trigger->Remove(wrongHandler);
}

}
