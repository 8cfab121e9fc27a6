#pragma once

namespace OstrelScript::Services {
struct LevelAsset;
}

namespace ZSystem::GameState {

/// How a level is left. Each change happens in a later frame.
class IGameStateProxy {
public:
    virtual ~IGameStateProxy() = default;

    /// Saves the level and goes to the main menu.
    virtual void ExitLevel() = 0;
    virtual void CompleteLevel(const OstrelScript::Services::LevelAsset& levelAsset) = 0;
    /// Starts the level afresh, without its save.
    virtual void ReloadLevel() = 0;
};

}
