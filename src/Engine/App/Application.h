#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Files/Folders.h"

#include <functional>
#include <memory>

namespace Engine {

class Container;
class SceneManager;
class TypeRegistry;

/// One run of the engine. It owns the engine scope, the parent of the project scope, which offers the application
/// itself, `Folders`, `Time`, `FrameLoop`, `Scheduler`, `RoutineRunner`, `TypeRegistry`, `Assets`, `GraphSerializer`,
/// `SceneManager` and what `InstallModules` and the host bind.
class Application {
public:
    struct Host {
        Folders folders;
        /// Registers the game's classes; the engine's are there already.
        std::function<void(TypeRegistry&)> registerTypes;
        /// Binds what stands behind the engine's interfaces. Its bindings hold over the engine's own.
        std::function<void(Container&)> installPlatform;
    };

    explicit Application(const Host& host);
    Application(const Application&) = delete;
    /// Unloads the scenes and finishes the pending file work.
    ~Application();

    /// Builds the project scope from "project.json" and loads its first scene. A failure is thrown, and the run has
    /// failed.
    void Start();
    void RunFrame(float realSeconds);

    /// Tells the components, if it is a change. The host pauses before it quits.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return paused; }

    /// Asks the host to end the run after this frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// Ends the run after this frame as a failure, which the caller has logged. From now on nothing is written: the
    /// file store is sealed, the host exits non-zero without pausing, and `OnQuitting` is not raised.
    void Fail();
    bool HasFailed() const { return failed; }

    Container& Scope() const;
    SceneManager& Scenes() const;

    /// Raised after the components have heard of it.
    Event<bool> OnPause;
    /// Raised when the run ends, unless it failed, while everything still stands.
    Event<> OnQuitting;

private:
    struct Core;

    std::unique_ptr<Core> core;
    bool paused = false;
    bool quitRequested = false;
    bool failed = false;
};

}
