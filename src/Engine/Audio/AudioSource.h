#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class AudioSystem;

/// Plays one clip at a time, in real time whatever the time scale. It stops when it is disabled.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);
    void Construct(AudioSystem& system);

    /// From the start, or from where `SetTime` put it since it last played. Without a clip it only stops.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    /// Seconds into the clip; 0 once it has stopped.
    float Time() const { return static_cast<float>(time); }
    void SetTime(float seconds);

    const Handle<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the source.
    void SetClip(const Handle<AudioClip>& newClip);

    // Changes to the rest are heard from the end of the frame.

    /// Heard as if clamped to [0, 1].
    float Volume() const { return volume; }
    void SetVolume(float newVolume) { volume = newVolume; }
    /// The speed of playing, heard as if clamped to [0.01, 4].
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch) { pitch = newPitch; }
    bool IsLooping() const { return loop; }
    void SetLooping(bool looping) { loop = looping; }
    /// From 0, flat, to 1, coming from the object's place.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float blend) { spatialBlend = blend; }
    /// A placed sound fades evenly with the distance, to nothing at this one.
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float distance) { maxDistance = distance; }
    const Handle<AudioMixerGroup>& OutputGroup() const { return outputGroup; }
    void SetOutputGroup(const Handle<AudioMixerGroup>& group) { outputGroup = group; }

private:
    friend class AudioSystem;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { voice.reset(); }

    VoiceSettings CurrentSettings() const;
    /// False once the clip is over.
    bool Advance(float seconds);

    Handle<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0;
    float maxDistance = 100;

    Handle<AudioMixerGroup> outputGroup;
    AudioSystem* system = nullptr;
    std::unique_ptr<IVoice> voice;
    VoiceSettings applied;
    double time = 0;
    bool isPlaying = false;
};

/// The ears, usually on the main camera. The one enabled last holds; without any, every sound is flat.
class AudioListener final : public Component {
public:
    void Construct(AudioSystem& audio) { system = &audio; }

private:
    void OnEnable() override;
    void OnDisable() override;

    AudioSystem* system = nullptr;
};

}
