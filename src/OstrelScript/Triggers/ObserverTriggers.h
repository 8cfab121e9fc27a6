#pragma once

#include "Engine/Reflection/WrittenAt.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/DebugInfo/IDebugInfoProvider.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"
#include "OstrelScript/Services/InitService.h"
#include "OstrelScript/Services/UpdateService.h"
#include "OstrelScript/Triggers/ITriggerSource.h"
#include "OstrelScript/Values/IStatefulObject.h"

#include <deque>

namespace OstrelScript::Instructions::Hints {
class IHintVariablesManager;
}

namespace OstrelScript::Triggers {

/// Watches other things from the start of the level, awaited or not, and fires when a pattern is complete.
class ObserverTrigger : public Engine::Component,
                        public virtual ITriggerSource,
                        public IInit,
                        public Engine::WrittenAt {
public:
    static void Describe(Engine::Type<ObserverTrigger>& type);
    void InjectInit(Services::InitService& initService, Instructions::Hints::IHintVariablesManager& hintVariables);
    void PreInit() final;

    void Register(TriggerEventHandler& handler) final { triggerEvent.Add(handler); }
    void Remove(TriggerEventHandler& handler) final { triggerEvent.Remove(handler); }
    void DebugActivate() { Activate(nullptr); }

    /// The hint variable that firing sets.
    std::string variableName;

protected:
    void Fire(std::string_view logText);

private:
    TriggerEvent triggerEvent;
    Instructions::Hints::IHintVariablesManager* hintVariablesManager = nullptr;
};

struct StatefulStateTuple {
    static void Describe(Engine::Type<StatefulStateTuple>& type);

    std::string State;
    Engine::Handle<IStatefulObject> StatefulObject;
};

/// An entry beside what its object is doing, for debugging tools.
struct StatefulFullStateTuple {
    static void Describe(Engine::Type<StatefulFullStateTuple>& type);

    bool InDesiredState = false;
    std::string DesiredState;
    std::string CurrentState;
    Engine::Handle<IStatefulObject> StatefulObject;
};

/// An observer of the states of scripts.
class StatefulObserver : public ObserverTrigger, public SceneGuid::IGuidObject {
public:
    static void Describe(Engine::Type<StatefulObserver>& type);

    const std::string& GetState(const StatefulStateTuple& tuple) const;

    std::vector<StatefulStateTuple> observationList;
    bool useOldState = false;

protected:
    using OnChange = std::function<void(IStatefulObject& source, const std::string& toState)>;

    /// Once for each object, however often it is listed.
    void Observe(const std::vector<StatefulStateTuple>& list, const OnChange& onChange);
    void StopObserving() { subscriptions.clear(); }

private:
    Engine::Subscriptions subscriptions;
};

struct OrderObserverData {
    static void Describe(Engine::Type<OrderObserverData>& type);

    int index = 0;
};

/// Fires, once, when its objects have reached their states in the order of the list. A change is judged when it comes
/// and takes effect a frame later, also on a hidden wall; no snapshot is taken in between.
class OrderObserverTrigger final : public StatefulObserver,
                                   public LevelSave::ILevelSaveAmbush,
                                   public LevelSave::IBeforeLoad,
                                   public IUpdateReceiver {
public:
    static void Describe(Engine::Type<OrderObserverTrigger>& type);
    void InjectInit(Services::InitService& initService, Instructions::Hints::IHintVariablesManager& hintVariables,
                    Services::UpdateService& updateService, const Engine::Time& clock);
    void Init() override;
    void Activate(const Inventory::InventoryItem*) override;

    bool EnableUpdate() const override { return !verdicts.empty(); }
    void UpdateTick(float) override;

    void CheckLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) const override;
    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

private:
    struct Verdict {
        std::int64_t frame;
        bool isRight;
    };

    bool CheckObservationList() const;
    bool IsComplete() const { return index >= std::ssize(observationList); }
    void StatefulObjectOnStateChange(IStatefulObject& source, const std::string& toState);
    void Judge(bool isRight);
    void Apply(bool isRight);

    /// Any change of these starts the sequence over.
    std::vector<StatefulStateTuple> wrongList;
    /// Changes to this state are ignored.
    std::string resetState;
    Engine::Handle<ITriggerSource> resetTrigger;

    /// How many entries have been matched.
    int index = 0;
    std::deque<Verdict> verdicts;
    const Engine::Time* time = nullptr;
};

/// Fires on every change that leaves all its objects in their states.
class StateObserverTrigger final : public StatefulObserver,
                                   public LevelSave::ILevelSave,
                                   public DebugInfo::IDebugInfoProvider {
public:
    static void Describe(Engine::Type<StateObserverTrigger>& type);
    void Init() override;
    void Activate(const Inventory::InventoryItem*) override;

    bool CheckStates() const;
    void Disable();

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

    bool disableAfterActivation = false;
    /// Fired by every other change.
    Engine::Handle<ITriggerSource> WrongStateTrigger;

private:
    void StatefulObjectOnStateChange();

    bool isEnabled = true;
};

/// Fires when other triggers have fired in the order of its list. It keeps them awaited, and saves nothing.
class TriggerOrderObserverTrigger final : public ObserverTrigger {
public:
    static void Describe(Engine::Type<TriggerOrderObserverTrigger>& type);
    void Init() override;
    void Activate(const Inventory::InventoryItem*) override;

private:
    void OnObservedTrigger(const ITriggerSource& sender);
    void Reset(int newIndex);
    void StopObserving();

    bool disableAfterTriggerFlag = true;
    std::vector<Engine::Handle<ITriggerSource>> observationList;
    std::vector<Engine::Handle<ITriggerSource>> wrongList;
    Engine::Handle<ITriggerSource> resetTrigger;

    /// The last entry that was matched.
    int index = -1;
    TriggerEventHandler observedHandler{[this](auto& sender, auto*) { OnObservedTrigger(sender); }};
    TriggerEventHandler wrongHandler{[this](auto&, auto*) { Reset(-1); }};
};

}
