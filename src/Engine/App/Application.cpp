/*
 * Builds the engine's services, drives them frame by frame and takes them down again. `Core` holds
 * them as members, and the constructor binds them into one scope, through which modules and scenes
 * reach them. `Start` then loads the project and its first scene, and `RunFrame` advances
 * everything by one step, in an order that lets later steps see what earlier ones did. `Fail` and
 * the destructor share the `failed` flag, which decides whether quitting is announced.
 */
#include "Engine/App/Application.h"

#include "Engine/App/FrameLoop.h"
#include "Engine/App/Modules.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Container/Container.h"
#include "Engine/Core/Time.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/ComponentLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/GraphSerializer.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Engine/Tasks/Scheduler.h"

namespace Engine {

struct Application::Core {
    explicit Core(Folders hostFolders) : folders(std::move(hostFolders)) {}
    // The worker may still be using a service of the scope.
    ~Core() { scheduler.Shutdown(); }

    // Calls the engine's scope first, then the persistent scene's and the active scene's, so
    // services tick before those that build on them.
    void ForEachScope(void (Container::*call)()) {
        (scope.*call)();
        (scenes.PersistentScene().Scope().*call)();
        (scenes.ActiveScene().Scope().*call)();
    }

    // Members are built from top to bottom and destroyed in reverse. Each may only refer to those
    // above it: `scenes` takes `scope`, `assets` and `components`, so it stands last and goes
    // first.
    Folders folders;
    Time time;
    FrameLoop phases;
    Scheduler scheduler{time};
    RoutineRunner routines{time};
    TypeRegistry types;
    Assets assets{types, folders.content};
    GraphSerializer serializer{assets};
    Container scope;
    ComponentLoop components{time, routines};
    SceneManager scenes{scope, assets, components};
};

// Engine types are registered before the host's, and the host binds after `InstallModules` so that
// its bindings prevail. If a step throws, `~Application` does not run, but `~Core` still shuts the
// scheduler down.
Application::Application(const Host& host) : core(std::make_unique<Core>(host.folders)) {
    RegisterModuleTypes(core->types);
    if (host.registerTypes)
        host.registerTypes(core->types);

    Container& scope = core->scope;
    scope.BindInstance(*this);
    scope.BindInstance(core->folders);
    scope.BindInstance(core->time);
    scope.BindInstance(core->phases);
    scope.BindInstance(core->scheduler);
    scope.BindInstance(core->routines);
    scope.BindInstance(core->types);
    scope.BindInstance(core->assets);
    scope.BindInstance(core->serializer);
    scope.BindInstance(core->scenes);
    InstallModules(scope);
    if (host.installPlatform)
        host.installPlatform(scope);
    scope.MakeEager();
    scope.Initialize();
}

Application::~Application() {
    if (!failed)
        Guarded(nullptr, [this] { OnQuitting.Raise(); });
    // The worker stops before the scenes and services that it may be using go away. `~Core` shuts
    // down once more, so `Shutdown` must bear a second call.
    core->scheduler.Shutdown();
    core->scenes.UnloadAll();
    core->scope.Dispose();
}

void Application::Start() {
    try {
        core->scenes.LoadProject("project.json");
        core->scenes.LoadScene(At(core->scenes.BuildOrder(), 0, "project.json: scenes"));
    } catch (...) {
        Fail();
        throw;
    }
}

void Application::Fail() {
    // Both flags are set before the store is resolved, so the run counts as failed whatever
    // happens there.
    failed = quitRequested = true;
    core->scope.Resolve<FileStore>().Seal();
}

void Application::RunFrame(float realSeconds) {
    // Loads run before any phase or update of this frame, so no scene changes halfway through it.
    core->scenes.RunRequestedLoads();

    core->time.Advance(realSeconds);
    core->phases.Run(FramePhase::Input);
    core->phases.Run(FramePhase::Pointers);
    core->scheduler.Step();
    core->scenes.AnswerLoads();
    core->components.RunStarts();
    core->components.RunUpdates();
    core->ForEachScope(&Container::Tick);
    core->routines.Step();
    core->phases.Run(FramePhase::Physics);
    core->phases.Run(FramePhase::Animation);
    // What was enabled during this frame starts before it is first drawn.
    core->components.RunStarts();
    // Late updates come after physics and animation, and so find the poses of this frame.
    core->components.RunLateUpdates();
    core->ForEachScope(&Container::LateTick);
    core->components.RunDestruction();
    core->phases.Run(FramePhase::Layout);
    core->phases.Run(FramePhase::Drawing);
}

void Application::SetPaused(bool isPaused) {
    // `exchange` stores the new value and returns the old one: pausing twice gives true and true
    // the second time, and nobody is told. Callbacks below already see the new state.
    if (std::exchange(paused, isPaused) == isPaused)
        return;
    ComponentLoop::RunPause(core->scenes.PersistentScene(), paused);
    ComponentLoop::RunPause(core->scenes.ActiveScene(), paused);
    Guarded(nullptr, [this] { OnPause.Raise(paused); });
}

Container& Application::Scope() const {
    return core->scope;
}

SceneManager& Application::Scenes() const {
    return core->scenes;
}

}
