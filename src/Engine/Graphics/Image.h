#pragma once

#include "Engine/Math/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

enum class PixelFormat {
    /// One byte of coverage, drawn as white with that alpha.
    Alpha8,
    /// sRGB with straight alpha.
    Rgba8,
    /// Three 16-bit channels in the machine's byte order, for data.
    Rgb16,
};

/// Pixels in memory. Row 0 is the bottom one and rows have no padding.
class Image {
public:
    static constexpr int MaximumSide = 16384;

    Image() = default;
    /// All zero. Throws for a side that is negative or above `MaximumSide`.
    Image(int width, int height, PixelFormat format = PixelFormat::Rgba8);

    int Width() const { return width; }
    int Height() const { return height; }
    PixelFormat Format() const { return format; }
    int BytesPerPixel() const;

    std::span<const std::uint8_t> Bytes() const { return bytes; }
    std::span<std::uint8_t> Bytes() { return bytes; }
    /// Throws for a row that is not there.
    std::span<const std::uint8_t> Row(int y) const;
    std::span<std::uint8_t> Row(int y);

    /// Clear outside the image.
    Color GetPixel(int x, int y) const;
    /// Saturates each channel; does nothing outside the image.
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color);

    /// The next level of a mipmap chain: each side halved, rounded down and at least 1, and each pixel the
    /// mean of the area it covers. Throws for `Rgb16`, which holds data rather than a picture.
    Image Halved() const;

    bool operator==(const Image&) const = default;

private:
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    std::size_t Offset(int x, int y) const;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    std::vector<std::uint8_t> bytes;
};

}
