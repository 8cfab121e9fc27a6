/*
 * Holds one current state and swaps it on request: the old state's exit runs first, then the new
 * state is fetched through the factory, made current and entered.
 */
#pragma once

#include "Porvan/GameState/IGameStateMachine.h"

namespace ZSystem::GameState {

class GameStateFactory final : public IGameStateFactory {
public:
    explicit GameStateFactory(Engine::Container& container) : container(container) {}

private:
    void* Resolve(Engine::TypeId state) override;

    Engine::Container& container;
};

class GameStateMachine final : public Engine::Object, public IGameStateMachine {
public:
    explicit GameStateMachine(IGameStateFactory& gameStateFactory) : gameStateFactory(gameStateFactory) {}

private:
    void Request(Change change) override;
    void Enter(const Change& change);

    IGameStateFactory& gameStateFactory;
    /* Null until the first request, which therefore enters its state at once. */
    IGameState* currentState = nullptr;
};

}
