#include "Porvan/GameState/GameStateMachine.h"

#include "Engine/Core/Log.h"

namespace ZSystem::GameState {

std::string StateName(const std::type_info& state) {
    return "ZSystem.GameState." + Engine::TypeName(state);
}

void* GameStateFactory::Resolve(Engine::TypeId state) {
    return Engine::Detail::Resolve(container, state, true);
}

void GameStateMachine::Request(Change change) {
    Engine::Log::Info("ChangeState to {}", change.description);
    if (currentState)
        currentState->Exit().Then(*this, [this, change = std::move(change)] { Enter(change); });
    else
        Enter(change);
}

void GameStateMachine::Enter(const Change& change) {
    Engine::Log::Info("EnterState {}", change.description);
    // Current first, so that a state which asks for its successor while entering is the one that exits.
    currentState = &change.obtain(gameStateFactory);
    change.enter(*currentState);
}

}
