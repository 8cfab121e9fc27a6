#pragma once

#include "Engine/Container/Hooks.h"
#include "OstrelScript/Services/Registered.h"

#include <vector>

namespace Engine {
class Time;
}

namespace OstrelScript {

class IUpdateReceiver {
public:
    virtual ~IUpdateReceiver() = default;

    /// Asked every frame.
    virtual bool EnableUpdate() const = 0;
    virtual bool UseUnscaledTime() const { return false; }
    virtual void UpdateTick(float dt) = 0;
};

}

namespace OstrelScript::Services {

/// Steps a scene's receivers once a frame, in the order of registration.
class UpdateService final : public Engine::ITickable {
public:
    explicit UpdateService(const Engine::Time& time) : time(time) {}

    /// One registered during a tick joins the next.
    void Register(IUpdateReceiver& target) { receivers.emplace_back(target); }
    void Clear() { receivers.clear(); }

    void Pause() { isEnabled = false; }
    void Unpause() { isEnabled = true; }

    void Tick() override;

private:
    const Engine::Time& time;
    std::vector<Registered<IUpdateReceiver>> receivers;
    bool isEnabled = true;
};

}
