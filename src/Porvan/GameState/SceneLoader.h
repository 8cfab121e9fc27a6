/*
 * Offers scene changes as tasks that the caller can wait for. The menu, the diorama and the
 * current level differ only in the name they pass on, so work common to scene loads belongs in
 * `LoadSceneAsync`.
 */
#pragma once

#include "Engine/Tasks/Task.h"

namespace Engine {
class SceneManager;
}

namespace ZSystem::GameState {

/// Each task completes once the new scene has replaced the old one and is composed, before its first update.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    virtual Engine::Task<> LoadMenuAsync() = 0;
    virtual Engine::Task<> LoadDioramaAsync() = 0;
    virtual Engine::Task<> ReLoadCurrentLevel() = 0;
    virtual Engine::Task<> LoadSceneAsync(const std::string& sceneName) = 0;
};

class SceneLoader final : public ISceneLoader {
public:
    // Handed to the scene manager as they stand, so these must match the scenes' real names.
    static constexpr const char* MenuSceneName = "00_00_MainMenu";
    static constexpr const char* DioramaSceneName = "00_00_Diorama";

    explicit SceneLoader(Engine::SceneManager& scenes) : scenes(scenes) {}

    Engine::Task<> LoadMenuAsync() override { return LoadSceneAsync(MenuSceneName); }
    Engine::Task<> LoadDioramaAsync() override { return LoadSceneAsync(DioramaSceneName); }
    Engine::Task<> ReLoadCurrentLevel() override;
    Engine::Task<> LoadSceneAsync(const std::string& sceneName) override;

private:
    // Not owned; it must outlive the loader.
    Engine::SceneManager& scenes;
};

}
