#pragma once

#include "Engine/Math/Math.h"
#include "Platform/Graphics/GlDevice.h"

#include <memory>

struct SDL_Window;

namespace Platform {

/// A window with its OpenGL ES context and the device that draws in it. There is one at a time.
class Window {
public:
    /// A resizable one in the shape of an upright phone. Throws when there is no display or no OpenGL ES 3.0.
    explicit Window(const char* title);
    /// One of that many pixels that never shows, and needs no display.
    explicit Window(glm::ivec2 offscreenSize);
    Window(const Window&) = delete;
    ~Window();

    /// Shows a text in a box of its own until that is dismissed; does nothing without a display.
    static void ShowNotice(const char* title, const char* text);

    GlDevice& Device() { return *device; }
    /// In real pixels.
    glm::ivec2 PixelSize() const;
    /// In the units of mouse positions, which are larger on a dense display.
    glm::ivec2 Size() const;
    /// Frames a second of the display that it is on.
    int RefreshRate() const;

    /// Shows what was drawn.
    void Swap();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const char* title, glm::ivec2 size, unsigned flags);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<GlDevice> device;
};

}
