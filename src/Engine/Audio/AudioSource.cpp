/*
 * Keeps the position in the clip on the engine's side and makes a device voice follow it. `Play`
 * puts the source on the system's `playing` list, whose frame update calls `Advance` to move the
 * position and pass on changed settings. A source leaves that list through `Stop` or when
 * `Advance` returns false. Listeners register with the same system, and `CurrentSettings` places
 * the sound relative to the last of them.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::Construct(AudioSystem& audio) {
    system = &audio;
}

void AudioSource::Play() {
    // `Stop` also resets the position, so playing again restarts the clip, while a position set on
    // a stopped source is kept.
    if (isPlaying)
        Stop();
    if (!clip || !IsActiveAndEnabled())
        return;
    if (!voice)
        voice = system->device.MakeVoice();
    applied = CurrentSettings();
    voice->Apply(applied);
    voice->Play(clip->Sound(), Time());
    isPlaying = true;
    system->playing.push_back(this);
}

void AudioSource::Stop() {
    time = 0;
    if (voice)
        voice->Stop();
    if (std::exchange(isPlaying, false))
        std::erase(system->playing, this);
}

void AudioSource::SetTime(float seconds) {
    const bool wasPlaying = isPlaying;
    Stop();
    if (!clip || (seconds >= clip->Length() && !loop))
        return;
    // Only a looping clip gets here with a time past its end: 5 seconds into a clip of 2 becomes
    // 1. Negative times and NaN become 0.
    time = seconds > 0 && std::isfinite(seconds) ? std::fmod(seconds, clip->Length()) : 0;
    if (wasPlaying)
        Play();
}

void AudioSource::SetClip(const Handle<AudioClip>& newClip) {
    if (newClip != clip)
        Stop();
    clip = newClip;
}

VoiceSettings AudioSource::CurrentSettings() const {
    VoiceSettings settings{.gain = Clamp01(volume) * (outputGroup ? outputGroup->Gain() : 1),
                           .pitch = pitch > 0.01f ? std::min(pitch, 4.0f) : 0.01f,
                           .loop = loop};
    const float blend = Clamp01(spatialBlend);
    if (blend > 0 && !system->listeners.empty()) {
        const Transform& ears = system->listeners.back()->GetTransform();
        const Vector3 offset = glm::conjugate(ears.Rotation()) * (GetTransform().Position() - ears.Position());
        // With a maximum of 100, a sound 25 away keeps 0.75 of its gain at blend 1 and 0.875 at
        // blend 0.5.
        settings.gain *= 1 - blend * InverseLerp(0, maxDistance, glm::length(offset));
        settings.direction = Normalized(Lerp(Forward, Normalized(offset), blend));
    }
    return settings;
}

bool AudioSource::Advance(float seconds) {
    time += seconds * applied.pitch;
    if (const VoiceSettings settings = CurrentSettings(); settings != applied) {
        applied = settings;
        voice->Apply(applied);
    }
    if (clip && (loop || time < clip->Length())) {
        time = std::fmod(time, clip->Length());
        return true;
    }
    // The voice is left to finish: the device runs a little behind the frames.
    time = 0;
    // `Stop` would erase from `playing` while the system's `erase_if` is walking it; returning
    // false gets the source removed instead.
    isPlaying = false;
    return false;
}

void AudioListener::OnEnable() {
    system->listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(system->listeners, this);
}

}
