/*
 * Runs a script as part of a scene object and carries its state through saves. `Construct` stores
 * the factory and registers the object for init and updates, `Init` builds the machine, and ticks
 * then advance it. When building fails the machine stays null, which ticking, saving and loading
 * all check for.
 */
#include "OstrelScript/ZScript/ZScriptObject.h"

#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/VirtualMachine/VirtualMachineFactory.h"

namespace OstrelScript::ZScript {

using VirtualMachine::VMData;

ZScriptObject::ZScriptObject() = default;

ZScriptObject::~ZScriptObject() {
    // Its instructions refer to the script.
    vm.reset();
}

void ZScriptObject::Describe(Engine::Type<ZScriptObject>& type) {
    type.Field("StateList", &ZScriptObject::StateList)
        .Field("script", &ZScriptObject::script)
        .Field("subScript", &ZScriptObject::subScript)
        .Field("enableFlags", &ZScriptObject::enableFlags)
        .Field("dontReportTransition", &ZScriptObject::dontReportTransition)
        .Field("newState", &ZScriptObject::newState)
        .Field("oldState", &ZScriptObject::oldState)
        .Field("useUnscaledTime", &ZScriptObject::useUnscaledTime);
}

void ZScriptObject::Construct(Services::InitService& initService, Services::UpdateService& updateService,
                              VirtualMachine::VirtualMachineFactory& virtualMachineFactory) {
    vmFactory = &virtualMachineFactory;
    updateService.Register(*this);
    initService.Register(*this);
}

void ZScriptObject::Init() {
    if (!Engine::Guarded(this, [this] { vm = vmFactory->Create(script, subScript, *this); }))
        return;
    if (!dontReportTransition) {
        relays.push_back(vm->OnTransitionStart.Subscribe([this] { OnStartTransition.Raise(*this); }));
        relays.push_back(vm->OnTransitionEnd.Subscribe([this] { OnEndTransition.Raise(*this); }));
        relays.push_back(vm->OnInstantTransition.Subscribe([this] { OnInstantTransition.Raise(); }));
    }
    EvaluateEnableUpdate();
}

void ZScriptObject::UpdateTick(float dt) {
    // Ticks used up by the delay do not reach the machine, nor does their time: a delay of 2 skips
    // two ticks and the third runs.
    if (frameDelay > 0)
        --frameDelay;
    else if (vm)
        vm->UpdateFrame(dt);
}

void ZScriptObject::OnEnable() {
    // Saved with the state, so that `AlwaysAfterFirstActive` still holds after a load.
    firstEnable = true;
    EvaluateEnableUpdate();
}

void ZScriptObject::EvaluateEnableUpdate() {
    // The result is a snapshot: activity in the hierarchy is read at this moment and stored until
    // the next call.
    switch (enableFlags) {
    case EnableFlags::AlwaysAfterFirstActive:
        enableUpdate = firstEnable;
        break;
    case EnableFlags::Always:
        enableUpdate = true;
        break;
    case EnableFlags::ActiveInHierarchy:
        enableUpdate = Owner().IsActiveInHierarchy();
        break;
    }
}

void ZScriptObject::SetState(std::string& state, std::string value, const OnStateChangeEvent& onChange) {
    // Copies `value` instead of moving it, since the event below still needs it. The events are
    // raised even when the old and new values are equal.
    const std::string previous = std::exchange(state, value);
    onChange.Raise(*this, previous, value);
    // Copies, because a handler may set a state again.
    OnStateChange.Raise(*this, std::string(oldState), std::string(newState));
}

void ZScriptObject::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) {
    if (!vm)
        return;
    EvaluateEnableUpdate();
    if (!levelData.SetByGuid(guids, *this, VMData{vm->GetData().pc, newState, oldState, firstEnable}))
        Engine::Log::Error(Owner(), "ZScriptObject:UpdateLevelData: Can't resolve id of {}", Name());
}

void ZScriptObject::LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) {
    const VMData* saved = levelData.FindByGuid<VMData>(guids, *this);
    if (!saved)
        return;
    // Written directly and not through `SetState`, so these assignments raise no change events.
    newState = saved->newState;
    oldState = saved->oldState;
    // Has to be restored before the evaluation, which reads it.
    firstEnable = saved->firstEnable;
    EvaluateEnableUpdate();
    // Without a machine the states are still restored, but there is no position to set.
    if (vm)
        vm->SetData(*saved);
}

}
