/*
 * Runs small scripts in a room and checks which audio source ends up with which clip and settings.
 * Run wraps the script's JSON in an object that also carries a list of two clips, loads it and
 * takes one step. Source and Playing then look at the sources by name. Later steps or a reload
 * from a snapshot show what delays and saves do.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "OstrelScript/Audio/AudioSourceLevelSave.h"
#include "OstrelScript/Audio/AudioSourcesProvider.h"
#include "OstrelScript/Audio/SoundPlayer.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "support/Matchers.h"
#include "support/RoomWorld.h"

namespace OstrelScript::Audio {
namespace {

class SoundTest : public testing::Test {
protected:
    void Run(const std::string& script) {
        // The text is spliced between the brackets of the "script" list, so it must be a
        // comma-separated row of entries or empty. The object's position and "$id" serve the test
        // of sound in space.
        world.LoadObjects(R"({ "name": "Clock", "$id": "clock", "position": [1, 2, 3], "components": [
            { "$type": "MusicListBehaviour", "clips": [{ "$asset": "music/menu.ogg" }, { "$asset": "music/night.ogg" }] },
            { "$type": "ZScriptObject", "$guid": "script", "script": [)" +
                              script + "] }] }",
                          [](Engine::Container& container) { container.Bind<AudioSourceLevelSave>().Eager(); });
        world.Step();
    }

    Engine::AudioSource& Source(const std::string& name) {
        return world.Get<Engine::AudioSource>("AudioSources/" + name);
    }
    // Empty when the source is stopped, even if it still holds a clip. A test for a restored but
    // silent clip must therefore ask the source itself.
    std::string Playing(const std::string& name) { return Source(name).IsPlaying() ? Source(name).Clip()->Name() : ""; }

    Testing::RoomWorld world;
};

TEST_F(SoundTest, SoundsShareThreeSourcesAndADelayDoesNotHoldTheScript) {
    Run(R"({ "$type": "SoundPlay", "soundAsset": { "$asset": "sounds/door" }, "Delay": 0.2, "Volume": 0.1 },
           { "$type": "SoundPlay", "soundAsset": { "Clip": { "$asset": "sounds/wind.ogg" }, "volume": 0.5, "pitch": 2 },
             "customVolume": true, "Volume": 0.5 },
           { "$type": "SoundPlayRandom", "soundAsset": { "SoundAssetList": [{ "$asset": "sounds/bell" }] },
             "is3dSound": true, "sound3dSettings": { "target": { "$ref": "clock" }, "maxDistance": 7 } },
           { "$type": "SoundPlay", "soundAsset": { "$asset": "sounds/success" } })");
    // The door comes first in the script but waits 0.2 seconds, so the wind behind it already gets
    // the first source.
    EXPECT_EQ(Playing("Sound01"), "wind");
    // The asset's own volume times the entry's: 0.5 * 0.5.
    EXPECT_EQ(Source("Sound01").Volume(), 0.25f);
    EXPECT_EQ(Source("Sound01").Pitch(), 2);
    EXPECT_EQ(Source("Sound01").OutputGroup()->Name(), "Sound");
    EXPECT_EQ(Playing("Sound02"), "bell");
    EXPECT_EQ(Source("Sound02").SpatialBlend(), 1);
    EXPECT_EQ(Source("Sound02").MaxDistance(), 7);
    EXPECT_THAT(Source("Sound02").GetTransform().Position(), Testing::IsAt(1, 2, 3));
    EXPECT_EQ(Playing("Sound03"), "success");

    // Goes past the door's delay of 0.2 seconds.
    world.StepSeconds(0.25f);
    EXPECT_EQ(Playing("Sound02"), "door");
    // The entry's "Volume" of 0.1 has no effect, because it does not set "customVolume".
    EXPECT_EQ(Source("Sound02").Volume(), 1);
    // The bell left this source set to sound in space, so a plain sound has to reset it.
    EXPECT_EQ(Source("Sound02").SpatialBlend(), 0);
}

TEST_F(SoundTest, TracksPlayStopAndAreRestoredStopped) {
    Run(R"({ "$type": "SoundTrackPlay", "SoundData": { "Track": "Music02", "clipIndex": 1, "volume": 0.5 } },
           { "$type": "SoundTrackPlay", "SoundData": { "Track": "Environment01", "clipIndex": 0, "playOnce": true } },
           { "$type": "SoundTrackStop", "AudioTrack": "Environment01" },
           { "$type": "SoundTrackPlay", "SoundData": { "clipIndex": 0 } },
           { "$type": "SoundTrackPlay", "SoundData": { "clipIndex": 2 } })");
    EXPECT_EQ(Playing("Music02"), "night");
    EXPECT_EQ(Source("Music02").OutputGroup()->Name(), "Music");
    EXPECT_EQ(Playing("Environment01"), "");
    // The clip list has the indices 0 and 1, so the last entry's 2 names no clip. The track must
    // end silent although the entry before asked for clip 0.
    EXPECT_EQ(Playing("Music01"), "");

    world.Reload(world.Snapshot());
    // The clip, volume and looping come back from the snapshot, but the track does not start by
    // itself.
    EXPECT_FALSE(Source("Music02").IsPlaying());
    EXPECT_EQ(Source("Music02").Clip()->Name(), "night");
    EXPECT_EQ(Source("Music02").Volume(), 0.5f);
    EXPECT_TRUE(Source("Music02").IsLooping());
    // "playOnce" is remembered even for a track that was stopped before the snapshot.
    EXPECT_FALSE(Source("Environment01").IsLooping());
}

TEST_F(SoundTest, ASaveWithAnUnknownTrackChangesNothing) {
    Run("");
    LevelSave::LevelData data;
    // The sound entry comes before the one with the unknown track, so applying entries as they are
    // read would already have changed a volume.
    data.SetByType("AudioSourceLevelSave", TrackData{{{.volume = 0.1f}, {.audioTrack = static_cast<AudioTrack>(3)}}});
    EXPECT_THROW(
        world.Resolve<AudioSourceLevelSave>().LoadFromLevelData(data, world.Resolve<SceneGuid::IGuidRepository>()),
        Engine::Error);
    // Still 1 and not 0.1: the refused save was not applied in part.
    EXPECT_EQ(Source("Music01").Volume(), 1);
}

TEST_F(SoundTest, FindsTheSoundGroupInEitherPlace) {
    // Added before Run loads the objects. In this mixer the group lies directly below the master,
    // as "Master/Sound".
    world.AddContent("audio/mixer.json", R"({ "$type": "AudioMixer",
        "groups": [{ "path": "Master" }, { "path": "Master/Music" }, { "path": "Master/Sound" }] })");
    Run("");
    EXPECT_EQ(Source("Sound01").OutputGroup()->Name(), "Sound");
}

}
}
