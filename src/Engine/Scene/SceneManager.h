#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Task.h"

#include <functional>

namespace Engine {

/// Holds the persistent scene, whose scope is the project scope, and the one active scene.
class SceneManager {
public:
    SceneManager(Container& engineScope, Assets& assets, ComponentLoop& loop);
    ~SceneManager();

    /// Builds the persistent scene from a project file: `{ "scenes": [names in build order], "objects": [...] }`.
    /// Until then that scene is empty. `install` may add bindings after the file's installers have run.
    void LoadProject(const std::string& file, const std::function<void(Container&)>& install = {});

    /// Replaces the active scene by "scenes/<name>.json" before the next frame; the task completes in that frame.
    /// A mistake in the file fails the task and leaves the old scene running. A failure while the new scene is being
    /// composed fails it and leaves an empty scene. A failed task ends at once, before the rest of that frame.
    Task<> LoadSceneAsync(std::string name);
    Task<> LoadSceneAsync(int buildIndex);
    /// The same at once, between frames only; failures are thrown.
    void LoadScene(const std::string& name, const std::function<void(Container&)>& install = {});

    /// During a load this is the new scene from the moment that its installers run.
    Scene& ActiveScene() const { return *active; }
    Scene& PersistentScene() const { return *persistent; }
    const std::vector<std::string>& BuildOrder() const { return buildOrder; }
    /// -1 when the active scene is not in the build order.
    int ActiveBuildIndex() const;

    /// Makes the object a root of the persistent scene.
    void KeepAcrossScenes(SceneObject& object);

    Event<Scene&> OnSceneLoaded;
    /// Raised while the scene still stands.
    Event<Scene&> OnSceneUnloading;

private:
    friend class Application;

    struct Request {
        std::string name;
        CompletionSource<> done;
    };

    void RunRequestedLoads();
    void AnswerLoads();
    void UnloadAll();
    void UnloadActive();
    void MakeEmptyActive();

    Container& engineScope;
    Assets& assets;
    ComponentLoop& loop;
    std::vector<std::string> buildOrder;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
    std::vector<Request> requested;
    std::vector<Request> finished;
};

}
