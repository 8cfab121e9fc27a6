#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Audio/SoundAssets.h"

#include <array>

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}

namespace OstrelScript::Audio {

class AudioSourcesProvider;

inline constexpr std::array AllTracks{AudioTrack::Music01,       AudioTrack::Music02,       AudioTrack::Music03,
                                      AudioTrack::Environment01, AudioTrack::Environment02, AudioTrack::Environment03};

/// The music of one scene. Scripts and saves name a clip by its position here.
class MusicListBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<MusicListBehaviour>& type);
    void Construct(AudioSourcesProvider& sourcesProvider);

    /// -1 when the clip is not listed.
    int IndexOf(const Engine::AudioClip& clip) const;

    std::vector<Engine::Handle<Engine::AudioClip>> clips;
};

/// The game's audio sources: a small pool for sounds and one for each track. Bound in the project scope, they
/// play on across scene changes.
class AudioSourcesProvider {
public:
    AudioSourcesProvider(Engine::AudioMixer& audioMixer, Engine::Scene& scene);

    /// One that is free; when all are busy, always the same one, so that the other sounds play out.
    Engine::AudioSource& GetSoundSource() const;
    Engine::AudioSource& GetTrack(AudioTrack track) const;

    void SetMusicList(MusicListBehaviour& musicList) { musicListBehaviour = musicList; }
    /// Empty for an index outside the music list.
    Engine::Handle<Engine::AudioClip> GetClip(int index) const;
    /// -1 for a clip that is not in the music list.
    int GetIndex(const Engine::Handle<Engine::AudioClip>& clip) const;

private:
    void SetGroups(Engine::AudioMixer& audioMixer);
    Engine::AudioSource& MakeSource(Engine::SceneObject& parent, std::string name, bool isMusic) const;

    Engine::Handle<Engine::AudioMixerGroup> soundGroup;
    Engine::Handle<Engine::AudioMixerGroup> musicGroup;
    std::array<Engine::Handle<Engine::AudioSource>, 3> soundSources;
    std::array<Engine::Handle<Engine::AudioSource>, AllTracks.size()> musicSources;
    Engine::Handle<MusicListBehaviour> musicListBehaviour;
};

}
