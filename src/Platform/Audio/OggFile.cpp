/*
 * Checks an Ogg Vorbis file held in memory and decodes it to 16-bit samples. The constructor walks
 * the Ogg pages first, then opens a decoder just long enough to read the channels, rate and
 * length. `Decode` opens a new decoder on the same bytes and sizes its result from those values.
 */
#include "Platform/Audio/OggFile.h"

#include "Engine/Core/Error.h"

#include <array>
#include <memory>
#include <span>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Platform {

using Engine::Error;

namespace {

using Bytes = std::span<const unsigned char>;

Bytes AsBytes(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The checksum step for each possible top byte, worked out at compile time with the highest bit
// first. Entry 1 shifts up to the top bit and then becomes the polynomial itself, 0x04c11db7.
constexpr auto ChecksumTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        table[i] = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            table[i] = (table[i] << 1) ^ (table[i] >> 31 ? 0x04c11db7u : 0);
    }
    return table;
}();

bool ChecksumHolds(Bytes page) {
    constexpr std::size_t ChecksumAt = 22;
    std::uint32_t stored = 0;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        std::uint32_t byte = page[i];
        // The checksum was computed with its own four bytes as zero. The exchange moves each into
        // `stored`, lowest byte first, and leaves a zero for the sum.
        if (i >= ChecksumAt && i < ChecksumAt + 4)
            stored |= std::exchange(byte, 0) << (8 * (i - ChecksumAt));
        sum = (sum << 8) ^ ChecksumTable[(sum >> 24) ^ byte];
    }
    return sum == stored;
}

/// The decoder checks no checksums, and plays a damaged file as noise and a cut one as far as it goes.
void CheckPages(Bytes rest) {
    constexpr std::size_t FlagsAt = 5;
    constexpr std::size_t HeaderSize = 27;
    constexpr unsigned LastPageFlag = 4;
    if (rest.size() < 4 || !std::equal(rest.begin(), rest.begin() + 4, "OggS"))
        throw Error("not an Ogg file");
    for (bool isLast = false; !isLast;) {
        const auto take = [&](std::size_t count) {
            if (count > rest.size())
                throw Error("the sound is cut short");
            return rest.first(count);
        };
        // The header's last byte counts the segments, and the table of their lengths follows it.
        // With segments of 255 and 10 bytes the page takes 27 + 2 + 265 = 294 bytes.
        const Bytes segments = take(HeaderSize + take(HeaderSize).back()).subspan(HeaderSize);
        const Bytes page = take(std::accumulate(segments.begin(), segments.end(), HeaderSize + segments.size()));
        if (!ChecksumHolds(page))
            throw Error("the sound is damaged");
        // A file cut exactly between two pages has no page with this flag, so the next `take`
        // finds too little and throws.
        isLast = page[FlagsAt] & LastPageFlag;
        rest = rest.subspan(page.size());
    }
}

// The decoder reads `bytes` in place, so they must outlive it.
auto Open(const std::string& bytes) {
    int error = 0;
    std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> decoder(
        stb_vorbis_open_memory(AsBytes(bytes).data(), static_cast<int>(bytes.size()), &error, nullptr),
        &stb_vorbis_close);
    if (!decoder)
        throw Error("not a Vorbis sound (decoder error {})", error);
    return decoder;
}

}

OggFile::OggFile(std::string content) : bytes(std::move(content)) {
    constexpr float LongestSeconds = 3600;
    CheckPages(AsBytes(bytes));
    const auto decoder = Open(bytes);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    channels = info.channels;
    sampleRate = static_cast<int>(info.sample_rate);
    frames = stb_vorbis_stream_length_in_samples(decoder.get());
    if (channels > 2)
        throw Error("the sound has {} channels; expected 1 or 2", channels);
    // The rate is tested before `Length` divides by it. An hour of stereo at 44100 Hz is
    // 317,520,000 samples, which still fits the `int` that `Decode` passes on.
    if (sampleRate <= 0 || frames == 0 || Length() > LongestSeconds)
        throw Error("the sound is empty or longer than an hour");
}

std::vector<std::int16_t> OggFile::Decode() const {
    std::vector<std::int16_t> samples(std::size_t{frames} * channels);
    const int decoded = stb_vorbis_get_samples_short_interleaved(Open(bytes).get(), channels, samples.data(),
                                                                 static_cast<int>(samples.size()));
    // The decoder counts samples per channel, hence the product. If it yields fewer than the
    // stated length, the silent rest is cut off.
    samples.resize(static_cast<std::size_t>(decoded) * channels);
    return samples;
}

}
