/*
 * Paints whole frames with OpenGL ES: first the views of the scene, directly or by way of
 * offscreen targets, then the overlays on top. `GlDevice` forwards to `Painter`, which holds the
 * programs, targets and uploads. `Draw` first spends a limited time preparing recorded pipelines,
 * then paints, and the paint notes the pipelines it uses for the record. Preparing leaves GL state
 * and targets changed, so it has to come before the paint, which sets its framebuffer, depth and
 * blending anew.
 */
#include "Platform/Graphics/GlDevice.h"

#include "Platform/Graphics/GlShadowMap.h"
#include "Platform/Graphics/GlSurfaces.h"
#include "Platform/Graphics/GlTarget.h"

#include <chrono>

namespace Platform {

using namespace Engine;

namespace {

constexpr GLuint WindowFramebuffer = 0;

Vector4 AsVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

// `resolution` is the wanted length of the shorter side. For a 1920x1080 frame, 540 gives a scale
// of 0.5 and a scene of 960x540, while 900 gives 0.83 and keeps the full size.
glm::ivec2 SceneSize(const Frame& frame) {
    const float scale =
        static_cast<float>(frame.quality.resolution) / static_cast<float>(std::min(frame.size.x, frame.size.y));
    // Stretching has its own cost, which a slight reduction does not win back.
    return scale < 0.8f ? glm::ivec2(glm::ceil(Vector2(frame.size) * scale)) : frame.size;
}

// When `from` has samples both sizes must be equal, as GL ES cannot resolve and stretch in one
// blit.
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
    // Alpha is fixed at 1, so the target starts opaque whatever the color's own alpha.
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
        // Shapes for `Prepare`, which draws three vertices of each. Where they lie does not
        // matter, as the scissor hides them.
        Geometry triangle;
        triangle.vertices.resize(3);
        triangle.indices = {0, 1, 2};
        stand.Exchange(triangle);
        card.Add({.rect = {{0, 0}, {1, 1}}});
    }

    void Paint(const Frame& frame, GLuint output) {
        uploads.Sweep();
        PaintScene(frame, output);

        // Overlays go to the output at full size even when the scene was scaled down. With no
        // depth test, their order in the list decides what lies on top.
        Aim(output, frame.size);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        for (const SheetDraw& sheet : frame.overlays)
            PaintSheet(sheet, Pipeline::Pass::Overlay);
    }

    /// Prepares pipelines of earlier runs for a while. What it draws covers no pixel, and the next paint draws all of
    /// the targets again.
    void Warm(const Frame& frame, GLuint output) {
        if (pipelines.ToPrepare() == 0 && !copiesToWarm)
            return;
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < WarmingTime) {
            // `ToPrepare` is only an upper bound, so there may be no pipeline left here even when
            // it was above zero.
            if (const std::optional<Pipeline> next = pipelines.TakeNextToPrepare()) {
                Prepare(*next, frame, output);
            } else if (copiesToWarm) {
                // Last, as they are slow to prepare and the pipelines are needed sooner.
                copiesToWarm = false;
                WarmCopies(PrepareTargets(frame, output), frame, output);
            } else {
                return;
            }
        }
    }

    /// The start lasts until a second of frames has shown a scene.
    void CountStart(const Frame& frame) {
        // Frames without a scene do not count. The first test stops the counter at 60, so
        // `EndStart` is called just once.
        if (sceneFrames < FramesOfAStart && !IsEmpty(frame.views) && ++sceneFrames == FramesOfAStart)
            pipelines.EndStart();
    }

    std::size_t ProgramCount() const { return surfaces.ProgramCount() + sheetPrograms.Count(); }

    GlUploads uploads;
    GlPipelines pipelines;
    GlTarget captureTarget;

