#pragma once

#include "Engine/Graphics/Image.h"
#include "Platform/Window/Window.h"
#include "support/TestWorld.h"

namespace Testing {

struct OffscreenWindow {
    Platform::Window window;
};

/// A test world whose pictures are really drawn. There is one at a time.
class DrawnWorld : public OffscreenWindow, public TestWorld {
public:
    /// In real pixels.
    explicit DrawnWorld(glm::ivec2 size = {108, 192}, Options options = {});

    Engine::Image Capture();
    /// The colour at a point in phone pixels.
    Engine::Color ColorAt(Engine::Vector2 point);
};

}
