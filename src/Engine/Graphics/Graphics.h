#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Texture.h"

#include <memory>

namespace Engine {

class Camera;
class FrameLoop;
class FramePlanner;
class IImageCodec;
class IRenderDevice;
struct QualityLevel;
class QualitySettings;
class RenderSettings;
class RenderWorld;
class Screen;

/// Draws the frames and takes pictures. Without a device a picture has the right size and the background's colour.
class Graphics final : public Object {
public:
    Graphics(FrameLoop& loop, RenderWorld& world, const RenderSettings& settings, const QualitySettings& quality,
             const Screen& screen, IRenderDevice* device, const IImageCodec* codec);
    ~Graphics() override;

    /// Whether each frame is drawn into the window. The host turns it on while the window can be seen.
    void SetShown(bool isShown) { shown = isShown; }

    /// Draws the scene, but not the UI, with this share of the pixels along each side: from 0.1 to 1.
    void SetRenderScale(float scale);

    /// The screen as it would be drawn now, in real pixels.
    std::shared_ptr<Texture> CaptureScreen();
    /// What one camera sees, switched on or not, without the sheets on the screen. Throws for a size without area.
    std::shared_ptr<Texture> Render(const Camera& camera, int width, int height);

    /// The bytes of a PNG file.
    std::string EncodePng(const Texture& texture) const;
    /// Throws when the bytes are no PNG or JPEG.
    std::shared_ptr<Texture> DecodeImage(std::string_view bytes) const;

private:
    void DrawFrame();
    QualityLevel QualityFor(glm::ivec2 size) const;
    const IImageCodec& Codec() const;

    RenderWorld& world;
    const QualitySettings& quality;
    const Screen& screen;
    IRenderDevice* device;
    const IImageCodec* codec;
    std::unique_ptr<FramePlanner> planner;
    bool shown = false;
    float renderScale = 1;
    Subscription drawing;
};

}
