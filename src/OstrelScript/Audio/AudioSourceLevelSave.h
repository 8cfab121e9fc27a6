#pragma once

#include "OstrelScript/Audio/SoundAssets.h"
#include "OstrelScript/LevelSave/ILevelSave.h"

namespace OstrelScript::Audio {

class AudioSourcesProvider;

struct TrackDataInfo {
    /// In the level's music list; -1 for no clip.
    int clipIndex = -1;
    AudioTrack audioTrack = AudioTrack::Music01;
    float volume = 1;
    float pitch = 1;
    bool playOnce = false;

    static void Describe(Engine::Type<TrackDataInfo>& type);
};

struct TrackData {
    std::vector<TrackDataInfo> trackDataInfos;

    static void Describe(Engine::Type<TrackData>& type);
};

/// Saves how the tracks are set up. Loading does not start them.
class AudioSourceLevelSave final : public Engine::Object, public LevelSave::ILevelSave {
public:
    AudioSourceLevelSave(AudioSourcesProvider& sources, SceneGuid::IGuidRepository& guids);

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

private:
    AudioSourcesProvider& sources;
};

}
