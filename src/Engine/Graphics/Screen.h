#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Math.h"

namespace Engine {

/// The window as the game measures it: from the bottom left, in phone pixels, of which the short side always has 1080.
class Screen final : public Object {
public:
    static constexpr int ShortSide = 1080;
    /// The target frame rate until the game sets one; the window then follows the display.
    static constexpr int DefaultFrameRate = -1;

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vector2 Size() const { return size; }
    /// Width over height.
    float Aspect() const { return static_cast<float>(pixelSize.x) / static_cast<float>(pixelSize.y); }

    /// In the window's real pixels; at least 1.
    int PixelWidth() const { return pixelSize.x; }
    int PixelHeight() const { return pixelSize.y; }
    /// Real pixels per phone pixel.
    float PixelScale() const;
    /// Takes real pixels. A window without area keeps the size it had.
    void Resize(int pixelWidth, int pixelHeight);

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    Event<> resized;

private:
    glm::ivec2 pixelSize{1080, 1920};
    glm::ivec2 size{1080, 1920};
    int targetFrameRate = DefaultFrameRate;
};

}
