#include "Platform/Window/Window.h"

#include "Engine/Core/Error.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

// SDL's connection to the desktop bus leaks when there is no bus. The leak checker calls this, if it is linked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

namespace Platform {

namespace {

constexpr int PhoneHeight = 960;
constexpr int UsualRefreshRate = 60;

[[noreturn]] void Refuse(std::string_view what, std::string_view why) {
    throw Engine::Error("{} ({}). To run without a display, set SDL_VIDEODRIVER=offscreen.", what, why);
}

/// GL drivers keep memory in their globals, which would count as leaked once they are unloaded.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

glm::ivec2 PhoneSize() {
    SDL_Rect desktop{};
    const bool isKnown = SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h > 0;
    // The rest is for the title bar.
    const int height =
        isKnown ? std::min(PhoneHeight * std::max(desktop.h / 1080, 1), desktop.h * 9 / 10) : PhoneHeight;
    return glm::ivec2(9, 16) * std::max(height / 16, 1);
}

}

Window::Video::Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A finger is fed as a finger; it must not arrive a second time as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a context that the X server refuses ends the process in Xlib; through EGL it is an error to report.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Nobody reads the events of an offscreen window, so a signal must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Refuse("There is no display", SDL_GetError());
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const char* title)
    : video(false), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // Without a display SDL falls back on a driver that shows nothing, and does not say so.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && *wanted))
        Refuse("There is no display", "neither X11 nor Wayland answers");
    Open(title, PhoneSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::Window(glm::ivec2 offscreenSize)
    : video(true), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    Open("", offscreenSize, SDL_WINDOW_HIDDEN);
}

Window::~Window() = default;

void Window::Open(const char* title, glm::ivec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        Refuse("OpenGL ES 3.0 is not available", SDL_GetError());
    KeepLibrariesLoaded();
    device = std::make_unique<GlDevice>();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::ShowNotice(const char* title, const char* text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, nullptr);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window.get());
}

}
