#pragma once

#include "Engine/Container/Injection.h"
#include "Engine/Tasks/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace ZSystem::GameState {

class IGameState {
public:
    virtual ~IGameState() = default;

    virtual void Enter() = 0;
    /// The next state is entered when the task completes.
    virtual Engine::Task<> Exit() = 0;
};

class IGameStateFactory {
public:
    virtual ~IGameStateFactory() = default;

    /// The one instance of that state; an error when it is not bound.
    template <std::derived_from<IGameState> State>
    State& GetState() {
        return *static_cast<State*>(Resolve(Engine::TypeId::Of<State>()));
    }

private:
    virtual void* Resolve(Engine::TypeId state) = 0;
};

/// How the log and the analytics call a state: "ZSystem.GameState.MenuState".
std::string StateName(const std::type_info& state);

/// The flow between scenes. A request exits the current state at once, and enters the new one in the update that
/// follows the old one's late tick; of several requests before that tick the last holds.
class IGameStateMachine {
public:
    virtual ~IGameStateMachine() = default;

    template <std::derived_from<IGameState> State>
    void ChangeState() {
        Request({StateName(typeid(State)), &Obtain<State>, [](IGameState& state) { state.Enter(); }});
    }

    template <std::derived_from<IGameState> State>
    void ChangeState(typename State::Payload payload) {
        Request({StateName(typeid(State)) + ", payload: " + State::PayloadText(payload), &Obtain<State>,
                 [payload](IGameState& state) { static_cast<State&>(state).Enter(payload); }});
    }

protected:
    struct Change {
        std::string description;
        IGameState& (*obtain)(IGameStateFactory&);
        std::function<void(IGameState&)> enter;
    };

private:
    template <class State>
    static IGameState& Obtain(IGameStateFactory& factory) {
        return factory.GetState<State>();
    }

    virtual void Request(Change change) = 0;
};

}
