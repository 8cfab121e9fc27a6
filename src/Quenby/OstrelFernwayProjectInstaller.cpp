/*
 * Fills the dependency container with the state machine, the factory and proxy beside it, and the
 * states of the game. The machine's parts are bound first and the states second, in two helpers
 * that the installer calls.
 */
#include "Quenby/OstrelFernwayProjectInstaller.h"

#include "Porvan/GameState/GameStateMachine.h"
#include "Porvan/GameState/GameStateProxy.h"
#include "Porvan/GameState/States.h"

namespace ZSystem::GameState {

namespace {

void BindStateMachine(Engine::Container& container) {
    container.Bind<GameStateFactory, IGameStateFactory>();
    container.Bind<GameStateMachine, IGameStateMachine>();
    container.Bind<GameStateProxy, IGameStateProxy>();
}

void BindStates(Engine::Container& container) {
    // States are bound by their own class alone, with no interface.
    container.Bind<LoadFallback>();
    container.Bind<LoadDioramaState>();
    container.Bind<DioramaState>();
    container.Bind<LoadMenuState>();
    container.Bind<MenuState>();
    container.Bind<PlayLevelState>();
    container.Bind<LoadLevelState>();
    container.Bind<SaveThenLoadMenuState>();
    container.Bind<SaveThenReLoad>();
    container.Bind<LoadLevelSelectorState>();
    container.Bind<CompleteThenLoadDioramaState>();
}

}

// Does not call the base class's version, so none of its bindings come from here.
void OstrelFernwayProjectInstaller::InstallBindings(Engine::Container& container) {
    BindStateMachine(container);
    BindStates(container);
}

}
