/*
 * Lets scripts play single sounds after a delay and start or stop soundtracks. Single sounds go to
 * `SoundPlayer` through instructions that wait in `Delayed` and act in `DelayedStart`; soundtracks
 * go to `MultiTrackSoundPlayer` straight from `PreUpdate`. Each instruction holds its services by
 * reference, so they have to outlive it.
 */
#include "OstrelScript/Instructions/Audio/Types.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Transform.h"
#include "OstrelScript/Audio/SoundPlayer.h"
#include "OstrelScript/Instructions/Definition.h"

namespace OstrelScript::Instructions::Audio {

using OstrelScript::Audio::MultiSoundClipAsset;
using OstrelScript::Audio::MultiTrackSoundPlayer;
using OstrelScript::Audio::SoundClipAsset;
using OstrelScript::Audio::SoundPlayer;

namespace {

// Shared by the fixed and the random sound, whose definitions both carry `is3dSound` and
// `sound3dSettings`. The settings are passed on only when the flag is set; otherwise they have no
// effect.
template <class Sound>
void Play(SoundPlayer& player, const Sound& definition, const SoundClipAsset& asset, float volume) {
    if (definition.is3dSound)
        player.PlaySound(asset, definition.sound3dSettings, volume);
    else
        player.PlaySound(asset, volume);
}

/// Plays a sound after `Delay` seconds; the script does not wait.
struct SoundPlay final : Definition<SoundPlay, class SoundPlayInstruction> {
    Engine::Handle<SoundClipAsset> soundAsset;
    float Delay = 0;
    // `Volume` counts only while this is set: with it off, a `Volume` of 0.3 still plays at 1.
    bool customVolume = false;
    float Volume = 1;
    bool is3dSound = false;
    Sound3dSettings sound3dSettings;

    static void Describe(Engine::Type<SoundPlay>& type) {
        type.Field("soundAsset", &SoundPlay::soundAsset)
            .Field("Delay", &SoundPlay::Delay)
            .Field("customVolume", &SoundPlay::customVolume)
            .Field("Volume", &SoundPlay::Volume)
            .Field("is3dSound", &SoundPlay::is3dSound)
            .Field("sound3dSettings", &SoundPlay::sound3dSettings);
    }
    std::string Description() const override {
        // The asset is tested before its clip, so a definition that is not filled in yet prints
        // empty brackets and no empty handle is followed.
        return fmt::format("SOUND Play \t<{}>", soundAsset && soundAsset->Clip ? soundAsset->Clip->Name() : "");
    }
};

class SoundPlayInstruction final : public Delayed<SoundPlay> {
public:
    SoundPlayInstruction(const SoundPlay& definition, SoundPlayer& player)
        : Delayed(definition, definition.Delay), player(player) {}

    // The asset must be set by the time the delay ends, since its handle is followed here.
    void DelayedStart() override { Play(player, data, *data.soundAsset, data.customVolume ? data.Volume : 1); }

private:
    SoundPlayer& player;
};

struct SoundPlayRandom final : Definition<SoundPlayRandom, class SoundPlayRandomInstruction> {
    Engine::Handle<MultiSoundClipAsset> soundAsset;
    float Delay = 0;
    bool is3dSound = false;
    Sound3dSettings sound3dSettings;

    static void Describe(Engine::Type<SoundPlayRandom>& type) {
        type.Field("soundAsset", &SoundPlayRandom::soundAsset)
            .Field("Delay", &SoundPlayRandom::Delay)
            .Field("is3dSound", &SoundPlayRandom::is3dSound)
            .Field("sound3dSettings", &SoundPlayRandom::sound3dSettings);
    }
    std::string Description() const override {
        return fmt::format("SOUND PlayRandom \t<{}#{}>", NameOf(soundAsset),
                           soundAsset ? soundAsset->SoundAssetList.size() : 0);
    }
};

class SoundPlayRandomInstruction final : public Delayed<SoundPlayRandom> {
public:
    SoundPlayRandomInstruction(const SoundPlayRandom& definition, SoundPlayer& player, Engine::Random& random)
        : Delayed(definition, definition.Delay), player(player), random(random) {}

    // The clip is drawn when the delay ends, not when the instruction starts, so each run makes
    // its own draw. The volume is fixed at 1, as this kind has no volume field.
    void DelayedStart() override { Play(player, data, data.soundAsset->GetSoundClip(random), 1); }

private:
    SoundPlayer& player;
    Engine::Random& random;
};

struct SoundTrackPlay final : Definition<SoundTrackPlay, class SoundTrackPlayInstruction> {
    SoundTrackData SoundData;

    static void Describe(Engine::Type<SoundTrackPlay>& type) { type.Field("SoundData", &SoundTrackPlay::SoundData); }
    std::string Description() const override {
        return fmt::format("SOUNDTRACK play <{}={}>", Engine::EnumName(SoundData.Track), NameOf(SoundData.Clip));
    }
};

class SoundTrackPlayInstruction final : public OneShot<SoundTrackPlay> {
public:
    SoundTrackPlayInstruction(const SoundTrackPlay& definition, MultiTrackSoundPlayer& player)
        : OneShot(definition), player(player) {}

    void PreUpdate(IRegisters&) override { player.Play(data.SoundData); }

private:
    MultiTrackSoundPlayer& player;
};

struct SoundTrackStop final : Definition<SoundTrackStop, class SoundTrackStopInstruction> {
    // The full name is needed: inside this namespace a bare `Audio` means the instructions' own
    // one, and the member takes the name of its type. A stop picks a track, whatever clip is
    // playing on it.
    OstrelScript::Audio::AudioTrack AudioTrack = OstrelScript::Audio::AudioTrack::Music01;

    static void Describe(Engine::Type<SoundTrackStop>& type) { type.Field("AudioTrack", &SoundTrackStop::AudioTrack); }
    std::string Description() const override {
        return fmt::format("SOUNDTRACK stop <{}>", Engine::EnumName(AudioTrack));
    }
};

class SoundTrackStopInstruction final : public OneShot<SoundTrackStop> {
public:
    SoundTrackStopInstruction(const SoundTrackStop& definition, MultiTrackSoundPlayer& player)
        : OneShot(definition), player(player) {}

    void PreUpdate(IRegisters&) override { player.Stop(data.AudioTrack); }

private:
    MultiTrackSoundPlayer& player;
};

}

// Only the definitions are added. They and their instructions sit in an unnamed namespace, so
// other files can reach them only through what is registered here.
void RegisterAudioTypes(Engine::TypeRegistry& types) {
    types.Add<SoundPlay>("SoundPlay");
    types.Add<SoundPlayRandom>("SoundPlayRandom");
    types.Add<SoundTrackPlay>("SoundTrackPlay");
    types.Add<SoundTrackStop>("SoundTrackStop");
}

}
