#pragma once

#include "Engine/App/Application.h"
#include "Engine/Container/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"

#include <gmock/gmock.h>

namespace Testing {

class FakeWallClock;
class MemoryFileSystem;

/// The whole engine without a window, on a fixed time step, with the real `content/` (and `tests/content/` before
/// it), a disk in memory and a clock that the test sets.
///
/// An error or exception that is logged and not claimed with `TakeErrors` fails the test. Set FERNWAY_TEST_LOG in the
/// environment to see the log.
class TestWorld {
public:
    static constexpr float FrameTime = 1.0f / 60;

    using Install = std::function<void(Engine::Container&)>;

    struct Options {
        std::function<void(Engine::TypeRegistry&)> registerTypes;
        /// Replaces bindings of the engine scope.
        Install installPlatform;
        /// The disk of an earlier world, to restart on; a new one when null.
        std::shared_ptr<MemoryFileSystem> disk;
        /// What the device's environment says in LANG, whatever the machine's.
        std::string systemLocale = "en_GB.UTF-8";
    };

    TestWorld() : TestWorld(Options()) {}
    explicit TestWorld(const Options& options);
    virtual ~TestWorld();

    /// Loads a scene file's text, or just its list of objects, under the name "Test". `install` adds bindings to the
    /// scene's scope after its installers have run. Mistakes are thrown.
    Engine::Scene& Load(std::string_view json, const Install& install = {});
    /// Puts a file under `content/`, for this world only.
    void AddContent(const std::string& file, std::string bytes);

    /// Background work that a frame started is done before the next one.
    void Step(int frames = 1, float frameTime = FrameTime);
    void StepSeconds(float seconds);
    /// Steps until the condition holds; false when it still does not after that long.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    Engine::Application& App() { return *application; }
    Engine::Scene& GetScene() { return application->Scenes().ActiveScene(); }
    MemoryFileSystem& Disk() { return *disk; }
    std::shared_ptr<MemoryFileSystem> ShareDisk() { return disk; }
    FakeWallClock& Clock() { return *clock; }

    /// The first object, in the active or else the persistent scene, whose path ends with `path`; throws if none.
    Engine::SceneObject& Object(std::string_view path);
    Engine::SceneObject* TryObject(std::string_view path);

    /// The component of the object at `path`.
    template <class T>
    T& Get(std::string_view path) {
        return Object(path).RequireComponent<T>();
    }

    /// A service of the active scene's scope or of one above it.
    template <class T>
    T& Resolve() {
        return GetScene().Scope().Resolve<T>();
    }

    /// Every message so far, as "context: text" or "text".
    std::vector<std::string> Messages() const;
    bool HasLogged(std::string_view text) const;
    /// Lets go of the messages so far, but not of the errors.
    void ForgetMessages();
    /// The errors and exceptions since the last call.
    std::vector<std::string> TakeErrors();

    /// Ends the run ahead of the destructor: for a derived world whose fakes the scene still uses.
    void Shutdown() { application.reset(); }

private:
    void Hear(const Engine::LogMessage& message);

    mutable std::mutex logMutex;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    Engine::LogListener listener;
    std::shared_ptr<MemoryFileSystem> disk;
    std::unique_ptr<FakeWallClock> clock;
    std::unique_ptr<Engine::Application> application;
};

}
