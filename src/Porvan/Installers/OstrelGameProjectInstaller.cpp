/*
 * Binds the level-loading and saving services, each as an implementation behind its interface, so
 * that users depend on the interface alone.
 */
#include "Porvan/Installers/OstrelGameProjectInstaller.h"

#include "Porvan/GameState/FileLoader.h"
#include "Porvan/GameState/GuidResolver.h"
#include "Porvan/GameState/LevelDataHolder.h"
#include "Porvan/GameState/SceneLoader.h"
#include "Porvan/GameState/UpdateCallService.h"
#include "Porvan/LevelSave/LevelSaveService.h"

namespace ZSystem::GameState {

// A replacement service needs a change only to its first template argument, as long as it
// implements the same interface.
void OstrelGameProjectInstaller::InstallBindings(Engine::Container& container) {
    Engine::Log::Info("Setting up game project dependencies");
    container.Bind<GuidResolver, OstrelScript::SceneGuid::IGuidResolver>();
    container.Bind<UpdateCallService, IUpdateCallService>();
    container.Bind<LevelDataHolder, ILevelDataHolder>();
    container.Bind<SceneLoader, ISceneLoader>();
    container.Bind<FileLoader, IFileLoader>();
    container.Bind<Porvan::LevelSave::LevelSaveService, Porvan::LevelSave::ILevelSaveService>();
}

}
