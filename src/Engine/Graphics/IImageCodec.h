#pragma once

#include "Engine/Graphics/Image.h"

#include <string>
#include <string_view>

namespace Engine {

/// Converts between pixels and the bytes of image files. Any thread may call; a failure throws an `Error`.
class IImageCodec {
public:
    virtual ~IImageCodec() = default;

    /// Reads a PNG or a JPEG as `PixelFormat::Rgba8`.
    virtual Image Decode(std::string_view bytes) const = 0;
    virtual std::string EncodePng(const Image& image) const = 0;
};

}
