/*
 * Drives the application from SDL: each round waits for the next deadline, feeds the waiting
 * events to the input, then runs and presents one frame. While the application is paused it runs
 * no frames and only waits for events. Positions from mouse and finger are first brought to the
 * engine's screen coordinates. Minimising or hiding the window pauses the application, and showing
 * it again resumes it.
 */
#include "Platform/Window/MainLoop.h"

#include "Engine/App/Application.h"
#include "Engine/Container/Container.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputDevices.h"
#include "Platform/Window/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace Platform {

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;

/// A signal does not end a wait for events, so the wait ends by itself this often.
constexpr int PausedWaitMilliseconds = 200;

// Gives Key::None for a key the engine does not use.
Key KeyOf(SDL_Keycode code) {
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    // SDL numbers the letters in sequence, and so must Key: SDLK_c is two after SDLK_a and gives
    // Key::A plus 2. The digits work in the same way.
    if (code >= SDLK_a && code <= SDLK_z)
        return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return after(Key::Digit0, code - SDLK_0);
    // Several codes may share a key. The back button of a phone counts as Escape, which also
    // closes the service screens.
    static constexpr std::pair<SDL_Keycode, Key> Named[] = {
        {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_SPACE, Key::Space},         {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
        {SDLK_LEFT, Key::LeftArrow},      {SDLK_RIGHT, Key::RightArrow},
        {SDLK_UP, Key::UpArrow},          {SDLK_DOWN, Key::DownArrow},
    };
    const auto named = std::ranges::find(Named, code, &std::pair<SDL_Keycode, Key>::first);
    return named == std::end(Named) ? Key::None : named->second;
}

}

MainLoop::MainLoop(Window& window, Application& application)
    : window(window),
      application(application),
      screen(application.Scope().Resolve<Screen>()),
      input(application.Scope().Resolve<InputDevices>()) {}

void MainLoop::Run() {
    application.Scope().Resolve<Graphics>().SetShown(true);
    // `last` is the start of the previous frame, for measuring time; `due` is the deadline of the
    // next, for pacing.
    Clock::time_point last = Clock::now(), due = last;
    SDL_Event event;
    while (!application.IsQuitRequested()) {
        if (application.IsPaused()) {
            if (SDL_WaitEventTimeout(&event, PausedWaitMilliseconds))
                Handle(event);
            // Moved along during the pause, so that the first frame afterwards does not count the
            // time spent paused.
            last = Clock::now();
            continue;
        }

        // A target of zero or less means the display's own rate. At 60 the deadlines lie about
        // 16.7 ms apart.
        const int rate = screen.TargetFrameRate() > 0 ? screen.TargetFrameRate() : window.RefreshRate();
        // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);

        // Polled after the sleep, so that the frame sees the newest input.
        while (SDL_PollEvent(&event))
            Handle(event);
        // An event just handled may have paused or ended the application, and then no further
        // frame may run.
        if (application.IsPaused() || application.IsQuitRequested())
            continue;
        const Clock::time_point now = Clock::now();
        // The exchange stores the new start and gives the old one, so a frame's time runs from
        // start to start, with sleep and events included.
        RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
    // A failed run saves nothing more.
    if (!application.HasFailed())
        application.SetPaused(true);
}

void MainLoop::RunFrame(float seconds) {
    // Asked anew each frame, so a resized window needs no event of its own.
    const glm::ivec2 size = window.PixelSize();
    screen.Resize(size.x, size.y);
    application.RunFrame(seconds);
    window.Swap();
    // Compared after the frame, which may have changed what the input wants. SDL is called only on
    // a change.
    if (input.WantsText() != (SDL_IsTextInputActive() == SDL_TRUE))
        input.WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return application.Quit();
    case SDL_WINDOWEVENT:
        return HandleWindow(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.FeedPress(MouseAt(event.button.x, event.button.y));
        else if (event.button.button == SDL_BUTTON_RIGHT)
            input.FeedRightPress();
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.FeedRelease(MouseAt(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION:
        return input.FeedMove(MouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
        // Only a touch screen reports places in the window; a touchpad reports places on its own
        // surface.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            input.FeedPress(FingerAt(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId);
        return;
    case SDL_FINGERMOTION:
        return input.FeedMove(FingerAt(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId);
    case SDL_FINGERUP:
        return input.FeedRelease(FingerAt(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats SDL_KEYDOWN while a key is held, and each repeat is fed as well.
        if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None)
            input.FeedKey(key, event.type == SDL_KEYDOWN);
        return;
    case SDL_TEXTINPUT:
        return input.FeedText(event.text.text);
    default:
        return;
    }
}

void MainLoop::HandleWindow(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        input.FeedCancel();
        return application.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return application.SetPaused(false);
    // Cancels the input without pausing: the game runs on behind another window.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return input.FeedCancel();
    default:
        return;
    }
}

// Turns the y axis over, since the engine measures from the bottom. On a screen of 400 by 800,
// (0.5, 0.25) becomes (200, 600).
Vector2 MainLoop::FingerAt(float x, float y) const {
    return Vector2(x, 1 - y) * screen.Size();
}

Vector2 MainLoop::MouseAt(int x, int y) const {
    // The mouse is measured in window units, which can be larger than pixels, so it goes through a
    // fraction of the window. The half aims at the middle of a unit: x = 0 in a window 400 wide
    // and 800 pixels across gives pixel 1. The minimum of 1 prevents a division by zero.
    const Vector2 fraction = (Vector2(x, y) + 0.5f) / Vector2(glm::max(window.Size(), 1));
    return FingerAt(fraction.x, fraction.y);
}

}
