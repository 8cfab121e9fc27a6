#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"
#include "Engine/Math/Math.h"

#include <vector>

namespace Engine {
class AudioClip;
class Random;
class Transform;
template <class>
class Type;
}

namespace OstrelScript::Audio {

enum class AudioTrack { Music01, Music02, Music03, Environment01 = 100, Environment02, Environment03 };

class MusicListBehaviour;

struct SoundClipAsset final : Engine::Asset {
    Engine::Handle<Engine::AudioClip> Clip;
    float volume = 1;
    /// The lowest and the highest; each playing draws one between them.
    Engine::Vector2 pitch{1, 1};

    float GetPitch(Engine::Random& random) const;
    std::string GetLenghtString() const;

    static void Describe(Engine::Type<SoundClipAsset>& type);
};

struct MultiSoundClipAsset final : Engine::Asset {
    std::vector<Engine::Handle<SoundClipAsset>> SoundAssetList;

    /// Any one of them; throws when there is none.
    const SoundClipAsset& GetSoundClip(Engine::Random& random) const;

    static void Describe(Engine::Type<MultiSoundClipAsset>& type);
};

}

namespace OstrelScript::Instructions::Audio {

struct Sound3dSettings {
    Engine::Handle<Engine::Transform> target;
    float maxDistance = 100;

    static void Describe(Engine::Type<Sound3dSettings>& type);
};

struct SoundTrackData {
    OstrelScript::Audio::AudioTrack Track = OstrelScript::Audio::AudioTrack::Music01;
    /// Only a note for tools; `clipIndex` decides what plays.
    Engine::Handle<Engine::AudioClip> Clip;
    /// In the scene's music list. Outside it the track falls silent.
    int clipIndex = -1;
    float volume = 1;
    float pitch = 1;
    bool playOnce = false;
    bool setPosition = false;
    Engine::Handle<Engine::Transform> position;

    /// The names of the list's clips with their indexes, after adding `Clip` to it if it is missing.
    std::vector<std::pair<std::string, int>> GetClips(OstrelScript::Audio::MusicListBehaviour& musicList) const;

    static void Describe(Engine::Type<SoundTrackData>& type);
};

}
