#pragma once

#include "Engine/Math/Math.h"

#include <memory>
#include <string>

namespace Engine {

/// The content of a sound file, as the device that loaded it keeps it.
class ISound {
public:
    virtual ~ISound() = default;

    /// In seconds; more than 0.
    virtual float Length() const = 0;
};

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// Where the sound comes from in the listener's own frame: of unit length for a placed sound, zero for a flat one.
    Vector3 direction;

    bool operator==(const VoiceSettings&) const = default;
};

/// Plays one sound at a time, until it is destroyed.
class IVoice {
public:
    virtual ~IVoice() = default;

    virtual void Apply(const VoiceSettings& settings) = 0;
    virtual void Play(std::shared_ptr<ISound> sound, float fromSeconds) = 0;
    virtual void Stop() = 0;
};

/// Turns sounds into samples and nothing more: what plays, and how far it has come, is the engine's knowledge, so the
/// game behaves the same when nothing can be heard.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Takes the bytes of an Ogg Vorbis file; throws an `Error` when they are damaged.
    virtual std::shared_ptr<ISound> Load(std::string bytes) = 0;
    virtual std::unique_ptr<IVoice> MakeVoice() = 0;
    virtual void SetPaused(bool paused) = 0;
};

}
