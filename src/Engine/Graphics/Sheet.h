#pragma once

#include "Engine/Graphics/DrawList.h"

namespace Engine {

class Camera;

/// A flat drawing and where it hangs. It shows while it is in the `RenderWorld`.
struct Sheet {
    enum class Space {
        /// Over everything that cameras draw.
        Screen,
        /// Fills the view of `camera` at `planeDistance`, so that nearer objects stand in front. Without a camera it
        /// is drawn as `Screen`.
        Camera,
        /// Placed by `toWorld` and seen by every camera that sees `layer`.
        World,
    };

    DrawList drawing;
    Space space = Space::Screen;
    /// Higher is drawn later; equals keep the order in which they were added.
    int sortOrder = 0;

    /// The part of the drawing that covers the screen or the camera's view.
    Rect view{{0, 0}, {1080, 1920}};
    Handle<Camera> camera;
    float planeDistance = 100;

    Matrix4 toWorld{1};
    int layer = 0;
};

}
