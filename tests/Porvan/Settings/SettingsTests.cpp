#include "Engine/Audio/AudioMixer.h"
#include "Engine/Graphics/QualitySettings.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Widgets/Slider.h"
#include "Engine/UI/Widgets/Toggle.h"
#include "Porvan/Audio/VolumeSettings.h"
#include "Porvan/Settings/FpsSettings.h"
#include "Porvan/Settings/SettingsBehaviour.h"
#include "support/Hand.h"
#include "support/PlayerWorld.h"

namespace Porvan {
namespace {

using namespace Engine;
using Testing::PlayerWorld;

constexpr std::string_view Objects = R"([{ "$template": "ui/settings/settings" },
    { "name": "Cheap", "$id": "cheap" }, { "name": "Costly", "$id": "costly" },
    { "components": [{ "$type": "QualityActivBehaviour",
                       "enableObjects": [{ "$ref": "cheap" }], "disableObjects": [{ "$ref": "costly" }] }] }])";

TEST(SettingsTest, ChoicesApplyAtOnceAndShowInTheNextRun) {
    PlayerWorld world({}, Objects);
    Testing::Hand hand(world);
    world.Get<SettingsBehaviour>("Settings").OpenSettings();
    world.Step();
    EXPECT_TRUE(world.Get<Toggle>("60").IsOn());
    EXPECT_FALSE(world.Object("Cheap").IsActiveSelf());

    for (const char* choice : {"VeryLow", "120", "ru-RU", "en", "ru-RU"})
        hand.Tap(choice);
    hand.Drag(hand.CenterOf("Sound/Slider"), {0, 900});
    hand.Tap(hand.CenterOf("Music/Slider"));
    EXPECT_EQ(world.Resolve<QualitySettings>().Level(), 1);
    EXPECT_EQ(world.Resolve<Screen>().TargetFrameRate(), 120);
    EXPECT_TRUE(world.Object("Cheap").IsActiveSelf() && !world.Object("Costly").IsActiveSelf());
    EXPECT_EQ(world.Resolve<AudioMixer>().GetFloat("soundVol"), AudioMixer::LowestDecibels);
    world.Shutdown();

    PlayerWorld next(world.ShareDisk(), Objects);
    for (const char* choice : {"VeryLow", "120", "ru-RU"})
        EXPECT_TRUE(next.Get<Toggle>(choice).IsOn()) << choice;
    EXPECT_EQ(next.Get<Slider>("Sound/Slider").Value(), 0);
    EXPECT_NEAR(*next.Resolve<AudioMixer>().GetFloat("musicVol"), -6, 0.1);
}

// A language that was lit for the system is the player's once they tap it, and stays when the system's changes.
TEST(SettingsTest, ATapOnTheLanguageAlreadyLitKeepsIt) {
    PlayerWorld world({}, Objects, "ru_RU.UTF-8");
    Testing::Hand hand(world);
    world.Get<SettingsBehaviour>("Settings").OpenSettings();
    world.Step();
    ASSERT_TRUE(world.Get<Toggle>("ru-RU").IsOn());
    hand.Tap("ru-RU");
    world.StepSeconds(0.5f);
    world.Shutdown();

    PlayerWorld next(world.ShareDisk(), Objects);
    EXPECT_EQ(next.Resolve<Localization>().SelectedLocale().code, "ru-RU");
    EXPECT_TRUE(next.Get<Toggle>("ru-RU").IsOn());
}

TEST(SettingsTest, ClosesByItsButtonOrTheBackKeyAndLeavesNothingOnTheStack) {
    PlayerWorld world({}, Objects);
    Testing::Hand hand(world);
    auto& settings = world.Get<SettingsBehaviour>("Settings");
    for (const bool byKey : {false, true}) {
        settings.OpenSettings();
        settings.OpenSettings();
        world.Step();
        byKey ? hand.Back() : hand.Tap("Done");
        EXPECT_FALSE(settings.CanGoBack());
        EXPECT_FALSE(world.Resolve<OstrelScript::Services::EscService>().CanGoBack());
    }
}

TEST(SettingsTest, AQualityReadsBackWhateverTheWindowWasWhenItWasChosen) {
    PlayerWorld world;
    auto& settings = world.Resolve<FpsSettings>();
    for (const auto& [width, level] : {std::pair(1000, 6), {1001, 7}}) {
        world.Resolve<Screen>().Resize(width, 1920);
        settings.DeterminingHd();
        if (level == 7)
            EXPECT_EQ(settings.GetQuality(), 3);
        settings.SetQuality(3);
        EXPECT_EQ(world.Resolve<QualitySettings>().Level(), level);
    }
}

}
}
