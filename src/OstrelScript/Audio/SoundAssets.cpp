/*
 * Describes sounds as data: a clip with a volume and a range of pitches, a list to draw one of
 * them from at random, and the settings of a music track. The random source is passed in by the
 * caller, so the assets hold no state of their own between calls.
 */
#include "OstrelScript/Audio/SoundAssets.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Audio/AudioSourcesProvider.h"

namespace OstrelScript::Audio {

float SoundClipAsset::GetPitch(Engine::Random& random) const {
    // `pitch` is a range from x to y; equal ends give a fixed pitch.
    return random.Range(pitch.x, pitch.y);
}

std::string SoundClipAsset::GetLenghtString() const {
    if (!Clip)
        return "No Clip!";
    const Engine::Vector2 length = pitch * Clip->Length();
    // The tolerance grows with the values, so ends that differ only by rounding, such as 1 and
    // 1.0000005, print one number. Two zeros also count as equal, since the comparison includes
    // its bound.
    if (std::abs(pitch.x - pitch.y) <= 1e-6f * std::max(std::abs(pitch.x), std::abs(pitch.y)))
        return fmt::format("Sound length: {:.2f}", length.x);
    return fmt::format("Sound length: {:.2f} - {:.2f}", length.x, length.y);
}

void SoundClipAsset::Describe(Engine::Type<SoundClipAsset>& type) {
    type.Field("Clip", &SoundClipAsset::Clip)
        .Field("volume", &SoundClipAsset::volume)
        .Field("pitch", &SoundClipAsset::pitch);
}

const SoundClipAsset& MultiSoundClipAsset::GetSoundClip(Engine::Random& random) const {
    // The list must not be empty, as there is then no position to draw.
    return *Engine::At(SoundAssetList, random.Range(0, static_cast<int>(SoundAssetList.size())), "SoundAssetList");
}

void MultiSoundClipAsset::Describe(Engine::Type<MultiSoundClipAsset>& type) {
    type.Field("SoundAssetList", &MultiSoundClipAsset::SoundAssetList);
}

}

namespace OstrelScript::Instructions::Audio {

void Sound3dSettings::Describe(Engine::Type<Sound3dSettings>& type) {
    type.Field("target", &Sound3dSettings::target).Field("maxDistance", &Sound3dSettings::maxDistance);
}

std::vector<std::pair<std::string, int>>
SoundTrackData::GetClips(OstrelScript::Audio::MusicListBehaviour& musicList) const {
    // Changes the list passed in: a missing clip is added at the end, so positions already in use
    // stay valid. A second call finds it and adds nothing.
    if (Clip && musicList.IndexOf(*Clip) < 0)
        musicList.clips.push_back(Clip);
    std::vector<std::pair<std::string, int>> names;
    // An empty slot still gets an entry, with an empty name, so that each number matches the
    // position in the list: a clip, an empty slot and a clip give 0, 1 and 2.
    for (const auto& clip : musicList.clips)
        names.emplace_back(clip ? clip->Name() : "", static_cast<int>(names.size()));
    return names;
}

void SoundTrackData::Describe(Engine::Type<SoundTrackData>& type) {
    type.Field("Track", &SoundTrackData::Track)
        .Field("Clip", &SoundTrackData::Clip)
        .Field("clipIndex", &SoundTrackData::clipIndex)
        .Field("volume", &SoundTrackData::volume)
        .Field("pitch", &SoundTrackData::pitch)
        .Field("playOnce", &SoundTrackData::playOnce)
        .Field("setPosition", &SoundTrackData::setPosition)
        .Field("position", &SoundTrackData::position);
}

}
