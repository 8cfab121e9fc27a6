/*
 * Turns a level's exit, completion and reload into state changes of the game flow.
 */
#include "Porvan/GameState/GameStateProxy.h"

#include "OstrelScript/LevelSave/FileManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Porvan/GameState/States.h"

namespace ZSystem::GameState {

void GameStateProxy::ExitLevel() {
    gameStateMachine.ChangeState<SaveThenLoadMenuState>();
}

void GameStateProxy::CompleteLevel(const OstrelScript::Services::LevelAsset& levelAsset) {
    gameStateMachine.ChangeState<CompleteThenLoadDioramaState>({levelAsset});
}

void GameStateProxy::ReloadLevel() {
    // The false asks for a start without the save, in the scene that the file manager names.
    gameStateMachine.ChangeState<LoadLevelState>({fileManager.SceneName(), false});
}

}
