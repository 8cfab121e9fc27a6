#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

/// An Ogg Vorbis file in memory. It is checked when made but decoded only when asked, which takes far longer.
class OggFile {
public:
    /// Throws an `Error` when the bytes are damaged, cut short or neither mono nor stereo.
    explicit OggFile(std::string bytes);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }

    /// The samples, with the channels interleaved.
    std::vector<std::int16_t> Decode() const;

private:
    std::string bytes;
    int channels = 0;
    int sampleRate = 0;
    unsigned frames = 0;
};

}
