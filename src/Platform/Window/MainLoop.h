#pragma once

#include "Engine/Math/Math.h"

union SDL_Event;

namespace Engine {
class Application;
class InputDevices;
class Screen;
}

namespace Platform {

class Window;

/// Feeds the window's events to the application and runs its frames at the target rate.
class MainLoop {
public:
    MainLoop(Window& window, Engine::Application& application);

    /// Returns, with the application paused unless it failed, when it or the user wants to quit.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void RunFrame(float seconds);
    /// From fractions of the window, measured from its top left.
    Engine::Vector2 FingerAt(float x, float y) const;
    Engine::Vector2 MouseAt(int x, int y) const;

    Window& window;
    Engine::Application& application;
    Engine::Screen& screen;
    Engine::InputDevices& input;
};

}
