#pragma once

#include "Engine/Graphics/Frame.h"

#include <memory>

namespace Platform {

/// Draws with OpenGL ES 3.0, in the context that is current for all of its life.
class GlDevice final : public Engine::IRenderDevice {
public:
    GlDevice();
    ~GlDevice() override;

    /// Keeps a record of the pipelines drawn with in this file, and prepares those of the record in the frames
    /// before they are needed, a few milliseconds in each.
    void Remember(std::string path);

    std::string Name() const override;
    void Draw(const Engine::Frame& frame) override;
    Engine::Image Capture(const Engine::Frame& frame) override;

    /// Waits until what was asked for is drawn.
    void Finish();
    /// How many meshes, drawings and textures have been sent to GL so far.
    std::int64_t UploadCount() const;
    /// How many programs have been compiled so far.
    std::size_t ProgramCount() const;
    /// At most how many pipelines of the record are still to be prepared.
    std::size_t PipelinesToPrepare() const;

private:
    class Painter;

    std::unique_ptr<Painter> painter;
};

}
