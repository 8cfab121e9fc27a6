#include "Engine/Graphics/Image.h"

#include "Engine/Core/Error.h"
#include "Engine/Math/Math.h"

#include <cstring>

namespace Engine {

namespace {

template <class Channel>
constexpr float Full = std::numeric_limits<Channel>::max();

template <class Channel>
Channel Quantise(float value) {
    return static_cast<Channel>(std::lround(Clamp01(value) * Full<Channel>));
}

}

Image::Image(int width, int height, PixelFormat format) : width(width), height(height), format(format) {
    if (width < 0 || height < 0 || width > MaximumSide || height > MaximumSide)
        throw Error("an image cannot measure {} x {}", width, height);
    bytes.resize(Offset(0, height));
}

int Image::BytesPerPixel() const {
    return format == PixelFormat::Alpha8 ? 1 : format == PixelFormat::Rgba8 ? 4 : 6;
}

std::size_t Image::Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * width + x) * BytesPerPixel();
}

std::span<const std::uint8_t> Image::Row(int y) const {
    if (y < 0 || y >= height)
        throw Error("an image of {} rows has no row {}", height, y);
    return Bytes().subspan(Offset(0, y), Offset(width, 0));
}

std::span<std::uint8_t> Image::Row(int y) {
    const std::size_t length = std::as_const(*this).Row(y).size();
    return Bytes().subspan(Offset(0, y), length);
}

Color Image::GetPixel(int x, int y) const {
    if (!Contains(x, y))
        return Color::Clear();
    const std::uint8_t* pixel = &bytes[Offset(x, y)];
    constexpr float Byte = Full<std::uint8_t>;
    if (format == PixelFormat::Alpha8)
        return Color::White().WithAlpha(pixel[0] / Byte);
    if (format == PixelFormat::Rgba8)
        return {pixel[0] / Byte, pixel[1] / Byte, pixel[2] / Byte, pixel[3] / Byte};
    std::uint16_t wide[3];
    std::memcpy(wide, pixel, sizeof wide);
    constexpr float Word = Full<std::uint16_t>;
    return {wide[0] / Word, wide[1] / Word, wide[2] / Word, 1};
}

void Image::SetPixel(int x, int y, const Color& color) {
    if (!Contains(x, y))
        return;
    std::uint8_t* pixel = &bytes[Offset(x, y)];
    if (format == PixelFormat::Alpha8) {
        pixel[0] = Quantise<std::uint8_t>(color.a);
    } else if (format == PixelFormat::Rgba8) {
        for (const float channel : {color.r, color.g, color.b, color.a})
            *pixel++ = Quantise<std::uint8_t>(channel);
    } else {
        const std::uint16_t wide[] = {Quantise<std::uint16_t>(color.r), Quantise<std::uint16_t>(color.g),
                                      Quantise<std::uint16_t>(color.b)};
        std::memcpy(pixel, wide, sizeof wide);
    }
}

void Image::Fill(const Color& color) {
    SetPixel(0, 0, color);
    // Doubling what is filled takes a handful of copies for a whole screen.
    for (std::size_t filled = BytesPerPixel(); filled < bytes.size(); filled *= 2)
        std::memcpy(&bytes[filled], bytes.data(), std::min(filled, bytes.size() - filled));
}

}
