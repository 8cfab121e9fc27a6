#pragma once

#include "Engine/Math/Math.h"
#include "Platform/Graphics/GlObject.h"

namespace Platform {

/// Colours and depths to draw into, away from the window.
class GlTarget {
public:
    /// The framebuffer, given new storage unless it has that size already. Throws when GL cannot provide it.
    GLuint Prepare(glm::ivec2 newSize, int newSamples);
    /// Gives the storage back while the target is not drawn into, as the smooth one is not at a level without samples.
    void Release();

private:
    GlFramebuffer framebuffer;
    GlRenderbuffer colors;
    GlRenderbuffer depths;
    glm::ivec2 size{0, 0};
    int samples = 0;
};

}
