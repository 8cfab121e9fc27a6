/*
 * Creates the audio sources under one parent object, routes them to the mixer's sound or music
 * group, and hands them out. Clips are looked up by position in a music list, which registers
 * itself when its scene constructs it. Until then, lookups give an empty clip or -1.
 */
#include "OstrelScript/Audio/AudioSourcesProvider.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"

namespace OstrelScript::Audio {

void MusicListBehaviour::Describe(Engine::Type<MusicListBehaviour>& type) {
    type.Field("clips", &MusicListBehaviour::clips);
}

void MusicListBehaviour::Construct(AudioSourcesProvider& sourcesProvider) {
    // The latest list replaces the one before, and from then on indices refer to it.
    sourcesProvider.SetMusicList(*this);
}

int MusicListBehaviour::IndexOf(const Engine::AudioClip& clip) const {
    // Compares addresses, so it looks for this very clip and not one of the same name. If it is
    // listed twice, the first position counts.
    const auto found = std::find(clips.begin(), clips.end(), &clip);
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

AudioSourcesProvider::AudioSourcesProvider(Engine::AudioMixer& audioMixer, Engine::Scene& scene) {
    // Must come first, since MakeSource routes each new source to these groups.
    SetGroups(audioMixer);
    Engine::SceneObject& parent = scene.CreateObject("AudioSources");
    for (std::size_t i = 0; i < soundSources.size(); ++i)
        soundSources[i] = MakeSource(parent, fmt::format("Sound{:02}", i + 1), false);
    // The source at `i` belongs to the track at `i` in AllTracks; GetTrack relies on this shared
    // order.
    for (std::size_t i = 0; i < musicSources.size(); ++i)
        musicSources[i] = MakeSource(parent, Engine::EnumName(AllTracks[i]), true);
}

void AudioSourcesProvider::SetGroups(Engine::AudioMixer& audioMixer) {
    const auto groups = audioMixer.FindMatchingGroups("Master/");
    Engine::Log::Info("groups.Length: {}", groups.size());
    if (groups.size() < 2)
        throw Engine::Error("{}: needs a sound and a music group under \"Master/\"", audioMixer.DebugName());
    soundGroup = groups[0];
    musicGroup = groups[1];
    // The two groups may come in either order. Only the first name is looked at: if it is not
    // "Sound", the second group is taken for sounds. Further groups are ignored.
    if (soundGroup->Name() != "Sound")
        std::swap(soundGroup, musicGroup);
}

Engine::AudioSource& AudioSourcesProvider::MakeSource(Engine::SceneObject& parent, std::string name,
                                                      bool isMusic) const {
    auto& source = parent.GetScene().CreateObject(std::move(name), &parent).AddComponent<Engine::AudioSource>();
    source.SetOutputGroup(isMusic ? musicGroup : soundGroup);
    return source;
}

Engine::AudioSource& AudioSourcesProvider::GetSoundSource() const {
    for (const auto& source : soundSources) {
        if (!source->IsPlaying())
            return *source;
    }
    // The second of the three, which is still playing at this point.
    return *soundSources[1];
}

Engine::AudioSource& AudioSourcesProvider::GetTrack(AudioTrack track) const {
    // The position in AllTracks is the index, not the number behind the enum, so the enum's values
    // need not start at 0 or be without gaps.
    const auto found = std::ranges::find(AllTracks, track);
    if (found == AllTracks.end())
        throw Engine::Error("track: {} is out of range", static_cast<int>(track));
    return *musicSources[static_cast<std::size_t>(found - AllTracks.begin())];
}

Engine::Handle<Engine::AudioClip> AudioSourcesProvider::GetClip(int index) const {
    if (!musicListBehaviour || index < 0 || index >= std::ssize(musicListBehaviour->clips))
        return nullptr;
    return musicListBehaviour->clips[static_cast<std::size_t>(index)];
}

int AudioSourcesProvider::GetIndex(const Engine::Handle<Engine::AudioClip>& clip) const {
    // Both handles are tested before use, so no list and no clip also give -1.
    return musicListBehaviour && clip ? musicListBehaviour->IndexOf(*clip) : -1;
}

}
