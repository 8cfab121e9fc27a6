/*
 * Plays clips through audio sources that the provider hands out. Short sounds share one
 * preparation step that sets pitch, volume and clip, after which each overload sets its spatial
 * state and starts the source. Track playback instead fetches the source belonging to a track and
 * sets it up anew from the given data.
 */
#include "OstrelScript/Audio/SoundPlayer.h"

#include "Engine/Audio/AudioSource.h"
#include "OstrelScript/Audio/AudioSourcesProvider.h"

namespace OstrelScript::Audio {

void SoundPlayer::PlaySound(const SoundClipAsset& soundAsset, float volume) {
    Engine::AudioSource& source = Prepare(soundAsset, volume);
    source.SetSpatialBlend(0);
    source.GetTransform().SetPosition({});
    source.Play();
}

void SoundPlayer::PlaySound(const SoundClipAsset& soundAsset,
                            const Instructions::Audio::Sound3dSettings& sound3dSettings, float volume) {
    // The position is copied once, so the sound stays where the target stood and does not follow
    // it.
    const Engine::Vector3 position = sound3dSettings.target->Position();
    Engine::AudioSource& source = Prepare(soundAsset, volume);
    source.SetSpatialBlend(1);
    source.SetMaxDistance(sound3dSettings.maxDistance);
    source.GetTransform().SetPosition(position);
    source.Play();
}

Engine::AudioSource& SoundPlayer::Prepare(const SoundClipAsset& soundAsset, float volume) {
    Engine::AudioSource& source = sources.GetSoundSource();
    source.SetPitch(soundAsset.GetPitch(random));
    // The two volumes multiply: an asset at 0.5 played at 0.5 sounds at 0.25.
    source.SetVolume(soundAsset.volume * volume);
    source.SetClip(soundAsset.Clip);
    return source;
}

void MultiTrackSoundPlayer::Play(const Instructions::Audio::SoundTrackData& soundTrackData) {
    Engine::AudioSource& source = sources.GetTrack(soundTrackData.Track);
    // The transform is read only when `setPosition` is on, so `position` may stay unset otherwise.
    source.GetTransform().SetPosition(soundTrackData.setPosition ? soundTrackData.position->Position()
                                                                 : Engine::Vector3());
    source.SetClip(sources.GetClip(soundTrackData.clipIndex));
    source.SetVolume(soundTrackData.volume);
    source.SetPitch(soundTrackData.pitch);
    source.SetLooping(!soundTrackData.playOnce);
    source.Play();
}

void MultiTrackSoundPlayer::Stop(AudioTrack track) {
    sources.GetTrack(track).Stop();
}

}
