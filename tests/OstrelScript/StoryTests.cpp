/*
 * Plays the level "Story" through touches and checks what the player would see: dialogs, choices,
 * monologs, tasks, items and remarks. The fixture is itself the world, and its helpers tap an
 * object, let half a second pass and read texts or visibility by path. Many tests also ask whether
 * snapshots are held back, since a save must not catch a scene halfway through a change. Others
 * take a snapshot, open the level again with it and play on. Where a case needs content that the
 * level lacks, the test adds it as JSON or calls the behaviour directly.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/IFloatingChoice.h"
#include "OstrelScript/ITransitionMonitor.h"
#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Tasks/TaskRepository.h"
#include "OstrelScript/Text/FloatingText.h"
#include "OstrelScript/Text/TextSettings.h"
#include "OstrelScript/Triggers/EventTriggers.h"
#include "OstrelScript/Triggers/FloatingChoiceTrigger.h"
#include "OstrelScript/UI/MonologBehavior.h"
#include "support/Hand.h"
#include "support/LevelWorld.h"
#include "support/Matchers.h"

namespace OstrelScript {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

/// The level "Story" under the real installer, played by touches.
class StoryTest : public testing::Test, public Testing::LevelWorld {
protected:
    StoryTest() {
        App().Scenes().LoadProject("project.json");
        Open();
    }

    // Always loads the scene anew and restores the snapshot before any frame is stepped, so the
    // restored state is what the first frame sees. An empty snapshot means a fresh start.
    void Open(const std::string& snapshot = "") {
        App().Scenes().LoadScene("Story");
        if (!snapshot.empty())
            Restore(snapshot);
        StepSeconds(0.5f);
    }

    void Tap(std::string_view path) {
        hand.Tap(path);
        // Gives the tap time to take effect. Tests that need two touches in quick succession call
        // `hand.Tap` instead.
        StepSeconds(0.5f);
    }

    /// Waits for the typing to end.
    void TapWhenShown(std::string_view path) {
        // If the object never appears, the failure is recorded and the tap left out, but the
        // calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return IsShown(path); }));
        Tap(path);
    }

    // Goes through the Keeper's two opening pages and leaves the choice on screen.
    void HearKeeperOut() {
        Tap("Keeper");
        TapWhenShown("Dialog/Next");
        TapWhenShown("Dialog/Close");
    }

    bool IsShown(std::string_view path) { return Object(path).IsActiveInHierarchy(); }
    const std::string& TextOf(std::string_view path) { return Get<Engine::Text>(path).GetText(); }
    bool HoldsSnapshots() { return Resolve<Porvan::LevelSave::ITransitionMonitor>().IsTransitioning(); }
    UI::DialogBehavior& Dialog() { return Resolve<UI::DialogBehavior>(); }
    UI::MonologBehavior& Monolog() { return Resolve<UI::MonologBehavior>(); }

    static UI::DialogData Page(std::string_view text) { return {{}, Engine::LocalizedString::FromText(text)}; }

    /// Whether the room answers a touch; it counts a gear.
    bool TakesTaps() {
        Tap("Gear");
        return IsShown("FloatingText/Anchor/Holder");
    }

    std::vector<std::string> TaskLines() {
        // Opening the list has an effect of its own: it puts out the marker on the button, so a
        // test has to check the marker before calling this.
        Tap("TaskPanel/Open");
        std::vector<std::string> lines;
        for (const auto* text : Object("Scroll/Lines").GetComponentsInChildren<Engine::Text>())
            lines.push_back(text->GetText());
        // Closes the list again, so that the next tap reaches the room.
        Tap("TaskPanel/Sheet");
        return lines;
    }

    Testing::Hand hand{*this};
};

TEST_F(StoryTest, ADialogIsPagedAndAChoicePickedWhileSnapshotsWait) {
    Tap("Keeper");
    auto& text = Get<Engine::Text>("Page/Paper");
    // Half a second after the tap, the typing has started but not finished, and until it ends
    // there is no Next button.
    EXPECT_THAT(text.VisibleCharacters(), testing::AllOf(testing::Gt(0), testing::Lt(text.CharacterCount())));
    EXPECT_FALSE(IsShown("Dialog/Next"));
    EXPECT_TRUE(HoldsSnapshots());

    // Both taps land on the page: the first ends the typing, and only the second turns the page.
    const Engine::Vector2 page = hand.CenterOf("Page/Paper");
    hand.Tap(page);
    EXPECT_GE(text.VisibleCharacters(), text.CharacterCount());
    EXPECT_TRUE(IsShown("Dialog/Next"));
    hand.Tap(page);
    StepSeconds(0.5f);
    EXPECT_EQ(text.GetText(), "Ready?");
    EXPECT_TRUE(IsShown("Characters/Right") && !IsShown("Characters/Left") && !IsShown("Dialog/Next"));
    Tap("Dialog/Close");

    // The dialog has closed, but the choice that follows it keeps snapshots waiting.
    EXPECT_TRUE(HoldsSnapshots());
    EXPECT_FALSE(IsShown("Choice2"));
    // No half second passes before the second press, so the first choice has been made while the
    // other button can still be pressed. The label stays "no", the one from Choice1.
    hand.Tap("Choice1");
    Get<Engine::Button>("Choice0").Press();
    StepSeconds(0.5f);
    EXPECT_EQ(Get<Triggers::FloatingChoiceTrigger>("Keeper").ChosenLabel, "no");
    EXPECT_TRUE(IsShown("Monolog") && !IsShown("Choice1"));
    // A monolog on screen does not hold snapshots back, nor does it keep the room from being
    // touched.
    EXPECT_FALSE(HoldsSnapshots());
    EXPECT_TRUE(TakesTaps());
}

TEST_F(StoryTest, AnOpenDialogAndAHalfCountedTaskSurviveAReload) {
    // The first of the two gears that the task asks for, which is the "[1/2]" found after the
    // reload.
    Tap("Gear");
    HearKeeperOut();
    Tap("Choice0");
    TapWhenShown("Dialog/Next");
    // The dialog is open at its second page, and a snapshot is possible in this state.
    EXPECT_FALSE(HoldsSnapshots());

    Open(Snapshot());
    // The page comes back as well, not just the open dialog. Two more taps then take it past the
    // remaining page and close it.
    EXPECT_EQ(TextOf("Page/Paper"), "Two");
    TapWhenShown("Dialog/Next");
    TapWhenShown("Dialog/Close");
    EXPECT_EQ(TextOf("Monolog/Panel/Text"), "Off you go.");

    EXPECT_FALSE(IsShown("Open/Marker"));
    EXPECT_THAT(TaskLines(), ElementsAre(StartsWith("Запустить"), EndsWith(" [1/2]"), "Answer the Keeper", testing::_));
    // A second push on loading would have left the room locked.
    EXPECT_TRUE(TakesTaps());
    // The tap just made took the second gear, which completes the task and lights the marker.
    EXPECT_TRUE(IsShown("Open/Marker"));
    EXPECT_TRUE(Resolve<Tasks::TaskRepository>().IsComplete("pump"));
    // The list had four lines before the task was completed.
    EXPECT_THAT(TaskLines(), testing::SizeIs(2));
    EXPECT_FALSE(IsShown("Open/Marker"));

    const std::size_t lineObjects = Object("Scroll/Lines").Children().size();
    TaskLines();
    // Opening the list again must reuse the line objects and not add to them.
    EXPECT_EQ(Object("Scroll/Lines").Children().size(), lineObjects);
}

// Logged once for each place that wrote it, named there with the nearest that its table has, while the level shows
// the term's name and plays on.
TEST_F(StoryTest, ATermThatTheTablesLackIsLoggedWhereItWasWrittenAndPlayGoesOn) {
    // Gives the table terms close to the misspelt ones below, so each message has a nearest name
    // to offer.
    AddContent("strings/en/fixture.json", R"({ "ready": "Ready?", "answer": "Answer", "gear": "A gear" })");
    std::string level = Resolve<Engine::Assets>().ReadFile("scenes/Story.json");
    // Two slips name a missing term in an existing table, and the third names a table that does
    // not exist.
    const std::pair<std::string_view, std::string_view> slips[] = {
        {R"("Ready?")", R"("fixture/redy")"},
        {R"("Answer the Keeper")", R"("fixture/answr")"},
        {R"("Ещё одна шестерёнка. Похоже, Осрик хранил их где угодно, только не в часах.")", R"("fixtur/gear")"},
    };
    // If the level no longer contains one of these texts, `find` gives npos and `replace` throws,
    // so the test cannot pass with a slip left out.
    for (const auto& [text, slip] : slips)
        level.replace(level.find(text), text.size(), slip);
    AddContent("scenes/Story.json", level);
    // The constructor has already opened the unchanged level, so it has to be loaded again to pick
    // up the edited file.
    Open();

    // From here the test visits the places that show the three terms: the gears, the Keeper's
    // second page and the task list.
    Tap("Gear");
    Tap("Gear");
    Tap("Keeper");
    TapWhenShown("Dialog/Next");
    ASSERT_TRUE(StepUntil([&] { return IsShown("Dialog/Close"); }));
    EXPECT_EQ(TextOf("Page/Paper"), "fixture/redy");
    Tap("Dialog/Close");
    Tap("Choice1");
    EXPECT_TRUE(IsShown("Monolog"));
    EXPECT_THAT(TaskLines(), testing::Contains("fixture/answr"));
    // One message for each slip and no other error. The order is left open because it depends on
    // when each text is first needed.
    EXPECT_THAT(
        TakeErrors(),
        testing::UnorderedElementsAre(
            R"(scenes/Story.json: Gear/ZScriptObject.script[3].term: no term "gear": no locale has the table "fixtur"; the nearest is "fixture")",
            R"(scenes/Story.json: Keeper/ZScriptObject.script[2].dialog[1].term: no term "redy" in strings/en/fixture.json; the nearest is "ready")",
            R"(scenes/Story.json: tasks.$overrides.list.taskList[2].term (in level/tasks.json): no term "answr" in strings/en/fixture.json; the nearest is "answer")"));
    EXPECT_TRUE(TakesTaps());
}

TEST_F(StoryTest, AnItemTurnsInItsDisplayWhileSnapshotsWait) {
    Tap("Key");
    // The key needs this extra second before it can be tapped in its cell.
    StepSeconds(1);
    Tap("Cell0");
    ASSERT_TRUE(IsShown("ItemHolder/KeyModel"));
    EXPECT_TRUE(HoldsSnapshots());

    const Engine::Vector2 key = hand.CenterOf("ItemHolder/KeyModel");
    hand.Drag(key - Engine::Vector2(50, 0), key + Engine::Vector2(50, 0));
    // A drag of 100 to the right turns the holder by 30 degrees, which reads as 330 because the
    // angle decreases: 0.3 degrees for each unit.
    EXPECT_THAT(Object("ItemHolder").GetTransform().Rotation(), Testing::IsTurned(0, 330, 0));
    EXPECT_TRUE(HoldsSnapshots());

    hand.Back();
    StepSeconds(1);
    EXPECT_FALSE(IsShown("ItemHolder/KeyModel"));
    EXPECT_FALSE(HoldsSnapshots());
    LevelSave::LevelData data;
    data.UpdateData(Resolve<SceneGuid::IGuidRepository>());
    // The display has to write its entry even when no item is being shown.
    EXPECT_TRUE(data.TypeObjects.contains("Item3dDisplay"));
}

TEST_F(StoryTest, BackGoesToTheDialogBeforeTheMonolog) {
    auto& trigger = GetScene().CreateObject("Listener").AddComponent<Triggers::DialogTrigger>();
    int firings = 0;
    Triggers::TriggerEventHandler handler{[&](auto&, auto*) { ++firings; }};
    trigger.Register(handler);

    Dialog().Show({Page("Replaced")}, 0);
    // Replaces a dialog that is still open, without closing it first.
    Dialog().Show({Page("One"), Page("Two")}, 0);
    // Opened after the dialog, yet the back button has to serve the dialog first.
    Monolog().ShowMonolog(Page("Aside"), 0);
    auto& back = Resolve<Services::IBackButtonService>();
    back.GoBack();
    Dialog().NextButtonPress();
    EXPECT_EQ(TextOf("Page/Paper"), "Two");
    back.GoBack();
    // This press closed the dialog and left the monolog alone. The next one closes the monolog.
    EXPECT_TRUE(!Dialog().IsOpen() && Monolog().IsOpen());
    back.GoBack();
    EXPECT_FALSE(Monolog().IsOpen());

    // The dialog is closed already, and pressing its button again must not raise the count above
    // two.
    Dialog().CloseButtonPress();
    EXPECT_EQ(firings, 2);
    Step(2);
    // Shows that the replaced dialog has left no lock behind on the room.
    EXPECT_TRUE(TakesTaps());
}

TEST_F(StoryTest, ATapOnAMonologEndsItsTypingAndTheNextClosesIt) {
    Monolog().ShowMonolog(Page("The lamp is cold, and the wick has burned down to nothing."), 0);
    // Two frames are enough to start the typing but not to finish this long line.
    Step(2);
    auto& text = Get<Engine::Text>("Monolog/Panel/Text");
    EXPECT_LT(text.VisibleCharacters(), text.CharacterCount());
    const Engine::Vector2 panel = hand.CenterOf("Monolog/Panel");
    hand.Tap(panel);
    EXPECT_GE(text.VisibleCharacters(), text.CharacterCount());
    EXPECT_TRUE(Monolog().IsOpen());
    hand.Tap(panel);
    EXPECT_FALSE(Monolog().IsOpen());
}

TEST_F(StoryTest, AMonologClosesByItselfAlsoAfterAReload) {
    Monolog().ShowMonolog(Page("First"), 0);
    StepSeconds(4);
    // Replaces the first monolog after four seconds, and the second must then have its own time on
    // screen, not what was left of the first.
    Monolog().ShowMonolog(Page("Second"), 0);
    StepSeconds(4);
    Open(Snapshot());
    EXPECT_TRUE(Monolog().IsOpen());
    EXPECT_EQ(TextOf("Monolog/Panel/Text"), "Second");
    EXPECT_TRUE(TakesTaps());
    // A whole duration is enough to wait, whatever part of it had already passed when the snapshot
    // was taken.
    StepSeconds(Resolve<Text::TextSettings>().monologDuration);
    EXPECT_FALSE(IsShown("Monolog"));
}

TEST_F(StoryTest, ATemplatePageReplacesTheOneBefore) {
    AddContent("note.json", R"({ "name": "Note" })");
    UI::DialogData page = Page("");
    page.useTemplate = true;
    page.pageTemplate = Resolve<Engine::Assets>().Load<Engine::Template>("note");
    // Both pages use the same template, so the new object has the same path as the old one. A
    // handle to the first tells them apart.
    Dialog().Show({page, page}, 0);
    const Engine::Handle<Engine::SceneObject> first = Object("Dialog/Note");
    Step();
    ASSERT_TRUE(IsShown("Dialog/Next"));
    Tap("Dialog/Next");
    // The handle is empty because the first object has been destroyed, while the path now leads to
    // its successor.
    EXPECT_FALSE(first);
    EXPECT_TRUE(IsShown("Dialog/Note"));
}

TEST_F(StoryTest, EventTriggersPassOnOnlyTheirOwnEvents) {
    AddContent("listeners.json", R"({ "children": [
        { "name": "Arrow", "components": [ { "$type": "CustomBackButtonTrigger" } ] },
        { "name": "Exit", "components": [ { "$type": "DialogTrigger", "TriggerOnNext": false } ] },
        { "name": "Zoom", "components": [ { "$type": "Item3dZoomOutTrigger" } ] },
        { "name": "Nook", "$id": "nook", "$template": "furniture/room", "components": [
          { "$type": "RoomTrigger", "room": { "$ref": "nook" }, "triggerOnEnable": true } ] } ] })");
    auto& listeners = GetScene().Instantiate(Resolve<Engine::Assets>().Load<Engine::Template>("listeners"));
    std::vector<std::string> fired;
    Triggers::TriggerEventHandler handler{[&](Triggers::ITriggerSource& sender, auto*) {
        // The trigger passes itself as the sender, and the name of its object shows which one
        // fired.
        fired.push_back(dynamic_cast<Engine::Component&>(sender).Name());
    }};
    for (auto* trigger : listeners.GetComponentsInChildren<Triggers::MonoTrigger>())
        trigger->Register(handler);

    Resolve<Services::CustomBackButton>().Show();
    // Shown after the arrow, so the dialog takes the back presses until it has closed.
    Dialog().Show({Page("One"), Page("Two")}, 0);
    // Three presses give just two firings, "Exit" and then "Arrow". With TriggerOnNext off, the
    // dialog's trigger stays silent about anything but the close.
    for (int press = 0; press < 3; ++press)
        Resolve<Services::IBackButtonService>().GoBack();
    Resolve<Inventory::Item3dDisplay>().OnZoomOutStart.Raise();
    // The room reports both states, but the trigger is set to fire on enabling, so "Nook" appears
    // once.
    for (const bool isActive : {false, true})
        Get<Room>("Nook").OnRoomSetActive.Raise(isActive);
    EXPECT_THAT(fired, ElementsAre("Exit", "Arrow", "Zoom", "Nook"));
}

TEST_F(StoryTest, ALabelTypesItselfInTheFontOfTheLanguage) {
    AddContent("sign.json", R"({ "name": "Sign", "components": [
        { "$type": "Text", "$id": "text" },
        { "$type": "TextTyperBehavior", "dialogText": { "$ref": "text" }, "text": "Mind the step",
          "textSettings": { "$type": "TextSettings" } },
        { "$type": "LocalizeTextFontEventComponent", "texts": [ { "$ref": "text" } ],
          "fonts": { "ru-RU": { "$type": "Font", "regular": "Manrope-ExtraBold.ttf" } } } ] })");
    GetScene().Instantiate(Resolve<Engine::Assets>().Load<Engine::Template>("sign"));
    StepSeconds(0.58f);
    auto& text = Get<Engine::Text>("Sign");
    // Four characters, the word "Mind", have been typed by this time.
    EXPECT_EQ(text.VisibleCharacters(), 4);

    const float width = text.PreferredWidth();
    Resolve<Engine::Localization>().SelectLocale("ru-RU");
    // No frame is stepped after the locale changes, so the bolder font must be in place as soon as
    // SelectLocale returns.
    EXPECT_GT(text.PreferredWidth(), width);
}

TEST(SanitizeTerm, KeepsWhatFollowsTheLastDash) {
    // "(12 - note )" has " note )" after its last dash, and the spaces and the bracket are then
    // trimmed to leave "note". A dash at the very start does not cut, so "-a" stays whole. "a-"
    // leaves an empty text, which is not replaced by "EMPTY_TERM" as an empty input is.
    for (const auto& [text, shown] : {std::pair{"", "EMPTY_TERM"},
                                      {"study/note", "study/note"},
                                      {"-a", "-a"},
                                      {"(12 - note )", "note"},
                                      {"a-", ""}}) {
        const auto term = Engine::LocalizedString::FromText(text);
        EXPECT_EQ(LocalizationExtensions::SanitizeTerm(&term), shown);
    }
}

TEST_F(StoryTest, APageThatDoesNotExistIsRefused) {
    EXPECT_THROW(Dialog().Show({}, 0), Engine::Error);
    LevelSave::LevelData data;
    const auto& guids = Resolve<SceneGuid::IGuidRepository>();
    // Fills the data from the running level first, so the dialog's entry is the one thing wrong
    // with it.
    data.UpdateData(guids);
    // Asks for page 1 of a dialog with a single page, whose index is 0.
    data.SetByType("DialogBehavior", UI::DialogBehaviorData{true, 1, {Page("Only")}});
    EXPECT_THROW(data.LoadData(guids), Engine::Error);
    // Neither refusal may leave a dialog half open.
    EXPECT_FALSE(Dialog().IsOpen());
}

TEST_F(StoryTest, ARemarkStaysOnScreenForItsOwnTimeAndGoesWithItsTarget) {
    auto& remarks = Resolve<IFloatingText>();
    auto& target = Object("Gear");
    remarks.LastTapPosition = {30, 0, -30};
    remarks.Show(Engine::LocalizedString::FromText("Short"), &target.GetTransform());
    StepSeconds(1.5f);
    // Replaces the short remark while it may still have time to run. The new one must last for its
    // own 50 characters, which is checked a tenth of a second before its end.
    remarks.Show(Engine::LocalizedString::FromText(std::string(50, 'n')), &target.GetTransform());
    StepSeconds(Resolve<Text::TextSettings>().showTimePerCharacter * 50 - 0.1f);
    constexpr std::string_view holder = "FloatingText/Anchor/Holder";
    ASSERT_TRUE(IsShown(holder));
    // The centre plus half the width is the right edge of the bubble, which is held at 1040 within
    // a tolerance of 1.
    EXPECT_NEAR(hand.CenterOf(holder).x + Get<Engine::RectTransform>(holder).Size().x / 2, 1040, 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(IsShown(holder));

    remarks.Show(Engine::LocalizedString::FromText("Short"), &target.GetTransform());
    // The new remark has hardly begun, so it disappears because its target is inactive and not
    // because its time is up.
    target.SetActive(false);
    Step();
    EXPECT_FALSE(IsShown(holder));
}

TEST_F(StoryTest, AFadingRemarkIsNotCutShortByTheOneBefore) {
    // One child carries the three components, so the same `$ref` serves each field and the field's
    // type decides which component it gets.
    AddContent("plain.json", R"({ "name": "Plain", "components": [ { "$type": "Canvas" },
        { "$type": "FloatingText", "holder": { "$ref": "holder" }, "followOnCanvas": { "$ref": "holder" },
          "canvasGroup": { "$ref": "holder" }, "textObj": { "$ref": "holder" } } ],
        "children": [ { "$id": "holder", "components": [
          { "$type": "FollowOnCanvas" }, { "$type": "CanvasGroup" }, { "$type": "Text" } ] } ] })");
    auto& remark = GetScene()
                       .Instantiate(Resolve<Engine::Assets>().Load<Engine::Template>("plain"))
                       .RequireComponent<Text::FloatingText>();
    remark.Initialize(Resolve<Text::TextSettings>(), Resolve<CameraView::CameraSelector>());
    remark.ShowText(Engine::LocalizedString::FromText("First"), 1, nullptr, {});
    StepSeconds(1);
    // Comes just as the first remark's second runs out, so the end of the first could wrongly hide
    // the second.
    remark.ShowText(Engine::LocalizedString::FromText("Second"), 1, nullptr, {});
    StepSeconds(1.2f);
    // At 1.2 seconds the second remark is past its own second but still fading, and 0.3 seconds
    // later it has gone.
    EXPECT_TRUE(remark.IsShowing());
    StepSeconds(0.3f);
    EXPECT_FALSE(remark.IsShowing());
}

TEST_F(StoryTest, AChoiceBubbleHoldsSnapshotsBackByItself) {
    auto& trigger = Get<Triggers::FloatingChoiceTrigger>("Keeper");
    // One choice more than there are buttons. The surplus is logged as an error, and the bubble
    // still opens and can be answered.
    trigger.choices.resize(5);
    Resolve<IFloatingChoice>().Show(&trigger.GetTransform(), trigger);
    StepSeconds(0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("4 buttons")));
    // No dialog has been opened in this test, so the bubble alone is what holds snapshots back.
    EXPECT_TRUE(HoldsSnapshots());
    Tap("Choice0");
    EXPECT_FALSE(HoldsSnapshots());
}

}
}
