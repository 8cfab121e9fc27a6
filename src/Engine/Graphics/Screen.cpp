/*
 * Converts the window's real pixels to a size whose short side is 1080, raising `resized` just for
 * real changes.
 */
#include "Engine/Graphics/Screen.h"

#include <algorithm>

namespace Engine {

float Screen::PixelScale() const {
    return static_cast<float>(std::min(pixelSize.x, pixelSize.y)) / ShortSide;
}

void Screen::Resize(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0 || pixelSize == glm::ivec2(pixelWidth, pixelHeight))
        return;
    pixelSize = {pixelWidth, pixelHeight};
    // 1440 by 2560 has a scale of 1.333 and becomes 1080 by 1920.
    size = glm::round(Vector2(pixelSize) / PixelScale());
    resized.Raise();
}

}
