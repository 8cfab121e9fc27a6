#pragma once

#include "Engine/App/Application.h"
#include "Platform/Audio/AudioDevice.h"

namespace Platform {

class Window;

using RegisterGame = void (*)(Engine::TypeRegistry&);

/// The folder `content` beside the executable.
std::string ContentFolder();

/// The whole platform behind a game that draws into `window`, which must outlive the application.
Engine::Application::Host MakeHost(Window& window, Engine::Folders folders, AudioDevice::Output sound,
                                   RegisterGame game);

/// Plays the game in a window until it is closed, and returns the exit code: a failure when the run failed.
int Run(const char* title, RegisterGame game);

}
