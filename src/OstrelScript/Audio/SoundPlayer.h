/*
 * Declares two players that sit on the same kind of source provider: one for brief sounds with a
 * randomly drawn pitch, the other for tracks that are started and stopped by name.
 */
#pragma once

#include "OstrelScript/Audio/SoundAssets.h"

namespace Engine {
class AudioSource;
}

namespace OstrelScript::Audio {

class AudioSourcesProvider;

/// Plays short sounds. `volume` multiplies the asset's own.
class SoundPlayer {
public:
    SoundPlayer(AudioSourcesProvider& sources, Engine::Random& random) : sources(sources), random(random) {}

    void PlaySound(const SoundClipAsset& soundAsset, float volume = 1);
    void PlaySound(const SoundClipAsset& soundAsset, const Instructions::Audio::Sound3dSettings& sound3dSettings,
                   float volume = 1);

private:
    Engine::AudioSource& Prepare(const SoundClipAsset& soundAsset, float volume);

    // Held by reference, like the random generator, so both must outlive the player.
    AudioSourcesProvider& sources;
    Engine::Random& random;
};

/// Plays music and ambience, one clip on each track.
class MultiTrackSoundPlayer {
public:
    // The provider is not owned and must outlive this player.
    explicit MultiTrackSoundPlayer(AudioSourcesProvider& sources) : sources(sources) {}

    void Play(const Instructions::Audio::SoundTrackData& soundTrackData);
    void Stop(AudioTrack track);

private:
    AudioSourcesProvider& sources;
};

}