private:
    /// A frame spends at most about this long preparing pipelines, besides the one it has begun.
    static constexpr std::chrono::milliseconds WarmingTime{4};
    static constexpr int FramesOfAStart = 60;

    /// Where the views are drawn before they reach the output: prepared for this frame, or released.
    struct SceneTargets {
        GLuint scene;
        GLuint plain;
        glm::ivec2 size;
    };

    SceneTargets PrepareTargets(const Frame& frame, GLuint output) {
        // With no samples at full size, both targets are the output. With samples, the scene goes
        // to `smoothTarget` and resolves into `plainTarget`. Scaled without samples, both are
        // `plainTarget`. A target that the current quality does not need is released below.
        const glm::ivec2 size = SceneSize(frame);
        // Samples resolve only into the same format, which the window need not have.
        const GLuint plain = size == frame.size && frame.quality.samples == 0 ? output : plainTarget.Prepare(size, 0);
        const GLuint scene = frame.quality.samples > 0 ? smoothTarget.Prepare(size, frame.quality.samples) : plain;
        if (scene == plain)
            smoothTarget.Release();
        if (plain == output)
            plainTarget.Release();
        return {scene, plain, size};
    }

    static bool IsEmpty(std::span<const View> views) {
        // A background does not count as content, and a frame without views is empty too.
        return std::ranges::all_of(views, [](const View& view) {
            return view.solid.empty() && view.blended.empty() && !view.sky && view.casters.empty();
        });
    }

    void PaintScene(const Frame& frame, GLuint output) {
        if (IsEmpty(frame.views)) {
            // A scene of backgrounds alone looks the same without samples or scaling.
            Color background = Color::Black();
            // Finds the color that clearing view after view would leave: the last background wins,
            // and a first view without one counts as black. Views with none, red and none give
            // red.
            for (const View& view : frame.views) {
                if (view.background || &view == frame.views.data())
                    background = view.background.value_or(Color::Black());
            }
            Aim(output, frame.size);
            return ClearColor(background);
        }

        const SceneTargets targets = PrepareTargets(frame, output);
        for (const View& view : frame.views) {
            // One shadow map serves the views in turn, so it is filled just before the view that
            // needs it, and the scene is aimed at afterwards.
            if (!view.casters.empty()) {
                shadowMap.Update(view, frame.quality.shadowMapSize, uploads);
                pipelines.Note({.shader = Pipeline::Shader::Shadow, .pass = Pipeline::Pass::Depth});
            }
            Aim(targets.scene, targets.size);
            // The first view has to clear, or old pixels would show through. A later view without
            // a background is painted over the earlier ones.
            if (view.background || &view == frame.views.data())
                ClearColor(view.background.value_or(Color::Black()));
            PaintView(view, frame.quality);
        }

        // Two steps, since samples resolve only at equal size. At half scale on a 1920x1080
        // output, 960x540 is resolved to 960x540 and then stretched.
        if (targets.scene != targets.plain)
            Copy(targets.scene, targets.size, targets.plain, targets.size);
        if (targets.plain != output)
            Copy(targets.plain, targets.size, output, frame.size);
    }

    void PaintView(const View& view, const QualityLevel& quality) {
        glEnable(GL_DEPTH_TEST);
        // The previous view left depth writes off, and `glClear` would then not touch the depth.
        // Each view starts with fresh depth, so it covers earlier views however near their
        // surfaces were.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
        surfaces.Begin(view, quality);
        for (const Step& step : view.solid)
            surfaces.Draw(*step.mesh);

        // From here on depth is tested but not written: solids hide the sky and blended steps
        // behind them, while blended steps do not hide each other and must come in drawing order.
        glDepthMask(GL_FALSE);
        if (view.sky)
            PaintSky(*view.sky);
        glEnable(GL_BLEND);
        for (const Step& step : view.blended) {
            // A step without a mesh must have a sheet.
            if (step.mesh)
                surfaces.Draw(*step.mesh);
            else
                PaintSheet(*step.sheet, Pipeline::Pass::Blended);
        }
    }

    void PaintSky(const Material& sky) {
        pipelines.Note({.shader = Pipeline::Shader::Sky, .pass = Pipeline::Pass::Backdrop});
        skyProgram.Use();
        skyProgram.Set(Uniform::sky,
                       std::array{AsVector(sky.skyTop), AsVector(sky.skyMiddle), AsVector(sky.skyBottom)});
        DrawSky();
    }

    static void DrawSky() {
        glDisable(GL_CULL_FACE);
        // No buffers are bound, so the shader has to place the four vertices of the strip by
        // itself.
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    void PaintSheet(const SheetDraw& sheet, Pipeline::Pass pass) {
        glDisable(GL_CULL_FACE);
        uploads.Bind(*sheet.drawing);
        for (const DrawList::Batch& batch : sheet.drawing->Batches()) {
            // A batch that should have a texture but has none is left out, while an untextured one
            // is drawn as it is.
            if (batch.textured && !batch.texture)
                continue;
            if (batch.textured)
                uploads.Bind(*batch.texture, GlUploads::Wrap::Clamp);
            const unsigned features = (batch.textured ? Flat::Textured : 0) | (batch.shaped ? Flat::Shaped : 0);
            const bool isCoverage = batch.textured && batch.texture->Pixels().Format() == PixelFormat::Alpha8;
            using enum Pipeline::Picture;
            // `Prepare` rebuilds the draw from this note alone, so it must match the program, pass
            // and kind of texture used below.
            pipelines.Note({.shader = Pipeline::Shader::Sheet,
                            .features = features,
                            .pass = pass,
                            .picture = !batch.textured ? None
                                       : isCoverage    ? Coverage
                                                       : Clamped});
            const GlProgram& program = sheetPrograms.Get(features);
            // Batches of one sheet may need different programs, so the program and its matrix are
            // set for each.
            program.Use();
            program.Set(Uniform::toClip, sheet.toClip);
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        }
    }

    /// Draws with the pipeline as a paint would, but with no pixel inside the scissor.
    void Prepare(const Pipeline& pipeline, const Frame& frame, GLuint output) {
        using enum Pipeline::Pass;
        // Shadows have their own target and state, so the rest does not apply.
        if (pipeline.shader == Pipeline::Shader::Shadow)
            return shadowMap.Warm(frame.quality.shadowMapSize, stand, uploads);
        // Such a surface reads the shadow map, which therefore has to exist before the draw.
        if (pipeline.shader == Pipeline::Shader::Surface &&
            pipeline.features & (Surface::Shadows | Surface::SoftShadows))
            shadowMap.Prepare(frame.quality.shadowMapSize);

        if (pipeline.pass == Overlay) {
            Aim(output, frame.size);
        } else {
            // A small target of the same kind serves, and the scene's own are made with the copies, last.
            const bool isOwnTarget = frame.quality.samples > 0 || SceneSize(frame) != frame.size;
            Aim(isOwnTarget ? warmTarget.Prepare({1, 1}, frame.quality.samples) : output, {1, 1});
            copiesToWarm = true;
        }
        // Set as `PaintView` and `Paint` set it for each pass, because a driver may finish a
        // program only when it meets the state it is drawn with. Only solids write depth, and only
        // blended sheets, blended surfaces and overlays blend.
        pipeline.pass == Overlay ? glDisable(GL_DEPTH_TEST) : glEnable(GL_DEPTH_TEST);
        glDepthMask(pipeline.pass == Solid ? GL_TRUE : GL_FALSE);
        pipeline.pass == Blended || pipeline.pass == Overlay ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        switch (pipeline.picture) {
        case Pipeline::Picture::None:
            break;
        case Pipeline::Picture::Clamped:
            uploads.Bind(picture, GlUploads::Wrap::Clamp);
            break;
        case Pipeline::Picture::Repeated:
            uploads.Bind(picture, GlUploads::Wrap::Repeat);
            break;
        case Pipeline::Picture::Coverage:
            uploads.Bind(coverage, GlUploads::Wrap::Clamp);
            break;
        }

        glEnable(GL_SCISSOR_TEST);
        // The empty rectangle rejects all pixels, yet the draw call still reaches the driver.
        glScissor(0, 0, 0, 0);
        switch (pipeline.shader) {
        case Pipeline::Shader::Surface:
            surfaces.Variant(pipeline.features).Use();
            uploads.Bind(stand);
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
            break;
        case Pipeline::Shader::Sheet:
            // Features of a recorded pipeline may hold bits that sheets do not use, so these are
            // masked off before they select a program.
            sheetPrograms.Get(pipeline.features & (Flat::Textured | Flat::Shaped)).Use();
            uploads.Bind(card);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        case Pipeline::Shader::Sky:
            skyProgram.Use();
            DrawSky();
            break;
        // Handled at the top.
        case Pipeline::Shader::Shadow:
            break;
        }
        // Left on, it would also cut off the clears and copies of the paint that follows.
        glDisable(GL_SCISSOR_TEST);
    }

    /// Copies a pixel or two the ways that a paint copies the scene.
    static void WarmCopies(const SceneTargets& targets, const Frame& frame, GLuint output) {
        if (targets.scene != targets.plain)
            Copy(targets.scene, {1, 1}, targets.plain, {1, 1});
        // `Copy` picks its filter by comparing sizes, so the sizes here must differ just when the
        // real ones do: 2x2 to 1x1 takes the linear path of a scaled scene, and 1x1 to 1x1 the
        // nearest one.
        if (targets.plain != output)
            Copy(targets.plain, targets.size == frame.size ? glm::ivec2(1) : glm::ivec2(2), output, {1, 1});
    }

    // Built from `uploads` and `pipelines`, which must therefore stay declared above it.
    GlSurfaces surfaces{uploads, pipelines};
    GlShadowMap shadowMap;
    GlProgram skyProgram{SkyShader, 0};
    GlVariants sheetPrograms{SheetShader};
    GlTarget smoothTarget;
    GlTarget plainTarget;
    GlTarget warmTarget;

    // What pipelines are prepared with.
    Mesh stand;
    DrawList card;
    Texture picture{Image(1, 1)};
    Texture coverage{Image(1, 1, PixelFormat::Alpha8)};
    // Set when a pipeline of the scene is prepared, and cleared once the copies are done.
    bool copiesToWarm = false;
    int sceneFrames = 0;
};

