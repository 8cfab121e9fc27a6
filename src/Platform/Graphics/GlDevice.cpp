#include "Platform/Graphics/GlDevice.h"

#include "Platform/Graphics/GlShadowMap.h"
#include "Platform/Graphics/GlSurfaces.h"
#include "Platform/Graphics/GlTarget.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr GLuint WindowFramebuffer = 0;

Vector4 AsVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

glm::ivec2 SceneSize(const Frame& frame) {
    const float scale =
        static_cast<float>(frame.quality.resolution) / static_cast<float>(std::min(frame.size.x, frame.size.y));
    // Stretching has its own cost, which a slight reduction does not win back.
    return scale < 0.8f ? glm::ivec2(glm::ceil(Vector2(frame.size) * scale)) : frame.size;
}

void Copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

void Aim(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void ClearColor(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}

class GlDevice::Painter {
public:
    Painter() {
        glDepthFunc(GL_LEQUAL);
        // Everything blended arrives premultiplied; what only adds light has no alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void Paint(const Frame& frame, GLuint output) {
        uploads.Sweep();
        PaintScene(frame, output);

        Aim(output, frame.size);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        for (const SheetDraw& sheet : frame.overlays)
            PaintSheet(sheet);
    }

    GlUploads uploads;
    GlTarget captureTarget;

private:
    void PaintScene(const Frame& frame, GLuint output) {
        if (frame.views.empty()) {
            Aim(output, frame.size);
            return ClearColor(Color::Black());
        }

        const glm::ivec2 size = SceneSize(frame);
        // Samples resolve only into the same format, which the window need not have.
        const GLuint plain = size == frame.size && frame.quality.samples == 0 ? output : plainTarget.Prepare(size, 0);
        const GLuint scene = frame.quality.samples > 0 ? smoothTarget.Prepare(size, frame.quality.samples) : plain;
        if (scene == plain)
            smoothTarget.Release();
        if (plain == output)
            plainTarget.Release();
        for (const View& view : frame.views) {
            if (!view.casters.empty())
                shadowMap.Update(view, frame.quality.shadowMapSize, uploads);
            Aim(scene, size);
            if (view.background || &view == frame.views.data())
                ClearColor(view.background.value_or(Color::Black()));
            PaintView(view, frame.quality);
        }

        if (scene != plain)
            Copy(scene, size, plain, size);
        if (plain != output)
            Copy(plain, size, output, frame.size);
    }

    void PaintView(const View& view, const QualityLevel& quality) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
        surfaces.Begin(view, quality);
        for (const Step& step : view.solid)
            surfaces.Draw(*step.mesh);

        glDepthMask(GL_FALSE);
        if (view.sky)
            PaintSky(*view.sky);
        glEnable(GL_BLEND);
        for (const Step& step : view.blended) {
            if (step.mesh)
                surfaces.Draw(*step.mesh);
            else
                PaintSheet(*step.sheet);
        }
    }

    void PaintSky(const Material& sky) {
        skyProgram.Use();
        skyProgram.Set(Uniform::sky,
                       std::array{AsVector(sky.skyTop), AsVector(sky.skyMiddle), AsVector(sky.skyBottom)});
        glDisable(GL_CULL_FACE);
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    void PaintSheet(const SheetDraw& sheet) {
        glDisable(GL_CULL_FACE);
        uploads.Bind(*sheet.drawing);
        for (const DrawList::Batch& batch : sheet.drawing->Batches()) {
            if (batch.textured && !batch.texture)
                continue;
            if (batch.textured)
                uploads.Bind(*batch.texture, GlUploads::Wrap::Clamp);
            const GlProgram& program =
                sheetPrograms.Get((batch.textured ? Flat::Textured : 0) | (batch.shaped ? Flat::Shaped : 0));
            program.Use();
            program.Set(Uniform::toClip, sheet.toClip);
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        }
    }

    GlSurfaces surfaces{uploads};
    GlShadowMap shadowMap;
    GlProgram skyProgram{SkyShader, 0};
    GlVariants sheetPrograms{SheetShader};
    GlTarget smoothTarget;
    GlTarget plainTarget;
};

GlDevice::GlDevice() : painter(std::make_unique<Painter>()) {}

GlDevice::~GlDevice() = default;

std::string GlDevice::Name() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

void GlDevice::Draw(const Frame& frame) {
    painter->Paint(frame, WindowFramebuffer);
}

Image GlDevice::Capture(const Frame& frame) {
    Image image(frame.size.x, frame.size.y);
    painter->Paint(frame, painter->captureTarget.Prepare(frame.size, 0));
    glReadPixels(0, 0, frame.size.x, frame.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    return image;
}

void GlDevice::Finish() {
    glFinish();
}

std::int64_t GlDevice::UploadCount() const {
    return painter->uploads.Count();
}

}
