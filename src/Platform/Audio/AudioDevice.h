#pragma once

#include "Engine/Audio/IAudioDevice.h"

#include <memory>
#include <vector>

namespace Platform {

/// Plays through OpenAL, or nowhere. Its sounds and voices may outlive it.
class AudioDevice final : public Engine::IAudioDevice {
public:
    enum class Output {
        /// The system's default device; silent, with a warning, when there is none.
        Speakers,
        /// Mixed on request, by `Render`.
        Loopback,
        Silent,
    };

    static constexpr int LoopbackRate = 44100;

    explicit AudioDevice(Output output);

    std::shared_ptr<Engine::ISound> Load(std::string bytes) override;
    std::unique_ptr<Engine::IVoice> MakeVoice() override;
    void SetPaused(bool paused) override;

    /// The next stretch of a loopback device's mix; x is the left channel and y the right.
    std::vector<Engine::Vector2> Render(float seconds);

    class Context;

private:
    Output output;
    /// Null when silent.
    std::shared_ptr<Context> context;
};

}
