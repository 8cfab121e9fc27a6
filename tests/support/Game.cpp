/*
 * Runs the whole game in a test world, on a disk and a services folder that can be handed on to a
 * later run. The constructor listens to the log, and each state it sees entered goes into
 * `states`; `State` and the waits read progress from there. The waits step the world until their
 * condition holds and throw when the time runs out. A render device is bound here only when a
 * picture folder is set.
 */
#include "support/Game.h"

#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Screen.h"
#include "OstrelScript/ITransitionMonitor.h"
#include "Platform/Services/Database.h"
#include "Platform/Window/Window.h"
#include "Quenby/Types.h"

namespace Testing {

using namespace ZSystem::GameState;

namespace {

/// Covers the ticks that a script skips at its start, and those from a tap to its first effect.
constexpr int QuietFrames = 10;

const char* const PictureFolder = std::getenv("FERNWAY_TEST_PICTURES");

glm::ivec2 PictureSize() {
    glm::ivec2 size{540, 960};
    // Text that holds just one number changes the width alone: "300" gives 300x960.
    if (const char* text = std::getenv("FERNWAY_TEST_SIZE"))
        std::sscanf(text, "%dx%d", &size.x, &size.y);
    return size;
}

/// Games overlap in a test that restarts, and there can be only one window.
Platform::Window& PictureWindow() {
    // Built on the first call, so a run without pictures opens no window.
    static Platform::Window window(PictureSize());
    return window;
}

TestWorld::Options OnDevice(const Game::Device& device, const TestWorld::Options& options) {
    return {.registerTypes =
                [own = options.registerTypes](Engine::TypeRegistry& types) {
                    Quenby::RegisterGameTypes(types);
                    if (own)
                        own(types);
                },
            .installPlatform =
                [own = options.installPlatform, folder = device.services->path](Engine::Container& container) {
                    container.BindValue(Platform::DatabaseFolder{folder});
                    if (PictureFolder)
                        container.BindInstance<Engine::IRenderDevice>(PictureWindow().Device());
                    if (own)
                        own(container);
                },
            .disk = device.disk,
            .systemLocale = options.systemLocale};
}

}

Game::Game(const Device& device, const Options& options)
    : TestWorld(OnDevice(device, options)),
      services(device.services),
      stateListener([this](const Engine::LogMessage& message) {
          constexpr std::string_view Entering = "EnterState ZSystem.GameState.";
          // A message "EnterState ZSystem.GameState.MenuState, ..." yields "MenuState". Without a
          // comma the length is still huge and `substr` stops at the end of the text.
          if (message.text.starts_with(Entering))
              states.emplace_back(message.text.substr(Entering.size(), message.text.find(',') - Entering.size()));
      }) {
    if (PictureFolder)
        Resolve<Engine::Screen>().Resize(PictureSize().x, PictureSize().y);
}

Game::~Game() {
    // Called here, since `states` and the other members would be gone by the time the base
    // destructor runs.
    Shutdown();
}

void Game::Boot() {
    Launch();
    const Engine::Handle<Engine::SceneObject> form = Object("ConsentForm");
    // A missing form counts as ready too, so the wait doesn't hang on a run that shows none.
    WaitFor("the start-up", [&] { return !form || form->IsActiveSelf(); }, 90);
    if (form)
        AnswerConsent(true);
    WaitFor("the first scene", [this] { return IsWaitingForPlayer(); }, 90);
    Step(QuietFrames);
}

void Game::AnswerConsent(bool accept) {
    WaitFor("the consent form", [this] { return Object("ConsentForm").IsActiveSelf(); });
    hand.Tap(accept ? "ConsentForm/Panel/Accept" : "ConsentForm/Panel/Decline");
}

void Game::LoadProject(const Install& install) {
    App().Scenes().LoadProject("project.json", install);
}

void Game::PlayLevel(const std::string& scene, bool withSave) {
    if (App().Scenes().BuildOrder().empty())
        LoadProject();
    // Coming from another level, the last state is "PlayLevelState" already, so the list must also
    // have grown.
    const std::size_t before = states.size();
    Machine().ChangeState<LoadLevelState>({scene, withSave});
    WaitFor(scene, [&] { return states.size() > before && State() == "PlayLevelState"; });
    Step(QuietFrames);
}

Game::Device Game::Quit() {
    App().SetPaused(true);
    // The destructor calls `Shutdown` once more after this, so it must bear a second call.
    Shutdown();
    return {ShareDisk(), services};
}

void Game::WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (StepUntil(condition, seconds))
        return;
    std::string message =
        fmt::format(R"(waited in vain for {}, in scene "{}" and state "{}")", what, GetScene().Name(), State());
    for (const std::string& error : TakeErrors())
        message += "\n  " + error;
    throw Engine::Error(message);
}

void Game::WaitForState(std::string_view state) {
    WaitFor(state, [&] { return State() == state; });
}

void Game::WaitForScene(std::string_view scene) {
    WaitFor(scene, [&] { return GetScene().Name() == scene && IsWaitingForPlayer(); });
}

void Game::Settle() {
    int quiet = 0;
    WaitFor("the level to come to rest", [&] {
        const auto* monitor = GetScene().Scope().TryResolve<Porvan::LevelSave::ITransitionMonitor>();
        // One moving check starts the count afresh, so it takes eleven quiet ones in a row. A
        // scene without a monitor counts as quiet.
        quiet = monitor && monitor->IsTransitioning() ? 0 : quiet + 1;
        return quiet > QuietFrames;
    });
}

void Game::Photograph(std::string_view name) {
    if (!PictureFolder)
        return;
    // Shared by all games of the process, so a restart goes on counting: 001, 002 and so on.
    static int count = 0;
    auto& graphics = Resolve<Engine::Graphics>();
    Engine::DiskFileSystem().Write(fmt::format("{}/{:03}-{}.png", PictureFolder, ++count, name),
                                   graphics.EncodePng(*graphics.CaptureScreen()), Engine::IFileSystem::Access{});
}

bool Game::IsWaitingForPlayer() const {
    return State() == "MenuState" || State() == "DioramaState" || State() == "PlayLevelState";
}

}
