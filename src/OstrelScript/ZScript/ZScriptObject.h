#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/DebugInfo/IDebugInfoProvider.h"
#include "OstrelScript/Instructions/IInstructionDefinition.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"
#include "OstrelScript/Services/InitService.h"
#include "OstrelScript/Services/UpdateService.h"
#include "OstrelScript/Values/IStatefulObject.h"
#include "OstrelScript/ZScript/ILabelListProvider.h"

namespace OstrelScript::VirtualMachine {
class VirtualMachineFactory;
class VM;
}

namespace OstrelScript::ZScript {

/// When a script runs.
enum class EnableFlags { AlwaysAfterFirstActive, Always, ActiveInHierarchy };

/// Carries one script and runs it. With a `$guid`, its place in the script and its states are saved with the level.
class ZScriptObject final : public Engine::Component,
                            public IStatefulObject,
                            public IInit,
                            public SceneGuid::IGuidObject,
                            public LevelSave::ILevelSaveAmbush,
                            public ILabelListProvider,
                            public DebugInfo::IDebugInfoProvider,
                            public IUpdateReceiver {
public:
    ZScriptObject();
    ~ZScriptObject() override;

    static void Describe(Engine::Type<ZScriptObject>& type);
    void Construct(Services::InitService& initService, Services::UpdateService& updateService,
                   VirtualMachine::VirtualMachineFactory& virtualMachineFactory);

    /// Builds the machine. A script that fails here stays inert.
    void Init() override;
    /// Null before that, and after a failure.
    const VirtualMachine::VM* Machine() const { return vm.get(); }
    /// The entries; preprocessed once the machine is built.
    const Instructions::Script& Entries() const { return script; }

    bool EnableUpdate() const override { return enableUpdate; }
    bool UseUnscaledTime() const override { return useUnscaledTime; }
    void UpdateTick(float dt) override;

    std::vector<std::string> GetStateList() const override { return StateList; }
    const std::string& NewState() const override { return newState; }
    void SetNewState(std::string state) override { SetState(newState, std::move(state), OnNewStateChange); }
    const std::string& OldState() const override { return oldState; }
    void SetOldState(std::string state) override { SetState(oldState, std::move(state), OnOldStateChange); }

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

private:
    void OnEnable() override;
    void OnDisable() override { EvaluateEnableUpdate(); }
    void EvaluateEnableUpdate();
    void SetState(std::string& state, std::string value, const OnStateChangeEvent& onChange);

    // What every tick reads comes first, beside `IUpdateReceiver`, to share its cache line.
    bool enableUpdate = false;
    bool useUnscaledTime = false;
    /// Ticks still to skip, so that a saved level is loaded before the script starts.
    int frameDelay = 5;
    std::unique_ptr<VirtualMachine::VM> vm;

    std::vector<std::string> StateList;
    Instructions::Script script;
    /// Each begins with the `Label` that names it.
    std::vector<Instructions::Script> subScript;
    EnableFlags enableFlags = EnableFlags::AlwaysAfterFirstActive;
    /// For scripts that never rest, which would otherwise hold back every snapshot.
    bool dontReportTransition = false;
    std::string newState;
    std::string oldState;

    bool firstEnable = false;
    VirtualMachine::VirtualMachineFactory* vmFactory = nullptr;
    Engine::Subscriptions relays;
};

}
