/*
 * Hands the device of an offscreen window to a test world, so that a test can read back a whole
 * picture or the colour at one point.
 */
#include "support/DrawnWorld.h"

#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Screen.h"

namespace Testing {

using namespace Engine;

namespace {

TestWorld::Options DrawingInto(Platform::Window& window, TestWorld::Options options) {
    options.installPlatform = [&window, install = options.installPlatform](Container& container) {
        container.BindInstance<IRenderDevice>(window.Device());
        if (install)
            install(container);
    };
    return options;
}

}

// `OffscreenWindow` is the first base, since the options handed to `TestWorld` capture a reference
// to its `window`.
DrawnWorld::DrawnWorld(glm::ivec2 size, Options options)
    : OffscreenWindow{Platform::Window(size)}, TestWorld(DrawingInto(window, std::move(options))) {
    Resolve<Screen>().Resize(size.x, size.y);
}

Image DrawnWorld::Capture() {
    return Resolve<Graphics>().CaptureScreen()->Pixels();
}

Color DrawnWorld::ColorAt(Vector2 point) {
    const Vector2 pixel = point * Resolve<Screen>().PixelScale();
    return Capture().GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

}
