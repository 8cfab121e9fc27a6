/*
 * Keeps pixels in one packed byte array and converts between those bytes and float colours.
 * `Offset` turns coordinates into byte positions: the constructor sizes the array with it, and
 * rows, pixels and halving index through it. Single pixels outside the image are ignored or read
 * as clear, whereas a missing row throws. `Halved` averages the stored bytes as they are, without
 * converting them to linear values.
 */
#include "Engine/Graphics/Image.h"

#include "Engine/Core/Error.h"
#include "Engine/Math/Math.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine {

namespace {

template <class Channel>
constexpr float Full = std::numeric_limits<Channel>::max();

template <class Channel>
Channel Quantise(float value) {
    // Clamping comes first, since the cast would wrap a value out of range. For a byte, 0.5
    // becomes 127.5 and rounds to 128.
    return static_cast<Channel>(std::lround(Clamp01(value) * Full<Channel>));
}

/// A pixel of a halved side, made of up to three pixels of the whole side.
struct Footprint {
    std::array<int, 3> pixels{};
    std::array<float, 3> shares{};
    int count = 0;
};

/// An odd side shares its middle pixels between two halves, so that nothing shifts.
std::vector<Footprint> Footprints(int from, int to) {
    std::vector<Footprint> all(to);
    // Halving 5 to 2 gives a ratio of 2.5. The first half takes pixels 0, 1 and 2 with shares 0.4,
    // 0.4 and 0.2; the second takes 2, 3 and 4 with 0.2, 0.4 and 0.4.
    const double ratio = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * ratio;
        const double end = (i + 1) * ratio;
        Footprint& footprint = all[i];
        for (int pixel = static_cast<int>(begin); pixel < end && footprint.count < 3; ++pixel) {
            const double covered = std::min<double>(pixel + 1, end) - std::max<double>(pixel, begin);
            // An overlap this thin is rounding error, and keeping it could use up one of the three
            // slots.
            if (covered <= 1e-9)
                continue;
            footprint.pixels[footprint.count] = pixel;
            footprint.shares[footprint.count++] = static_cast<float>(covered / ratio);
        }
    }
    return all;
}

}

Image::Image(int width, int height, PixelFormat format) : width(width), height(height), format(format) {
    if (width < 0 || height < 0 || width > MaximumSide || height > MaximumSide)
        throw Error("an image cannot measure {} x {}", width, height);
    // The offset of the row after the last is the size of the whole image, and `resize` fills it
    // with zeros.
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
    // Borrows the range check of the const overload; without `as_const` this would call itself for
    // ever.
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
    // Copied rather than read through a cast pointer, because the byte array promises neither the
    // alignment nor the type of 16-bit values.
    std::memcpy(wide, pixel, sizeof wide);
    constexpr float Word = Full<std::uint16_t>;
    return {wide[0] / Word, wide[1] / Word, wide[2] / Word, 1};
}

void Image::SetPixel(int x, int y, const Color& color) {
    if (!Contains(x, y))
        return;
    std::uint8_t* pixel = &bytes[Offset(x, y)];
    if (format == PixelFormat::Alpha8) {
        // Only alpha is kept, so the pixel reads back as white with that alpha.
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

Image Image::Halved() const {
    if (format == PixelFormat::Rgb16)
        throw Error("an image of data has no smaller levels");
    Image half(std::max(width / 2, 1), std::max(height / 2, 1), format);
    const int channels = BytesPerPixel();
    if (width % 2 == 0 && height % 2 == 0) {
        // The usual case, exactly four pixels to each, rounded as the general one rounds.
        const std::size_t rowLength = static_cast<std::size_t>(width) * channels;
        for (int y = 0; y < half.height; ++y) {
            const std::uint8_t* below = &bytes[Offset(0, 2 * y)];
            const std::uint8_t* above = below + rowLength;
            std::uint8_t* out = &half.bytes[half.Offset(0, y)];
            for (int x = 0; x < half.width; ++x, below += 2 * channels, above += 2 * channels) {
                for (int c = 0; c < channels; ++c)
                    *out++ = static_cast<std::uint8_t>(
                        (below[c] + below[c + channels] + above[c] + above[c + channels] + 2) / 4);
            }
        }
        return half;
    }
    // The general case narrows the rows first, then merges them vertically. A side of 1 also comes
    // here: it stays 1, with a single pixel of share 1.
    const std::vector<Footprint> across = Footprints(width, half.width);
    const std::vector<Footprint> up = Footprints(height, half.height);

    // Starts at zero because the loop adds into it. It holds floats at full height, so rounding
    // happens once, at the very end.
    std::vector<float> narrowed(static_cast<std::size_t>(half.width) * height * channels);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &bytes[Offset(0, y)];
        float* out = &narrowed[static_cast<std::size_t>(y) * half.width * channels];
        for (const Footprint& footprint : across) {
            for (int i = 0; i < footprint.count; ++i) {
                for (int c = 0; c < channels; ++c)
                    out[c] += row[footprint.pixels[i] * channels + c] * footprint.shares[i];
            }
            out += channels;
        }
    }

    const std::size_t rowLength = static_cast<std::size_t>(half.width) * channels;
    for (int y = 0; y < half.height; ++y) {
        std::uint8_t* out = &half.bytes[half.Offset(0, y)];
        for (std::size_t x = 0; x < rowLength; ++x) {
            float sum = 0;
            for (int i = 0; i < up[y].count; ++i)
                sum += narrowed[up[y].pixels[i] * rowLength + x] * up[y].shares[i];
            out[x] = static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
        }
    }
    return half;
}

void Image::Fill(const Color& color) {
    // Converts the colour once; the loop then copies bytes of whichever format. Five `Rgba8`
    // pixels take copies of 4, 8 and finally 4 bytes, the last cut short by `min`. With no pixels,
    // neither step does anything.
    SetPixel(0, 0, color);
    // Doubling what is filled takes a handful of copies for a whole screen.
    for (std::size_t filled = BytesPerPixel(); filled < bytes.size(); filled *= 2)
        std::memcpy(&bytes[filled], bytes.data(), std::min(filled, bytes.size() - filled));
}

}
