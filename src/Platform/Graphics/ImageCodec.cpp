/*
 * Turns PNG and JPEG bytes into an image, and an image into PNG bytes. Decoding is left to
 * stb_image; encoding builds the file by hand from filtered rows, the library's compressor and
 * checksummed chunks. Image rows run from the bottom up while the files run from the top down, so
 * both directions reverse them. Failures are thrown as Error.
 */
#include "Platform/Graphics/ImageCodec.h"

#include "Engine/Core/Error.h"

#include <stb_image.h>

#include <array>
#include <bit>
#include <cstring>

// The library exports its compressor but declares it only for its own use. Its PNG writer knows no 16-bit channels.
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int length, int* compressedLength, int quality);

namespace Platform {

using namespace Engine;

namespace {

using Allocation = std::unique_ptr<unsigned char, decltype(&stbi_image_free)>;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8\xff";

// CRC-32 as PNG uses it, taken byte by byte through a table built at compile time. Entry 128, for
// example, is shifted down to 1 in seven steps, and the eighth leaves 0xedb88320.
std::uint32_t Checksum(std::string_view bytes) {
    static constexpr auto Table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
            table[byte] = byte;
            for (int bit = 0; bit < 8; ++bit)
                table[byte] = table[byte] >> 1 ^ (table[byte] & 1 ? 0xedb88320 : 0);
        }
        return table;
    }();
    std::uint32_t sum = ~0u;
    for (const char byte : bytes)
        sum = sum >> 8 ^ Table[(sum ^ static_cast<std::uint8_t>(byte)) & 0xff];
    return ~sum;
}

// The braces build a string of exactly four characters, so zero bytes are kept: 258 gives 0, 0, 1,
// 2.
std::string BigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The argument starts with the four-letter name, which the checksum covers but the length does
// not: "IEND" alone has length 0.
std::string Chunk(const std::string& nameAndData) {
    return BigEndian(nameAndData.size() - 4) + nameAndData + BigEndian(Checksum(nameAndData));
}

/// From the top down, each as its difference from the row above.
std::vector<unsigned char> FilteredRows(const Image& image) {
    constexpr unsigned char Unfiltered = 0, AgainstAbove = 2;
    // PNG wants the high byte of a 16-bit sample first. On a little-endian machine `swap` is 1, so
    // `i ^ swap` reads bytes 1, 0, 3, 2.
    const std::size_t swap = image.Format() == PixelFormat::Rgb16 && std::endian::native == std::endian::little;
    // Row 0 has to exist, which EncodePng ensures. Each row gets one more byte, for its filter.
    const std::size_t length = image.Row(0).size();
    std::vector<unsigned char> rows((length + 1) * image.Height());
    unsigned char* out = rows.data();
    const std::uint8_t* above = nullptr;
    for (int y = image.Height() - 1; y >= 0; --y) {
        const std::uint8_t* row = image.Row(y).data();
        *out++ = above ? AgainstAbove : Unfiltered;
        for (std::size_t i = 0; i < length; ++i)
            *out++ = static_cast<unsigned char>(row[i ^ swap] - (above ? above[i ^ swap] : 0));
        above = row;
    }
    return rows;
}

}

Image ImageCodec::Decode(std::string_view bytes) const {
    // The library reads further formats, which the signatures keep out, and it takes the length as
    // an int.
    if ((!bytes.starts_with(PngSignature) && !bytes.starts_with(JpegSignature)) || !std::in_range<int>(bytes.size()))
        throw Error("not a PNG or JPEG image");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        throw Error("the image is damaged");
    // First, so that an absurd size is refused before anything is unpacked.
    Image image(width, height);
    const Allocation pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    // The second reading overwrote width and height; the copy below relies on them matching the
    // image.
    if (!pixels || width != image.Width() || height != image.Height())
        throw Error("the image is damaged");
    for (int y = 0; y < height; ++y) {
        const std::span<std::uint8_t> row = image.Row(height - 1 - y);
        std::memcpy(row.data(), pixels.get() + row.size() * y, row.size());
    }
    return image;
}

std::string ImageCodec::EncodePng(const Image& image) const {
    if (image.Bytes().empty())
        throw Error("an image without pixels cannot be encoded");
    std::vector<unsigned char> rows = FilteredRows(image);
    int length = 0;
    const Allocation packed(stbi_zlib_compress(rows.data(), static_cast<int>(rows.size()), &length, 5),
                            stbi_image_free);
    if (!packed)
        throw Error("out of memory while encoding an image");

    constexpr char Grey = 0, Rgb = 2, Rgba = 6;
    const bool isWide = image.Format() == PixelFormat::Rgb16;
    const std::string layout{static_cast<char>(isWide ? 16 : 8),
                             isWide                                 ? Rgb
                             : image.Format() == PixelFormat::Rgba8 ? Rgba
                                                                    : Grey,
                             0, 0, 0};
    // The header's data are 13 bytes: two sizes of four and the five of `layout`.
    return std::string(PngSignature) + Chunk("IHDR" + BigEndian(image.Width()) + BigEndian(image.Height()) + layout) +
           Chunk("IDAT" + std::string(packed.get(), packed.get() + length)) + Chunk("IEND");
}

}
