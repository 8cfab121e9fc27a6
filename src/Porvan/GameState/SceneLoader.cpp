/*
 * Starts scene loads by name; a reload uses the active scene's own name.
 */
#include "Porvan/GameState/SceneLoader.h"

#include "Engine/Scene/SceneManager.h"
#include "OstrelScript/ZLog.h"

namespace ZSystem::GameState {

Engine::Task<> SceneLoader::ReLoadCurrentLevel() {
    return LoadSceneAsync(scenes.ActiveScene().Name());
}

Engine::Task<> SceneLoader::LoadSceneAsync(const std::string& sceneName) {
    // The log gets the new name when the load is requested, before it completes.
    OstrelScript::ZLog::SetScene(sceneName);
    return scenes.LoadSceneAsync(sceneName);
}

}
