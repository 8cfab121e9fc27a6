/*
 * Swaps scenes at fixed points and keeps both scene pointers filled between operations, using an
 * empty scene where there is nothing to show. The active scene's scope is a child of the
 * persistent scene's scope, so the active scene is made after it and taken down before it.
 * Requested loads queue up until RunRequestedLoads; failures are answered there, successes later
 * by AnswerLoads.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentLoop.h"
#include "Engine/Scene/SceneReader.h"

namespace Engine {
namespace {

constexpr const char* PersistentName = "Project";

}

SceneManager::SceneManager(Container& engineScope, Assets& assets, ComponentLoop& loop)
    : engineScope(engineScope),
      assets(assets),
      loop(loop),
      persistent(std::make_unique<Scene>(PersistentName, engineScope, assets, loop)) {
    persistent->Compose({});
    MakeEmptyActive();
}

SceneManager::~SceneManager() = default;

void SceneManager::LoadProject(const std::string& file, const std::function<void(Container&)>& install) {
    auto project = std::make_unique<Scene>(PersistentName, engineScope, assets, loop);
    // Reading comes before unloading, so a file that cannot be read leaves the current scenes
    // standing.
    ReadScene(file, *project, assets, &buildOrder);
    UnloadAll();
    persistent = std::move(project);
    // Comes before Compose, so that installers and callbacks of the project already find an active
    // scene.
    MakeEmptyActive();
    persistent->Compose(install);
}

Task<> SceneManager::LoadSceneAsync(std::string name) {
    return requested.emplace_back(std::move(name)).done.GetTask();
}

Task<> SceneManager::LoadSceneAsync(int buildIndex) {
    co_await LoadSceneAsync(At(buildOrder, buildIndex, "the build order"));
}

void SceneManager::LoadScene(const std::string& name, const std::function<void(Container&)>& install) {
    auto next = std::make_unique<Scene>(name, persistent->Scope(), assets, loop);
    ReadScene("scenes/" + name + ".json", *next, assets);
    UnloadActive();
    // The old scene is deleted here. UnloadActive has ended it, so its destructor runs no
    // callbacks again.
    active = std::move(next);
    try {
        active->Compose(install);
    } catch (const std::exception& exception) {
        const std::string message = fmt::format("scenes/{}.json: {}", name, exception.what());
        // Compose may have failed halfway, so the scene is ended before the empty one replaces it.
        active->End();
        MakeEmptyActive();
        throw Error(message);
    }
    Guarded(active.get(), [this] { OnSceneLoaded.Raise(*active); });
}

int SceneManager::ActiveBuildIndex() const {
    // A name listed twice gives its first place: with Menu, Hall, Menu the answer for Menu is 0.
    const auto found = std::ranges::find(buildOrder, active->Name());
    return found == buildOrder.end() ? -1 : static_cast<int>(found - buildOrder.begin());
}

void SceneManager::KeepAcrossScenes(SceneObject& object) {
    // Detaching first keeps the world pose and settles whether the object is active without its
    // old parent. MoveTo then changes just the scene.
    object.SetParent(nullptr);
    object.MoveTo(*persistent, nullptr);
}

void SceneManager::RunRequestedLoads() {
    // The queue is taken whole, so a load requested by a callback during these loads waits for the
    // next call instead of changing the list being walked.
    for (Request& request : std::exchange(requested, {})) {
        try {
            LoadScene(request.name);
        } catch (const std::exception&) {
            // At once, before the frame runs what the failed scene's objects set going, such as their writes: the
            // waiter may end the run.
            request.done.SetError(std::current_exception());
            continue;
        }
        finished.push_back(std::move(request));
    }
}

void SceneManager::AnswerLoads() {
    for (const Request& request : std::exchange(finished, {}))
        request.done.SetResult();
}

void SceneManager::UnloadActive() {
    Guarded(active.get(), [this] { OnSceneUnloading.Raise(*active); });
    active->End();
    // Ends what was still waiting to be destroyed and frees the ended objects while the scene
    // itself still exists.
    loop.RunDestruction();
}

void SceneManager::UnloadAll() {
    // Waiting requests belong to the old project and are dropped without being carried out.
    requested.clear();
    finished.clear();
    UnloadActive();
    persistent->End();
    loop.RunDestruction();
    active.reset();
    persistent.reset();
}

void SceneManager::MakeEmptyActive() {
    // Needs `persistent` to be set, since its scope becomes the parent.
    active = std::make_unique<Scene>("", persistent->Scope(), assets, loop);
    active->Compose({});
}

}
