/*
 * Copies clip, volume, pitch and looping of each track between the audio sources and the level
 * data. A clip is stored as its position in the current music list, so loading finds the same clip
 * only if that list has the same order, and the list must be set before either call.
 */
#include "OstrelScript/Audio/AudioSourceLevelSave.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "OstrelScript/Audio/AudioSourcesProvider.h"
#include "OstrelScript/LevelSave/LevelData.h"

namespace OstrelScript::Audio {

namespace {

// Saving and loading share this key; under another one, data already saved would not be found.
constexpr const char* SaveKey = "AudioSourceLevelSave";

}

void TrackDataInfo::Describe(Engine::Type<TrackDataInfo>& type) {
    type.Field("clipIndex", &TrackDataInfo::clipIndex)
        .Field("audioTrack", &TrackDataInfo::audioTrack)
        .Field("volume", &TrackDataInfo::volume)
        .Field("pitch", &TrackDataInfo::pitch)
        .Field("playOnce", &TrackDataInfo::playOnce);
}

void TrackData::Describe(Engine::Type<TrackData>& type) {
    type.Field("trackDataInfos", &TrackData::trackDataInfos);
}

AudioSourceLevelSave::AudioSourceLevelSave(AudioSourcesProvider& sources, SceneGuid::IGuidRepository& guids)
    : sources(sources) {
    // The id is fixed in code, so it is the same in every run.
    guids.Add(Engine::Guid::Parse("e3c10941-b3b1-45c3-84ca-78cb8078936e"), *this);
}

void AudioSourceLevelSave::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    TrackData data;
    for (const AudioTrack track : AllTracks) {
        const Engine::AudioSource& source = sources.GetTrack(track);
        // The values follow the field order of TrackDataInfo. `playOnce` is the opposite of
        // looping, and loading turns it round again. A clip outside the music list is saved as -1,
        // just like no clip.
        data.trackDataInfos.push_back(
            {sources.GetIndex(source.Clip()), track, source.Volume(), source.Pitch(), !source.IsLooping()});
    }
    levelData.SetByType(SaveKey, std::move(data));
}

void AudioSourceLevelSave::LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    const TrackData* data = levelData.FindByType<TrackData>(SaveKey);
    if (!data) {
        // Level data without this entry leaves the tracks as they are.
        Engine::Log::Info("No AudioSourcesProvider: {}", levelData.TypeNames());
        return;
    }
    // An unknown track is refused before any is changed.
    for (const TrackDataInfo& info : data->trackDataInfos)
        sources.GetTrack(info.audioTrack);

    // Applied in order, so if a track is listed twice, the later entry decides.
    for (const TrackDataInfo& info : data->trackDataInfos) {
        Engine::AudioSource& source = sources.GetTrack(info.audioTrack);
        // With -1 the source keeps the clip it has. An index past the end of the list does reach
        // SetClip, with an empty handle.
        if (info.clipIndex >= 0)
            source.SetClip(sources.GetClip(info.clipIndex));
        source.SetVolume(info.volume);
        source.SetPitch(info.pitch);
        source.SetLooping(!info.playOnce);
    }
}

}
