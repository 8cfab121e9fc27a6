/*
 * Lets level code leave, finish or restart a level without knowing the flow's states, by
 * forwarding each call to the state machine.
 */
#pragma once

#include "OstrelScript/IGameStateProxy.h"

namespace OstrelScript::LevelSave {
class FileManager;
}

namespace ZSystem::GameState {

class IGameStateMachine;

class GameStateProxy final : public IGameStateProxy {
public:
    GameStateProxy(IGameStateMachine& gameStateMachine, OstrelScript::LevelSave::FileManager& fileManager)
        : gameStateMachine(gameStateMachine), fileManager(fileManager) {}

    void ExitLevel() override;
    void CompleteLevel(const OstrelScript::Services::LevelAsset& levelAsset) override;
    void ReloadLevel() override;

private:
    IGameStateMachine& gameStateMachine;
    /* Held by reference, like the state machine, so both must outlive the proxy. */
    OstrelScript::LevelSave::FileManager& fileManager;
};

}