GlDevice::GlDevice() : painter(std::make_unique<Painter>()) {}

GlDevice::~GlDevice() = default;

std::string GlDevice::Name() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    // GL returns null on an error, from which a string cannot be made.
    return name ? reinterpret_cast<const char*>(name) : "";
}

void GlDevice::Remember(std::string path) {
    // Assigned into the existing member, so `surfaces` goes on with the same object that it was
    // built with.
    painter->pipelines = GlPipelines(std::move(path));
}

void GlDevice::Draw(const Frame& frame) {
    // Warming may copy stray pixels into the window, which the paint then covers.
    painter->Warm(frame, WindowFramebuffer);
    painter->Paint(frame, WindowFramebuffer);
    painter->CountStart(frame);
    painter->pipelines.Save();
}

Image GlDevice::Capture(const Frame& frame) {
    Image image(frame.size.x, frame.size.y);
    // Takes no part in warming or in counting the start. The target has no samples, since
    // `glReadPixels` cannot read from one that does.
    painter->Paint(frame, painter->captureTarget.Prepare(frame.size, 0));
    // `Paint` ends with its output bound for reading as well as drawing, so this reads the
    // finished frame. GL returns the bottom row first.
    glReadPixels(0, 0, frame.size.x, frame.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    return image;
}

void GlDevice::Finish() {
    glFinish();
}

std::int64_t GlDevice::UploadCount() const {
    return painter->uploads.Count();
}

std::size_t GlDevice::ProgramCount() const {
    return painter->ProgramCount();
}

std::size_t GlDevice::PipelinesToPrepare() const {
    return painter->pipelines.ToPrepare();
}

}
