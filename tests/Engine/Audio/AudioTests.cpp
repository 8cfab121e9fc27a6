/*
 * Tests audio sources against two kinds of output. With the silent one only a source's reported
 * time and state can be checked; the loopback one hands back the samples, which the fixture built
 * on it turns into loudness and pitch. Both load the same scene, a listener and a source with a
 * tone of one second.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Platform/Audio/AudioDevice.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using Platform::AudioDevice;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// One second of 440 Hz at half of full scale.
constexpr const char* Speaker = R"([
    {"name": "Ears", "components": [{"$type": "AudioListener"}]},
    {"name": "Speaker", "components": [{"$type": "AudioSource", "clip": {"$asset": "testTone.ogg"}}]}])";

// The output has to be chosen before the world is built, so it goes to the base class in a
// callback that binds the device. It is captured by value there.
struct AudioTest : testing::Test, Testing::TestWorld {
    explicit AudioTest(AudioDevice::Output output = AudioDevice::Output::Silent)
        : TestWorld({.installPlatform = [output](Container& scope) {
              scope.Bind<AudioDevice, AudioDevice, IAudioDevice>(AudioDevice::Output(output));
          }}) {
        Load(Speaker);
        source = Get<AudioSource>("Speaker");
    }

    Handle<AudioSource> source;
};

// Sound does not follow the game's time scale, here 0: 15 frames at pitch 2 still move the source
// on by 0.5.
TEST_F(AudioTest, WithoutADeviceASourceStillPlaysInRealTime) {
    Resolve<Time>().SetTimeScale(0);
    source->SetPitch(2);
    source->Play();
    Step(15);
    EXPECT_NEAR(source->Time(), 0.5, 1e-3);

    // These 60 frames would be enough to end the clip, but while the app is paused the source
    // keeps its place and still counts as playing.
    App().SetPaused(true);
    Step(60);
    App().SetPaused(false);
    EXPECT_TRUE(source->IsPlaying());
    // The half second left takes 15 frames at pitch 2, so after 16 the source has ended and its
    // time is back at 0.
    Step(16);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);

    source->SetLooping(true);
    // A stopped source starts from the time set here: 0.75 plus 0.5 wraps round to 0.25. Playing
    // it again while it runs begins at 0 instead.
    source->SetTime(0.75f);
    source->Play();
    Step(15);
    EXPECT_NEAR(source->Time(), 0.25, 1e-3);
    source->Play();
    EXPECT_EQ(source->Time(), 0);

    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

// Tries a missing file first, then an empty one, one with another format's opening letters, two
// cut short and one with a single bit changed. The same path is used each time, so a failed load
// must not hinder the next.
TEST_F(AudioTest, ABadFileIsAnErrorThatNamesIt) {
    Assets& assets = Resolve<Assets>();
    const std::string good = assets.ReadFile("testTone.ogg");
    std::string flipped = good;
    flipped[good.size() - 20] ^= 1;
    const auto failsToLoad = [&] {
        EXPECT_THAT([&] { assets.Load<AudioClip>("bad.ogg"); }, ThrowsMessage<Error>(HasSubstr("bad.ogg")));
    };
    failsToLoad();
    for (const std::string& bytes :
         {std::string(), std::string("RIFF"), good.substr(0, 58), good.substr(0, good.size() - 1), flipped}) {
        AddContent("bad.ogg", bytes);
        failsToLoad();
    }
}

// Renders on demand, so the tests measure sound without waiting for it in real time.
struct Loopback : AudioTest {
    Loopback() : AudioTest(AudioDevice::Output::Loopback) {}

    /// The next tenth of a second, once the last changes have faded in.
    std::vector<Vector2> Hear() {
        Step();
        // Rendered and dropped: it holds the fade from the old state to the new one.
        Resolve<AudioDevice>().Render(0.05f);
        return Resolve<AudioDevice>().Render(0.1f);
    }

    /// Of the left and the right channel.
    Vector2 Amplitude() {
        Vector2 peak;
        for (const Vector2& frame : Hear())
            peak = glm::max(peak, glm::abs(frame));
        return peak;
    }

    // Counts how often the left channel rises through zero in a tenth of a second. 44 rises give
    // 440, and one rise more or less shifts the result by 10, hence the tolerance in the test
    // below.
    float Frequency() {
        const auto frames = Hear();
        int rises = 0;
        for (std::size_t i = 1; i < frames.size(); ++i)
            rises += frames[i - 1].x < 0 && frames[i].x >= 0;
        return static_cast<float>(rises) * 10;
    }
};

TEST_F(Loopback, PlaysTheSamplesOfTheClipAtItsPitchFromItsPositionToItsEnd) {
    EXPECT_EQ(Amplitude(), Vector2());
    source->Play();
    EXPECT_NEAR(Frequency(), 440, 10);
    source->SetPitch(1.5f);
    EXPECT_NEAR(Frequency(), 660, 10);

    // Only a hundredth of a second is left, which is over within the part that Hear drops, so
    // silence follows. With looping on, the same start goes on sounding.
    source->SetTime(0.99f);
    EXPECT_LT(Amplitude().x, 1e-3);
    source->SetLooping(true);
    source->SetTime(0.99f);
    source->Play();
    EXPECT_GT(Amplitude().x, 0.2);
    source->Owner().SetActive(false);
    EXPECT_LT(Amplitude().x, 1e-3);
}

TEST_F(Loopback, VolumeAndTheMixerGroupScaleTheSamples) {
    auto& mixer = Resolve<Assets>().Load<AudioMixer>("audio/mixer");
    const auto groups = mixer.FindMatchingGroups("Master/");
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0]->Name(), "Sound");
    source->SetOutputGroup(groups[0]);
    source->SetLooping(true);
    source->Play();
    const float full = Amplitude().x;
    ASSERT_GT(full, 0.2);

    source->SetVolume(0.5f);
    // The music volume must not touch a source in the sound group: only the source's own 0.5
    // shows.
    mixer.SetFloat("musicVol", -80);
    EXPECT_NEAR(Amplitude().x / full, 0.5, 0.02);
    // A change of -20 decibels is a factor of 0.1, which with the source's own 0.5 makes 0.05.
    mixer.SetFloat("soundVol", -20);
    EXPECT_NEAR(Amplitude().x / full, 0.05, 0.002);
    // Minus infinity is held at the lowest level the mixer knows, so the value read back is
    // finite.
    mixer.SetFloat("soundVol", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(mixer.GetFloat("soundVol"), AudioMixer::LowestDecibels);
    EXPECT_LT(Amplitude().x, 1e-6);
    EXPECT_THROW(mixer.SetFloat("voiceVol", 0), Error);
}

TEST_F(Loopback, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    source->GetTransform().SetPosition({5, 0, 0});
    source->SetLooping(true);
    source->Play();
    const Vector2 flat = Amplitude();
    // Without spatial blend the position has no effect, and both channels are equally loud.
    EXPECT_NEAR(flat.x, flat.y, 0.01);

    source->SetSpatialBlend(1);
    const Vector2 right = Amplitude();
    EXPECT_GT(right.y, 2 * right.x);
    // Turning the listener round moves the sound to its left ear, so the left channel is now
    // compared with the earlier right one.
    Object("Ears").GetTransform().SetEulerAngles({0, 180, 0});
    source->SetMaxDistance(10);
    // The sound is 5 away and fades evenly: with a maximum of 10, half is left. The 0.95 takes out
    // the fade already in the earlier measurement, which is what a maximum of 100 gives.
    EXPECT_NEAR(Amplitude().x, right.y * 0.5 / 0.95, 0.02);
    // Now the source lies beyond the maximum distance and must be silent.
    source->SetMaxDistance(4);
    EXPECT_LT(Amplitude().x, 1e-6);
}

// Plays every ogg file of the two folders and measures its left channel over the first two seconds
// at most. Below 0.33, three sounds that peak together still stay under 1.
TEST_F(Loopback, EverySoundOfTheGameIsAudibleAndLeavesHeadroom) {
    Assets& assets = Resolve<Assets>();
    for (const char* folder : {"sounds", "music"}) {
        // Without this, an empty folder would let the test pass with nothing checked.
        ASSERT_FALSE(assets.ListFiles(folder).empty());
        for (const std::string& file : assets.ListFiles(folder)) {
            if (!file.ends_with(".ogg"))
                continue;
            source->SetClip(assets.Load<AudioClip>(file));
            source->Play();
            float peak = 0;
            for (const Vector2& frame : Resolve<AudioDevice>().Render(std::min(source->Clip()->Length(), 2.0f)))
                peak = std::max(peak, std::abs(frame.x));
            EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.02f), testing::Lt(0.33f))) << file;
        }
    }
}

}
}
