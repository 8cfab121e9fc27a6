/*
 * Plays sounds through OpenAL, on the system's device or on a loopback device that mixes on
 * request. `AudioDevice` opens the device once and shares its `Context` with the sounds and voices
 * it makes, so the device closes only when the last holder lets go. A sound decodes and uploads
 * its samples when a voice first plays it, and the voice then attaches that buffer to its source.
 * OpenAL calls act on the current context, so a voice makes its own current before it touches the
 * source.
 */
#include "Platform/Audio/AudioDevice.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Platform/Audio/OggFile.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Platform {

using namespace Engine;

class AudioDevice::Context {
public:
    /// Null when the device did not open or cannot play.
    static std::shared_ptr<Context> On(ALCdevice* device, const ALCint* attributes) {
        if (!device)
            return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (context)
            return std::make_shared<Context>(device, context);
        // Without a `Context` nothing else would close the device, so the caller never has to.
        alcCloseDevice(device);
        return nullptr;
    }

    Context(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        Use();
        // The engine works out loudness itself.
        alDistanceModel(AL_NONE);
    }

    Context(const Context&) = delete;

    ~Context() {
        // The order matters: a device cannot be closed while it still has a context, and the
        // context is released before it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// OpenAL acts on one context for the whole process.
    void Use() const {
        if (alcGetCurrentContext() != context)
            alcMakeContextCurrent(context);
    }

    ALCdevice* const device;

private:
    ALCcontext* const context;
};

namespace {

using SharedContext = std::shared_ptr<AudioDevice::Context>;

class Sound final : public ISound {
public:
    Sound(std::string bytes, SharedContext context) : file(std::move(bytes)), context(std::move(context)) {}

    ~Sound() override {
        // Zero until the first play. A sound loaded without a device has a null `context`, but
        // silent voices never ask it for a buffer.
        if (buffer) {
            context->Use();
            alDeleteBuffers(1, &buffer);
        }
    }

    float Length() const override { return file.Length(); }

    // Decodes on the first call and returns the same buffer after that. The caller must have made
    // the context current, as `Voice::Play` does through `Stop`.
    ALuint Buffer() {
        if (!buffer) {
            const auto samples = file.Decode();
            alGenBuffers(1, &buffer);
            // OpenAL copies the samples, so the decoded ones are dropped on return. The size is in
            // bytes: a second of stereo at 44100 Hz is 88200 samples, or 176400 bytes.
            alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(std::span(samples).size_bytes()), file.SampleRate());
        }
        return buffer;
    }

private:
    OggFile file;
    SharedContext context;
    ALuint buffer = 0;
};

class Voice final : public IVoice {
public:
    explicit Voice(SharedContext shared) : context(std::move(shared)) {
        context->Use();
        alGenSources(1, &source);
        // Positions count from the listener, so `Apply` can pass a direction without placing a
        // listener.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    ~Voice() override {
        Stop();
        alDeleteSources(1, &source);
    }

    void Apply(const VoiceSettings& settings) override {
        context->Use();
        alSourcef(source, AL_GAIN, settings.gain);
        alSourcef(source, AL_PITCH, settings.pitch);
        alSourcei(source, AL_LOOPING, settings.loop);
        // OpenAL is right-handed and looks down -z.
        alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    }

    void Play(std::shared_ptr<ISound> next, float fromSeconds) override {
        // Makes the context current and frees the source, whose buffer cannot be changed while it
        // plays.
        Stop();
        sound = std::move(next);
        // The cast is unchecked: `next` must be a non-null sound made by `AudioDevice::Load`.
        alSourcei(source, AL_BUFFER, static_cast<ALint>(static_cast<Sound&>(*sound).Buffer()));
        alSourcef(source, AL_SEC_OFFSET, fromSeconds);
        alSourcePlay(source);
    }

    void Stop() override {
        context->Use();
        alSourceStop(source);
        // Detach first: the reset below may destroy the sound and with it the buffer.
        alSourcei(source, AL_BUFFER, 0);
        sound.reset();
    }

private:
    SharedContext context;
    /// A buffer cannot be deleted while a source holds it.
    std::shared_ptr<ISound> sound;
    ALuint source = 0;
};

class SilentVoice final : public IVoice {
public:
    void Apply(const VoiceSettings&) override {}
    void Play(std::shared_ptr<ISound>, float) override {}
    void Stop() override {}
};

}

AudioDevice::AudioDevice(Output output) : output(output) {
    if (output == Output::Speakers) {
        context = Context::On(alcOpenDevice(nullptr), nullptr);
        if (!context)
            Log::Warning("No sound device: playing on silently");
    } else if (output == Output::Loopback) {
        // Pairs of a key and a value, ended by a zero. Stereo floats have the layout of a
        // `Vector2`, which lets `Render` mix straight into its vector.
        const ALCint format[] = {ALC_FREQUENCY,
                                 LoopbackRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 0};
        context = Context::On(alcLoopbackOpenDeviceSOFT(nullptr), format);
        if (!context)
            throw Error("The loopback sound device did not open");
    }
}

std::shared_ptr<ISound> AudioDevice::Load(std::string bytes) {
    // The file is checked even on a silent device, so a damaged one throws there too.
    return std::make_shared<Sound>(std::move(bytes), context);
}

std::unique_ptr<IVoice> AudioDevice::MakeVoice() {
    if (context)
        return std::make_unique<Voice>(context);
    return std::make_unique<SilentVoice>();
}

void AudioDevice::SetPaused(bool paused) {
    // A loopback device moves on only when `Render` asks, so there is nothing to pause.
    if (context && output == Output::Speakers)
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context->device);
}

std::vector<Vector2> AudioDevice::Render(float seconds) {
    if (output != Output::Loopback)
        throw Error("Only a loopback sound device renders on request");
    // Half a second gives 22050 frames, and a negative time gives none.
    std::vector<Vector2> frames(std::max(RoundToInt(seconds * LoopbackRate), 0));
    alcRenderSamplesSOFT(context->device, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

}
