#pragma once

#include "Engine/Container/Hooks.h"
#include "Porvan/GameState/IGameStateMachine.h"

namespace Engine {
class Scheduler;
}

namespace ZSystem::GameState {

/// Reports its entry and exit to the analytics, and takes until its next late tick to exit.
class BaseState : public Engine::Object, public IGameState, public Engine::ILateTickable {
public:
    explicit BaseState(IGameStateMachine& stateMachine) : BaseState(stateMachine, Spelling::Plain) {}

    void Construct(Engine::Scheduler& frameScheduler) { scheduler = &frameScheduler; }

    void Enter() override;
    Engine::Task<> Exit() override;
    void LateTick() override;

protected:
    /// States with a payload spell their events differently, and the analytics know them by those names.
    enum class Spelling { Plain, Underscored };

    BaseState(IGameStateMachine& stateMachine, Spelling spelling) : stateMachine(stateMachine), spelling(spelling) {}

    void ReportEntering(const std::string& suffix) const;

    IGameStateMachine& stateMachine;

private:
    std::string EventName() const;

    Spelling spelling;
    Engine::Scheduler* scheduler = nullptr;
    /// Present while an exit is pending. Replacing it abandons that exit.
    std::optional<Engine::CompletionSource<>> exitToken;
};

/// A state that is entered with a value, which a `ToText` beside it names for the log.
template <class Value>
class PayloadState : public BaseState {
public:
    using Payload = Value;

    explicit PayloadState(IGameStateMachine& stateMachine) : BaseState(stateMachine, Spelling::Underscored) {}

    static std::string PayloadText(const Payload& payload) { return ToText(payload); }

    using BaseState::Enter;
    virtual void Enter(Payload payload) { ReportEntering(" payload " + PayloadText(payload)); }
};

}
