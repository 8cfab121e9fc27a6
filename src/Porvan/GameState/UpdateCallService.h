/*
 * Passes each tick on to the registered receivers through an `UpdateService`. The level flow can
 * pause, resume or empty that list without the receivers taking part.
 */
#pragma once

#include "OstrelScript/Services/UpdateService.h"

namespace ZSystem::GameState {

/// The project's own per-frame calls, which the level flow switches off while a level loads.
class IUpdateCallService {
public:
    virtual ~IUpdateCallService() = default;

    virtual void EnableUpdate() = 0;
    // Separate from clearing: this pauses the calls, while `ClearUpdateCallers` empties the list.
    virtual void DisableUpdate() = 0;
    virtual void ClearUpdateCallers() = 0;
    virtual void RegisterCaller(OstrelScript::IUpdateReceiver& target) = 0;
};

class UpdateCallService final : public IUpdateCallService, public Engine::ITickable {
public:
    explicit UpdateCallService(const Engine::Time& time) : receivers(time) {}

    void EnableUpdate() override {
        receivers.Unpause();
        Engine::Log::Info("Loading:: UpdateCallService is enabled");
    }
    void DisableUpdate() override { receivers.Pause(); }
    void ClearUpdateCallers() override { receivers.Clear(); }
    void RegisterCaller(OstrelScript::IUpdateReceiver& target) override { receivers.Register(target); }
    // Forwarded while disabled too, since the pause is kept inside `receivers` and not tested
    // here.
    void Tick() override { receivers.Tick(); }

private:
    OstrelScript::Services::UpdateService receivers;
};

}
