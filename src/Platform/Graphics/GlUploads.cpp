/*
 * Keeps GL copies of meshes, draw lists and textures, made when first bound and refilled when the
 * version of the source changes. Every Bind asks Find for the copy, binds it and fills it only if
 * it is stale, so what was asked for is left bound for the draw that follows. Sweep drops the
 * copies whose source is gone.
 */
#include "Platform/Graphics/GlUploads.h"

#include "Platform/Graphics/GlProgram.h"

namespace Platform {

using namespace Engine;

namespace {

/// Lays out a vertex that is nothing but vectors of floats of these lengths.
template <class Vertex, int... Lengths>
void DescribeVertex() {
    // Catches padding or a field left out of the list. The mesh vertex has 3 + 3 + 2 + 2 + 4 = 14
    // floats, so it must take 56 bytes, with its attributes at 0, 12, 24, 32 and 40.
    static_assert(sizeof(Vertex) == (Lengths + ...) * sizeof(float));
    GLuint location = 0;
    std::uintptr_t offset = 0;
    for (const int length : {Lengths...}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, length, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        offset += length * sizeof(float);
    }
}

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> data) {
    // The vertex array must be bound already, as it is what remembers the index buffer.
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STATIC_DRAW);
}

/// Filtering straight alpha would darken the edges.
Image Premultiplied(const Image& image) {
    if (image.Format() != PixelFormat::Rgba8) {
        Image narrow(image.Width(), image.Height());
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x)
                narrow.SetPixel(x, y, image.GetPixel(x, y));
        }
        return narrow;
    }
    Image copy = image;
    std::uint8_t* const end = copy.Bytes().data() + copy.Bytes().size();
    for (std::uint8_t* pixel = copy.Bytes().data(); pixel != end; pixel += 4) {
        // Opaque pixels are left as they are. Adding 127 rounds to the nearest: 201 at an alpha of
        // 128 gives 101, where plain division would give 100.
        for (int channel = 0; pixel[3] != 255 && channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return copy;
}

void Upload(const Image& image) {
    // Coverage has one channel, which the swizzles repeat in the other three. They are set for
    // both kinds because a texture keeps its old settings when its picture is replaced.
    const bool isCoverage = image.Format() == PixelFormat::Alpha8;
    // Rows are tightly packed, while GL by default expects each to start at a multiple of four
    // bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isCoverage ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isCoverage ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isCoverage ? GL_RED : GL_ALPHA);
    // Smaller levels of an atlas would mix its glyphs.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, isCoverage ? 0 : 16);
    if (isCoverage)
        return glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.Width(), image.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                            image.Bytes().data());
    // Made here rather than by the driver, which may compile a shader for it in the middle of a frame.
    Image level = Premultiplied(image);
    // Mipmapped filtering needs every level down to 1 by 1. An 8 by 2 picture goes through 4 by 1
    // and 2 by 1, so Halved must not take a side below 1.
    for (int index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Bytes().data());
        if (level.Width() == 1 && level.Height() == 1)
            return;
        level = level.Halved();
    }
}

}

GlUploads::GlUploads() {
    for (const GLuint sampler : {GLuint(clamping), GLuint(repeating)})
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // The other sampler needs no such lines, since repeating is the default.
    glSamplerParameteri(clamping, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(clamping, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

template <class Copy, class Source>
std::pair<Copy&, bool> GlUploads::Find(Table<Copy>& table, const Source& source) {
    Entry<Copy>& entry = table[source.GetLifetime().get()];
    const bool isStale = entry.version != source.Version();
    if (isStale) {
        // Keeps the lifetime readable for Sweep after the source has gone, and its address, which
        // is the key, from passing to another source.
        entry.source = source.GetLifetime();
        entry.version = source.Version();
        ++count;
    }
    return {entry.copy, isStale};
}

void GlUploads::Bind(const Mesh& mesh) {
    const auto [copy, isStale] = Find(arrays, mesh);
    glBindVertexArray(copy.array);
    if (!isStale)
        return;
    Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices());
    DescribeVertex<MeshVertex, 3, 3, 2, 2, 4>();
}

void GlUploads::Bind(const DrawList& drawing) {
    const auto [copy, isStale] = Find(arrays, drawing);
    glBindVertexArray(copy.array);
    if (!isStale)
        return;
    // Draw lists share the table with meshes but fill no index buffer.
    Fill(GL_ARRAY_BUFFER, copy.vertices, drawing.Vertices());
    DescribeVertex<DrawList::Vertex, 2, 2, 4, 4, 4, 3>();
}

void GlUploads::Bind(const Texture& texture, Wrap wrap) {
    const auto [copy, isStale] = Find(textures, texture);
    // Binds to the active unit, which must be PictureUnit for the sampler below to apply to this
    // texture.
    glBindTexture(GL_TEXTURE_2D, copy);
    glBindSampler(PictureUnit, wrap == Wrap::Clamp ? clamping : repeating);
    if (isStale)
        Upload(texture.Pixels());
}

void GlUploads::Sweep() {
    // Erasing an entry deletes its GL objects, so the context must be current.
    const auto isOrphan = [](const auto& entry) { return !entry.second.source->alive; };
    std::erase_if(arrays, isOrphan);
    std::erase_if(textures, isOrphan);
}

}
