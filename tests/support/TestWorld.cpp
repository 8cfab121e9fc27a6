/*
 * Hosts the engine's Application on substitutes for disk, clock, audio output and services, and
 * drives it frame by frame. Load turns a test's JSON into the scene "Test", Step and its relatives
 * advance it, and Object looks things up by the end of their path. Log messages arrive through
 * Hear in two lists under one mutex: all of them for searching, and errors until TakeErrors claims
 * them. The destructor fails the test if any are left.
 */
#include "support/TestWorld.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Scheduler.h"
#include "Platform/Modules.h"
#include "Platform/Services/DesktopDevice.h"
#include "Platform/Services/Services.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWallClock.h"
#include "support/MemoryFileSystem.h"

namespace Testing {
namespace {

// Walks depth first, parents before children. `ending` starts with a slash, so that only whole
// names match: "/Door" fits "Room/Door" but not "Room/BackDoor". The test of the name is a cheap
// filter that avoids building most paths.
Engine::SceneObject* FindEndingWith(std::span<Engine::SceneObject* const> objects, const std::string& ending) {
    for (Engine::SceneObject* object : objects) {
        if (ending.ends_with(object->Name()) && ('/' + object->Path()).ends_with(ending))
            return object;
        if (Engine::SceneObject* below = FindEndingWith(object->Children(), ending))
            return below;
    }
    return nullptr;
}

}

// The listener is set up before the application, so messages from its start are heard. In the
// class the lists and their mutex are declared ahead of the listener and the application after it;
// members are destroyed in reverse, so that order must stay.
TestWorld::TestWorld(const Options& options)
    : listener([this](const Engine::LogMessage& message) { Hear(message); }),
      disk(options.disk ? options.disk : std::make_shared<MemoryFileSystem>()),
      clock(std::make_unique<FakeWallClock>()) {
    Engine::Log::SetEcho(std::getenv("FERNWAY_TEST_LOG") != nullptr);
    application = std::make_unique<Engine::Application>(Engine::Application::Host{
        .folders = {.content = FERNWAY_SOURCE_DIR "/content",
                    .player = "/data/player",
                    .keys = "/data/keys",
                    .services = "/data/services",
                    .config = "/config"},
        .registerTypes =
            [&](Engine::TypeRegistry& types) {
                Platform::RegisterTypes(types);
                if (options.registerTypes)
                    options.registerTypes(types);
            },
        .installPlatform =
            [&](Engine::Container& container) {
                container.Resolve<Engine::Assets>().AddFolder(FERNWAY_SOURCE_DIR "/tests/content");
                container.BindInstance<Engine::IFileSystem>(*disk);
                container.BindInstance<Engine::IWallClock>(*clock);
                // A fixed seed makes random choices repeat from run to run.
                container.Resolve<Engine::Random>().Seed(1);
                Platform::InstallLibraries(container, Platform::AudioDevice::Output::Silent);
                Platform::InstallServices(container, Platform::ServiceStorage::Memory);
                // The locale is copied into the factory, which may run after `options` is gone.
                // Variables other than LANG read as empty, whatever the machine has set.
                container.BindFrom<Engine::DeviceInfo>([locale = options.systemLocale](Engine::Container&) {
                    return std::make_unique<Engine::DeviceInfo>(Platform::ReadDeviceInfo(
                        [&](const char* variable) { return variable == std::string_view("LANG") ? locale : ""; }));
                });
                container.Bind<FakeUrlOpener, FakeUrlOpener, Engine::IUrlOpener>();
                // Runs last, so that a test can replace the bindings above.
                if (options.installPlatform)
                    options.installPlatform(container);
            }});
}

TestWorld::~TestWorld() {
    // Ending the application first lets errors that are logged during its shutdown count too.
    Shutdown();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged";
}

Engine::Scene& TestWorld::Load(std::string_view json, const Install& install) {
    // Whichever bracket comes first decides: "[]" has no brace at all, which find reports as the
    // largest position, so it is a list and gets wrapped in an object.
    const bool isList = json.find('[') < json.find('{');
    AddContent("scenes/Test.json", isList ? fmt::format(R"({{"objects": {}}})", json) : std::string(json));
    application->Scenes().LoadScene("Test", install);
    return GetScene();
}

void TestWorld::AddContent(const std::string& file, std::string bytes) {
    application->Scope().Resolve<Engine::Assets>().AddFile(file, std::move(bytes));
}

void TestWorld::Step(int frames, float frameTime) {
    auto& scheduler = application->Scope().Resolve<Engine::Scheduler>();
    for (int i = 0; i < frames; ++i) {
        scheduler.Flush();
        application->RunFrame(frameTime);
    }
    // Work that the last frame started is finished before the test looks at the result. With zero
    // frames, this flush is all that happens.
    scheduler.Flush();
}

void TestWorld::StepSeconds(float seconds) {
    Step(Engine::RoundToInt(seconds / FrameTime));
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: 0.05 seconds allow
    // 3 frames and 4 tests. With zero seconds it is tested once and nothing is stepped.
    for (int framesLeft = Engine::RoundToInt(seconds / FrameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

Engine::SceneObject& TestWorld::Object(std::string_view path) {
    if (Engine::SceneObject* object = TryObject(path))
        return *object;
    throw Engine::Error("no object \"{}\"", path);
}

Engine::SceneObject* TestWorld::TryObject(std::string_view path) {
    const std::string ending = '/' + std::string(path);
    Engine::SceneObject* found = FindEndingWith(GetScene().Roots(), ending);
    // The persistent scene is searched only when the active one has no match, so an object in the
    // active scene hides one of the same path there.
    return found ? found : FindEndingWith(application->Scenes().PersistentScene().Roots(), ending);
}

std::vector<std::string> TestWorld::Messages() const {
    const std::lock_guard lock(logMutex);
    return messages;
}

bool TestWorld::HasLogged(std::string_view text) const {
    const std::lock_guard lock(logMutex);
    return std::ranges::any_of(messages, [text](const std::string& line) { return line.find(text) != line.npos; });
}

void TestWorld::ForgetMessages() {
    const std::lock_guard lock(logMutex);
    // Swapping with a temporary also releases the memory, which clear() would keep.
    std::vector<std::string>().swap(messages);
}

std::vector<std::string> TestWorld::TakeErrors() {
    const std::lock_guard lock(logMutex);
    // The list is left empty, so errors taken here are not reported again by the destructor.
    return std::exchange(errors, {});
}

void TestWorld::Hear(const Engine::LogMessage& message) {
    const std::lock_guard lock(logMutex);
    messages.push_back(fmt::format("{}{}{}", message.context, message.context.empty() ? "" : ": ", message.text));
    // Every type other than Log and Warning counts as an error. The line is stored in both lists,
    // so ForgetMessages cannot hide it from TakeErrors.
    if (message.type != Engine::LogType::Log && message.type != Engine::LogType::Warning)
        errors.push_back(messages.back());
}

}
