/*
 * Draws a planned frame in the loop's drawing phase and takes pictures on request. Each path to
 * the device first raises the world's `drawing` event, then plans, then hands the frame over at
 * once. That order matters, because a change to the world after planning would invalidate the
 * frame. Encoding and decoding use the codec alone and need no device.
 */
#include "Engine/Graphics/Graphics.h"

#include "Engine/App/FrameLoop.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/FramePlanner.h"
#include "Engine/Graphics/IImageCodec.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Graphics/Screen.h"

namespace Engine {

namespace {

std::shared_ptr<Texture> Blank(glm::ivec2 size, const Camera* camera) {
    Image image(size.x, size.y);
    // Alpha is forced to 1, so a translucent background still gives an opaque picture.
    image.Fill(camera ? camera->backgroundColor.WithAlpha(1) : Color::Black());
    return std::make_shared<Texture>(std::move(image));
}

}

// `drawing` is declared last and so destroyed first, before the planner that its callback uses.
Graphics::Graphics(FrameLoop& loop, RenderWorld& world, const RenderSettings& settings, const QualitySettings& quality,
                   const Screen& screen, IRenderDevice* device, const IImageCodec* codec)
    : world(world),
      quality(quality),
      screen(screen),
      device(device),
      codec(codec),
      planner(std::make_unique<FramePlanner>(world, settings)),
      drawing(loop.Subscribe(FramePhase::Drawing, [this] { DrawFrame(); })) {}

// Defined here because the `unique_ptr` needs the complete `FramePlanner` to delete it.
Graphics::~Graphics() = default;

void Graphics::DrawFrame() {
    if (!shown || !device)
        return;
    world.drawing.Raise();
    const glm::ivec2 size(screen.PixelWidth(), screen.PixelHeight());
    device->Draw(planner->PlanScreen(size, QualityFor(size)));
}

void Graphics::SetRenderScale(float scale) {
    renderScale = std::max(Clamp01(scale), 0.1f);
}

QualityLevel Graphics::QualityFor(glm::ivec2 size) const {
    QualityLevel level = quality.Current();
    if (renderScale < 1) {
        // Scales the smallest of the three, so the share also counts when the quality's resolution
        // exceeds the screen: 2160 on 1920 x 1080 at 0.5 gives 540.
        const auto full = static_cast<float>(std::min({level.resolution, size.x, size.y}));
        level.resolution = std::max(RoundToInt(full * renderScale), 1);
    }
    return level;
}

std::shared_ptr<Texture> Graphics::CaptureScreen() {
    const glm::ivec2 size(screen.PixelWidth(), screen.PixelHeight());
    if (!device)
        return Blank(size, world.MainCamera());
    world.drawing.Raise();
    return std::make_shared<Texture>(device->Capture(planner->PlanScreen(size, QualityFor(size))));
}

std::shared_ptr<Texture> Graphics::Render(const Camera& camera, int width, int height) {
    // `Image` accepts a side of 0, so this test is what refuses it, with or without a device.
    if (width <= 0 || height <= 0 || width > Image::MaximumSide || height > Image::MaximumSide)
        throw Error("a picture cannot measure {} x {}", width, height);
    if (!device)
        return Blank({width, height}, &camera);
    world.drawing.Raise();
    // Takes the quality as it is, so the render scale does not affect this picture, unlike
    // `CaptureScreen`.
    return std::make_shared<Texture>(device->Capture(planner->PlanCamera(camera, {width, height}, quality.Current())));
}

std::string Graphics::EncodePng(const Texture& texture) const {
    return Codec().EncodePng(texture.Pixels());
}

std::shared_ptr<Texture> Graphics::DecodeImage(std::string_view bytes) const {
    return std::make_shared<Texture>(Codec().Decode(bytes));
}

const IImageCodec& Graphics::Codec() const {
    if (!codec)
        throw Error("the platform offers no image codec");
    return *codec;
}

}
