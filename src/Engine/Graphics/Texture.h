#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Math/Math.h"

namespace Engine {

/// An image that can be drawn: a PNG or JPEG asset, a capture or a glyph atlas. (0, 0) is its bottom left corner.
class Texture final : public Asset {
public:
    Texture() = default;
    explicit Texture(Image image) : image(std::move(image)) {}

    int Width() const { return image.Width(); }
    int Height() const { return image.Height(); }
    Vector2 Size() const { return Vector2(Width(), Height()); }

    const Image& Pixels() const { return image; }
    /// For changing or replacing the pixels; they are uploaded again before the next drawing.
    Image& Edit() {
        ++version;
        return image;
    }
    std::uint64_t Version() const { return version; }

private:
    Image image;
    std::uint64_t version = 1;
};

}
