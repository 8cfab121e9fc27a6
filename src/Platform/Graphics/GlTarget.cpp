/*
 * Keeps a multisampled framebuffer with a colour and a depth renderbuffer, and allocates their
 * storage when the size or sample count asked for differs from the last. A size of zero stands for
 * no storage.
 */
#include "Platform/Graphics/GlTarget.h"

#include "Engine/Core/Error.h"

namespace Platform {

GLuint GlTarget::Prepare(glm::ivec2 newSize, int newSamples) {
    if (size == newSize && samples == newSamples)
        return framebuffer;
    // Forgotten before the work starts, so that after a failure the next call tries again instead
    // of returning an incomplete framebuffer.
    size = {0, 0};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, newSamples, format, newSize.x, newSize.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Engine::Error("OpenGL cannot draw a picture of {} x {}", newSize.x, newSize.y);
    size = newSize;
    samples = newSamples;
    return framebuffer;
}

void GlTarget::Release() {
    if (size == glm::ivec2(0, 0))
        return;
    for (const GLuint buffer : {GLuint(colors), GLuint(depths)}) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Storage of no size frees the memory while the names and attachments remain for the next
        // Prepare.
        glRenderbufferStorage(GL_RENDERBUFFER, buffer == colors ? GL_RGBA8 : GL_DEPTH_COMPONENT24, 0, 0);
    }
    size = {0, 0};
}

}
