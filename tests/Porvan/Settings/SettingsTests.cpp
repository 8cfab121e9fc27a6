/*
 * Works the settings screen by touch and checks that a choice takes effect at once, is still there
 * in the next run and changes the words of a level in play. A next run is a second world on the
 * disk of the first, built after that one was shut down. The language tests play a level written
 * here as JSON; one table of words both fills its string files and supplies the expected texts, so
 * the two cannot drift apart.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Graphics/QualitySettings.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Serialization/PlainJson.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Slider.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/Toggle.h"
#include "Porvan/Audio/VolumeSettings.h"
#include "Porvan/Settings/FpsSettings.h"
#include "Porvan/Settings/SettingsBehaviour.h"
#include "support/Game.h"
#include "support/Hand.h"
#include "support/PlayerWorld.h"
#include "support/Walk.h"

namespace Porvan {
namespace {

using namespace Engine;
using Testing::PlayerWorld;

// The settings screen, along with two objects that the quality switches in opposite directions: at
// a low quality Cheap is shown and Costly is hidden.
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

    // The language is changed several times, and the last tap is the one that has to be kept.
    for (const char* choice : {"VeryLow", "120", "ru-RU", "en", "ru-RU"})
        hand.Tap(choice);
    hand.Drag(hand.CenterOf("Sound/Slider"), {0, 900});
    // A tap in the middle sets the slider to one half. As a level that is 20 * log10(0.5), about
    // -6.02 decibels, which the next run has to restore.
    hand.Tap(hand.CenterOf("Music/Slider"));
    EXPECT_EQ(world.Resolve<QualitySettings>().Level(), 1);
    EXPECT_EQ(world.Resolve<Screen>().TargetFrameRate(), 120);
    EXPECT_TRUE(world.Object("Cheap").IsActiveSelf() && !world.Object("Costly").IsActiveSelf());
    // The slider is at 0, which has no finite logarithm, so the mixer gets its lowest level
    // instead.
    EXPECT_EQ(world.Resolve<AudioMixer>().GetFloat("soundVol"), AudioMixer::LowestDecibels);
    // The first run has to end before the next world opens the same disk.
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

    // No system language is passed to this world, so Russian has to come from the player's stored
    // choice.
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
        // Opening twice must count as once. Otherwise a single Done or Back would leave an entry
        // on the stack, and both checks below would fail.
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
    // Quality 3 stands for level 6 up to a width of 1000 and for level 7 above it, so the same
    // choice is stored as two different levels.
    for (const auto& [width, level] : {std::pair(1000, 6), {1001, 7}}) {
        world.Resolve<Screen>().Resize(width, 1920);
        // Has to follow the resizing, since the level for a quality depends on the width.
        settings.DeterminingHd();
        // In the second round the quality was chosen in the narrow window and is read in the wide
        // one, before it is set again. In the first round nothing has been chosen yet.
        if (level == 7)
            EXPECT_EQ(settings.GetQuality(), 3);
        settings.SetQuality(3);
        EXPECT_EQ(world.Resolve<QualitySettings>().Level(), level);
    }
}

// A level that shows a line of every kind, in words of a table of its own.
constexpr std::string_view Speech = R"({ "objects": [
  { "$template": "level/level", "$overrides": { "installer": {
    "startRoom": { "$ref": "study" }, "rooms": [ { "$ref": "study" }, { "$ref": "pantry" } ], "TaskBehaviour": { "$ref": "tasks" },
    "scene3dItemList": { "itemParent": { "$ref": "items" }, "scene3dItems": [ { "item": { "$asset": "speech/item" } } ] } } } },
  { "name": "Items3d", "$id": "items", "active": false },
  { "name": "Sun", "$id": "sun", "components": [ { "$type": "Light", "type": "Directional" } ] },
  { "name": "Study", "$id": "study", "$template": "twoRooms/study" },
  { "name": "Pantry", "$id": "pantry", "$template": "twoRooms/pantry", "position": [4.3, 0, 0], "active": false },
  { "$template": "level/tasks", "$id": "tasks", "$overrides": { "list": { "taskList": [
    { "taskName": "pump", "term": "speech/task", "isVisible": true } ] } } },
  { "name": "Keeper", "$id": "keeper", "position": [-0.9, 0.4, -0.6], "components": [
    { "$type": "SphereCollider", "radius": 0.35 }, { "$type": "TapTrigger", "$id": "talk", "$guid": "talk" },
    { "$type": "FloatingChoiceTrigger", "$id": "answer", "choices": [ { "labelName": "ask", "term": "speech/choice" } ] },
    { "$type": "ZScriptObject", "$guid": "keeperScript", "script": [
      { "$type": "WaitForTrigger", "Trigger": { "$ref": "talk" } },
      { "$type": "TextFloatingChoice", "choiceTrigger": { "$ref": "answer" }, "target": { "$ref": "keeper" } },
      { "$type": "WaitForFloatingChoice", "FloatingChoiceTrigger": { "$ref": "answer" } },
      { "$type": "Label", "LabelName": "ask" },
      { "$type": "DialogShow", "dialog": [ "speech/dialog" ] } ] } ] },
  { "name": "Gear", "$id": "gear", "position": [1.2, 0.3, -1.2], "components": [
    { "$type": "BoxCollider" }, { "$type": "TapTrigger", "$id": "take", "$guid": "take" },
    { "$type": "ZScriptObject", "$guid": "gearScript", "script": [
      { "$type": "WaitForTrigger", "Trigger": { "$ref": "take" } },
      { "$type": "InventoryAdd", "Item": { "$asset": "speech/item" }, "isInstant": true },
      { "$type": "TextFloatingShow", "target": { "$ref": "gear" }, "term": "speech/remark" },
      { "$type": "MonologShow", "monolog": { "term": "speech/monolog" } } ] } ] } ] })";

// The words by locale and then by term. The lines differ in length between the languages, so a
// width left over from the other language shows up in the checks.
const std::map<std::string, std::map<std::string, std::string>> SpeechWords = {
    {"en",
     {{"task", "Wake the old pump"},
      {"choice", "Ask about the pump"},
      {"dialog", "The pump has stood still for forty years."},
      {"remark", "A gear, at last."},
      {"monolog", "Where did the others go?"},
      {"item", "Brass gear"}}},
    {"ru-RU",
     {{"task", "Разбудить старый насос"},
      {"choice", "Спросить о насосе"},
      {"dialog", "Насос стоит без дела уже сорок лет, с тех пор как ушёл смотритель."},
      {"remark", "Наконец-то шестерёнка."},
      {"monolog", "Куда же делись остальные?"},
      {"item", "Латунная шестерёнка"}}}};

/// A level that a Russian system opened, whose language the player changes in the settings while its lines show.
class LanguageChangeTest : public testing::Test {
protected:
    LanguageChangeTest() {
        for (const auto& [locale, words] : SpeechWords) {
            // The file name becomes the first part of a term: speech/task in the level is the
            // entry task in speech.json. These files, the scene and the item have to be added
            // before PlayLevel needs them.
            game.AddContent(fmt::format("strings/{}/speech.json", locale), PlainJson::Write(words));
        }
        game.AddContent("scenes/Speech.json", std::string(Speech));
        game.AddContent("speech/item.json", R"({ "$type": "InventoryItem", "NameTerm": "speech/item",
            "Template": { "$asset": "twoRooms/keyModel" }, "TemplateUI": { "$asset": "ui/level/itemOverlay" },
            "Pictures": [ { "$asset": "twoRooms/key.png" } ] })");
        game.PlayLevel("Speech");
    }

    // Changes the language the way a player does, through the menu over the running level. The two
    // steps at the end give the new texts and their layout time to settle before a test measures
    // them.
    void Choose(std::string_view locale) {
        hand.Tap("OpenMenu");
        hand.Tap("OpenSettings");
        hand.Tap(fmt::format("Language/Choices/{}", locale));
        hand.Tap("Done");
        game.Step(2);
    }

    /// Each line as the locale says it, in a bubble as wide as the words are.
    void ExpectShown(std::string_view locale, const std::vector<std::pair<std::string, std::string>>& lines) {
        for (const auto& [path, term] : lines) {
            auto& text = game.Get<Text>(path);
            // The locale is copied into a string because this map is looked up by std::string and
            // does not accept a view.
            EXPECT_EQ(text.GetText(), SpeechWords.at(std::string(locale)).at(term)) << path;
            // Only a line whose object has a layout element is measured; for the others the text
            // alone counts.
            if (const auto* width = game.Object(path).GetComponent<LayoutElement>())
                EXPECT_FLOAT_EQ(width->PreferredWidth(), text.PreferredWidth()) << path;
        }
    }

    // The Russian system language makes the level open in Russian without a choice. The hand below
    // refers to a member of the game, so the game has to be declared first.
    Testing::Game game{Testing::Game::Device(), {.systemLocale = "ru_RU.UTF-8"}};
    Testing::Hand& hand = game.hand;
};

TEST_F(LanguageChangeTest, WhatShowsFollowsAtOnce) {
    const std::vector<std::pair<std::string, std::string>> remarks = {{"FloatingText/Anchor/Holder/Text", "remark"},
                                                                      {"Monolog/Panel/Text", "monolog"}};
    // The gear's script adds the item, shows the remark and then the monolog, so both lines are up
    // once the monolog is visible.
    hand.Tap("Gear");
    ASSERT_TRUE(game.StepUntil([&] { return game.Object("Monolog/Panel/Text").IsActiveInHierarchy(); }));
    ExpectShown("ru-RU", remarks);
    const auto panelWidth = [&] { return game.Get<RectTransform>("Monolog/Panel").Size().x; };
    const float russian = panelWidth();
    Choose("en");
    ExpectShown("en", remarks);
    // The panel narrows to the shorter English line, and widens again to the Russian one.
    EXPECT_LT(panelWidth(), russian);
    Choose("ru-RU");
    EXPECT_FLOAT_EQ(panelWidth(), russian);
    // Back to English, so that the next part again changes the language while its line shows. If
    // Russian were already set, the check would prove nothing.
    Choose("en");

    // The item is in the inventory only because the gear was tapped above, so this part cannot
    // come first.
    Testing::Perform(game, Testing::Walks::Open("speech/item"));
    Choose("ru-RU");
    ExpectShown("ru-RU", {{"ItemOverlay/Name", "item"}});
    hand.Back();
    Choose("en");

    hand.Tap("TaskPanel/Open");
    Choose("ru-RU");
    // The sheet has to stay open while the settings are used over it. Otherwise the label would be
    // checked on a sheet that is no longer shown.
    ASSERT_TRUE(game.Object("TaskPanel/Sheet").IsActiveInHierarchy());
    ExpectShown("ru-RU", {{"Lines/Task/Label", "task"}});
    hand.Tap("TaskPanel/Sheet");

    // The keeper's script waits for this tap, offers the choice and, once it is taken, jumps to
    // the label ask, where the dialog starts.
    hand.Tap("Keeper");
    ASSERT_TRUE(game.StepUntil([&] { return game.Object("Choice0").IsActiveInHierarchy(); }));
    Choose("en");
    ExpectShown("en", {{"Choice0/Label", "choice"}});
    hand.Tap("Choice0");
    ASSERT_TRUE(game.StepUntil([&] { return game.Object("Page/Paper").IsActiveInHierarchy(); }));
    // Typed to its end, then said at greater length.
    hand.Tap("Dialog/Skip");
    Choose("ru-RU");
    ExpectShown("ru-RU", {{"Page/Paper", "dialog"}});
    auto& page = game.Get<Text>("Page/Paper");
    // The line has 41 characters in English and 66 in Russian. A limit kept from the English line
    // would cut the Russian one short, so the visible count has to cover the new length.
    EXPECT_GE(page.VisibleCharacters(), page.CharacterCount());
}

}
}
