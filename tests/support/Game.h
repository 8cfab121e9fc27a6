#pragma once

#include "Porvan/GameState/States.h"
#include "support/Hand.h"
#include "support/TemporaryFolder.h"

namespace Testing {

/// The real game, from "project.json" on, played without a window.
///
///     Game game;
///     game.Boot();                 // the tutorial
///     game.hand.Tap("Drawer");
///     Game next(game.Quit());      // the same phone, later
///     next.Boot();
class Game : public TestWorld {
public:
    /// What outlasts a run. Two devices with the same `services` share their cloud save and their backend.
    struct Device {
        /// A new one when null.
        std::shared_ptr<MemoryFileSystem> disk;
        std::shared_ptr<TemporaryFolder> services = std::make_shared<TemporaryFolder>();
    };

    Game() : Game(Device()) {}
    /// Nothing runs yet, so a test can first set the clock, the disk or the `ServiceLink`.
    explicit Game(const Device& device, const Options& options = {});
    ~Game() override;

    /// Launches, accepts the consent form if it shows, and waits for the tutorial or the main menu.
    void Boot();
    /// Builds the project and loads the boot scene, and runs no frame.
    void Launch() { App().Start(); }
    /// Waits for the form and taps its answer.
    void AnswerConsent(bool accept);
    /// Builds the project without the boot scene, so that no service is started or signed in.
    void LoadProject(const Install& install = {});
    /// Goes to a level as the play button does, and waits until its scripts run. Builds the project if need be.
    void PlayLevel(const std::string& scene, bool withSave = false);
    /// Pauses and shuts down, as closing the window does.
    Device Quit();

    /// The state that was entered last, as "MenuState"; empty before the first.
    std::string State() const { return states.empty() ? "" : states.back(); }
    const std::vector<std::string>& StatesEntered() const { return states; }
    ZSystem::GameState::IGameStateMachine& Machine() { return Resolve<ZSystem::GameState::IGameStateMachine>(); }

    // The waits throw, with the errors that were logged, when their time is up.
    void WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds = 30);
    void WaitForState(std::string_view state);
    /// Until that scene is on screen and its state is the one that waits for the player.
    void WaitForScene(std::string_view scene);
    /// Until nothing in the level has moved for a few frames, by when its snapshot is taken.
    void Settle();

    /// Writes a numbered picture of the screen into the folder that FERNWAY_TEST_PICTURES names; without that variable
    /// nothing is drawn. FERNWAY_TEST_SIZE may give another size than 540x960.
    void Photograph(std::string_view name);

    Hand hand{*this};

private:
    bool IsWaitingForPlayer() const;

    std::shared_ptr<TemporaryFolder> services;
    std::vector<std::string> states;
    Engine::LogListener stateListener;
};

}
