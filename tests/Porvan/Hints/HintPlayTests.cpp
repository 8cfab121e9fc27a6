/*
 * Plays hints as a player meets them: taps the hint button, pays with coins or an ad, and checks
 * where the marker stands and what the camera did. Most tests set the purse and enter a level
 * through Play, or load a scene of one room through PlayWith, then move the chain on by touches or
 * by setting its flags. Three things run through the cases: hints are paid for by group, the
 * current hint follows the state of the level both forwards and back, and time without progress
 * turns the price into the offer of an ad. Later tests cover saves, mistakes in a chain and the
 * loose widgets.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/Enum.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Hints/HintViewController.h"
#include "OstrelScript/Hints/HintViews.h"
#include "OstrelScript/Hints/LocatorAnimationBehaviour.h"
#include "OstrelScript/IAdmobProvider.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Services/AchievementService.h"
#include "OstrelScript/Services/GameStatus.h"
#include "OstrelScript/Triggers/BasicTriggers.h"
#include "support/Hints.h"
#include "support/MemoryFileSystem.h"
#include "support/Walk.h"

#include <nlohmann/json.hpp>

using namespace Porvan::Hints;
using namespace testing;
using Testing::CurrentHint;

namespace {

struct HintPlay : Test {
    // The project comes first, since the energy manager is resolved from it. ChangeCoins adds, so
    // the difference is passed to end on the exact sum: from 30 coins, Play(100) adds 70. Calling
    // this again starts the game over, which the tests with several cases rely on.
    void Play(int coins, const std::string& scene = "Hints") {
        game.LoadProject();
        Energy().ChangeCoins(coins - Energy().Coins());
        game.PlayLevel(scene);
    }
    /// A level of one room, with these components on the object "Hints", and these objects after it.
    void PlayWith(std::string_view components, std::string_view installer = "", std::string_view objects = "") {
        // The installer text is put inside an object and must begin with a comma. The components
        // and objects are whole list entries, and the comma before the objects is added here when
        // there are any.
        game.AddContent("scenes/Own.json", fmt::format(R"({{ "objects": [
            {{ "$template": "level/level", "$overrides": {{ "installer": {{
               "startRoom": {{ "$ref": "study" }}, "rooms": [ {{ "$ref": "study" }} ] {} }} }} }},
            {{ "name": "Study", "$id": "study", "$template": "furniture/room" }},
            {{ "name": "Hints", "$id": "hints", "components": [ {} ] }}{}{} ] }})",
                                                       installer, components, objects.empty() ? "" : ", ", objects));
        game.LoadProject();
        // Loads the scene directly instead of going through PlayLevel, so an error in the chain
        // reaches the caller as an exception.
        game.App().Scenes().LoadScene("Own");
        game.Step(10);
    }

    Porvan::Energy::IEnergyManager& Energy() { return game.Resolve<Porvan::Energy::IEnergyManager>(); }
    OstrelScript::Inventory::IInventorySubset& Bar() {
        return game.Resolve<OstrelScript::Inventory::IInventorySubset>();
    }
    const OstrelScript::Inventory::InventoryItem& Key() { return Bar().GetItem(0); }
    // Brings the view into the range 0 to 3, so that a turn to the left from 0 reads as 3 and not
    // as -1.
    int View() { return Engine::Wrap(game.Resolve<OstrelScript::Services::GameStatus>().currentView, 4); }

    void Set(const std::string& flag) { game.Resolve<IHintVariablesManager>().SetBool(flag, true); }
    // Sets the flag named after the current step until the wanted one is reached. Each step passed
    // must be completed by that flag, or the loop would not move on. A name that the chain lacks,
    // or an empty one, runs it to its end.
    void SkipTo(std::string_view step) {
        while (CurrentHint(game) != step && !CurrentHint(game).empty())
            Set(CurrentHint(game));
    }
    // The two seconds afterwards let the camera, the panel and the marker come to rest before a
    // test looks at them.
    void Tap(std::string_view path) {
        game.hand.Tap(path);
        game.StepSeconds(2);
    }
    // Coarse frames of a quarter of a second make the long countdowns cheap: 121 seconds take 484
    // steps.
    void Wait(int seconds) { game.Step(seconds * 4, 0.25f); }

    bool Shows(std::string_view path) { return game.Object(path).IsActiveInHierarchy(); }
    // Joins the names of the faces that are active, so two faces shown at once would read as a
    // longer name and fail a comparison.
    std::string Button() {
        std::string shown;
        for (const Engine::SceneObject* face : game.Object("HintButton").Children())
            shown += face->IsActiveSelf() ? face->Name() : "";
        return shown;
    }
    // True when the marker is up, at least half grown and within one pixel of the point where the
    // camera projects the object's position. That point is the object's origin and not the middle
    // of its shape, which matters for objects that are tall or partly hidden. The object must be
    // active, so a thing in a room that is not shown is never marked.
    bool Marks(std::string_view marker, std::string_view object) {
        const Engine::Vector2 point =
            game.Get<Engine::Camera>("Main Camera").WorldToScreenPoint(game.Object(object).GetTransform().Position());
        return Shows(marker) && Shows(object) && game.Object(marker).GetTransform().LocalScale().x >= 0.5f &&
               glm::distance(game.hand.CenterOf(marker), point) < 1;
    }
    bool MarksACell() { return game.GetScene().FindComponent<LocatorAnimationBehaviour>() != nullptr; }
    /// An item to use bobs in its cell.
    bool LiftsAnItem() {
        // Compares the picture's height two frames apart. It therefore moves the game on a little,
        // and a position read before the call may be slightly old.
        const auto& picture = game.Get<Engine::RectTransform>("Cells/Cell0/Picture");
        const float before = picture.Offset().y;
        game.Step(2);
        return picture.Offset().y != before;
    }

    // Five seconds and the two within Tap pass before the ad is closed, enough for it to count as
    // watched.
    void WatchAd() {
        Tap("HintButton/ForAd");
        Wait(5);
        Tap("AdPlacard/Page/Close");
    }

    Testing::Game game;
};

TEST_F(HintPlay, TheTutorialIsFinishedByTouchingOnlyWhatItsHintsMark) {
    // Acts on the place of the marker alone; the object's name serves just for the check. An item
    // that bobs tells that it should be used, so it is dragged from its cell to the marker, and
    // otherwise the marker is tapped.
    const auto follow = [&](std::string_view object) {
        game.StepSeconds(2);
        game.Photograph("marked");
        EXPECT_TRUE(Marks("Locator/Marker", object)) << object;
        const Engine::Vector2 marker = game.hand.CenterOf("Locator/Marker");
        if (LiftsAnItem())
            game.hand.Drag(game.hand.PointOf("Cells/Cell0"), marker);
        else
            game.hand.Tap(marker);
        Testing::ReadOn(game);
    };
    // 100 coins pay for the first group of hints and nothing more. The two later groups have to
    // come from ads.
    Play(100, Testing::Walks::Gatehouse().scene);
    game.Resolve<Porvan::Ads::IAdmobProvider>().Initialize({});
    Testing::ReadOn(game);

    // The first press pays and the second asks again for free, which must not disturb the marker
    // or the purse.
    Tap("HintButton/ForCoins");
    Tap("HintButton/Free");
    follow("DeskCorner/Desk");
    follow("DeskCorner/Letter");
    follow("DeskCorner/Can");
    EXPECT_EQ(Energy().Coins(), 0);
    EXPECT_EQ(Button(), "ForCoins");

    // The ad is offered after two minutes without progress, so one second more is waited. The same
    // is done before the last group.
    Wait(121);
    WatchAd();
    game.Photograph("panel");
    Tap("Card/Show");
    follow("FernStand/Fern");
    follow("FernStand/Soil");
    follow("Rising/Key");

    Wait(121);
    WatchAd();
    follow("Doorway/Lock");
    follow("WayIn");
    Testing::WaitForLevelSelect(game);
}

TEST_F(HintPlay, AHintIsBoughtOnceAndTheRestOfItsGroupIsFree) {
    // Enough for one hint at 100, with 30 left over to show that later presses in the group take
    // nothing.
    Play(130);
    EXPECT_EQ(game.Get<Engine::Text>("ForCoins/Tag/Label").GetText(), "100");
    EXPECT_FALSE(Shows("Locator/Marker") || Shows("Cushion"));

    Tap("HintButton/ForCoins");
    EXPECT_EQ(Energy().Coins(), 30);
    EXPECT_TRUE(Marks("Locator/Marker", "Cushion")) << "the camera has turned to its wall";
    EXPECT_EQ(Button(), "Free");
    EXPECT_THAT(game.Resolve<OstrelScript::Services::AchievementService>().Data().markedAchievements, SizeIs(1));

    Tap("Cushion");
    EXPECT_EQ(CurrentHint(game), "findCabinet");
    EXPECT_TRUE(Marks("Locator/Marker", "Cabinet"));
    // The next hint of a paid group is marked by itself, but its card stays closed until the
    // button is pressed.
    EXPECT_FALSE(Shows("HintPanel/Window"));

    Tap("HintButton/Free");
    EXPECT_EQ(game.Get<Engine::Text>("Card/Text").GetText(), "Try the cabinet.");
    Tap("Card/Show");
    EXPECT_EQ(Energy().Coins(), 30);

    // Opens the cabinet's close-up, which completes this step. The next one belongs to another
    // group, so the markers go and the button asks for coins again.
    Tap("Cabinet");
    EXPECT_EQ(CurrentHint(game), "search");
    EXPECT_FALSE(Shows("Locator/Marker") || Shows("Marker1"));
    EXPECT_EQ(Button(), "ForCoins");
    game.hand.Back();
    game.StepSeconds(2);
    EXPECT_TRUE(Marks("Locator/Marker", "Cabinet")) << "stepping back returns to the group that was paid for";
}

TEST_F(HintPlay, AHintThatComesByItselfLeavesTheCameraAlone) {
    Play(100);
    SkipTo("findCabinet");
    Tap("HintButton/ForCoins");
    Tap("Card/Show");
    // Takes back the flag of an earlier step, so the chain returns to the cushion without a press.
    // The cushion lies on wall 3, yet the view has to stay at 0.
    game.Resolve<IHintVariablesManager>().SetBool("liftCushion", false);
    game.StepSeconds(1);
    EXPECT_EQ(View(), 0);
    EXPECT_TRUE(Shows("Locator/Marker"));
}

// A finger that rests on the bulb also holds the room by it, unmoved.
TEST_F(HintPlay, AHintMovesTheCameraOnlyToBringItsObjectWithinReach) {
    for (const bool asAFinger : {false, true}) {
        SCOPED_TRACE(asAFinger ? "tapped as a finger taps" : "tapped for a frame");
        // Tells whether the screen went black and which wall is in view afterwards. The black
        // screen is looked for one frame after each press, because it is gone again by the end of
        // the two seconds. If a card comes up, its own button is what shows the object, so the
        // look is repeated after that press.
        const auto show = [&](std::string_view button) {
            if (asAFinger)
                game.hand.FingerTap(button);
            else
                game.hand.Tap(button);
            game.Step();
            bool faded = Shows("BlackScreen");
            if (Shows("HintPanel/Window")) {
                game.hand.Tap("Card/Show");
                game.Step();
                faded = faded || Shows("BlackScreen");
            }
            game.StepSeconds(2);
            return std::pair(faded, View());
        };
        // Starts the level afresh for the second way of tapping, with the purse full and the
        // camera back on its first wall.
        Play(100);
        EXPECT_EQ(show("HintButton/ForCoins"), std::pair(true, 3)) << "the cushion lies on the west wall";
        EXPECT_TRUE(Marks("Locator/Marker", "Cushion"));
        EXPECT_EQ(show("HintButton/Free"), std::pair(false, 3))
            << "asked again where it is seen, it leaves the view be";
        EXPECT_TRUE(Marks("Locator/Marker", "Cushion"));
    }
}

// The study with a lever on the cabinet, which asks before it is pulled and has a word when it is not, a note beside it
// that is read out, a key to pick up, and a task list.
// The hints lead to the cabinet, then to the lever.
constexpr const char* LeverLevel = R"({ "objects": [
  { "$template": "level/level", "$overrides": { "installer": { "startRoom": { "$ref": "study" },
    "rooms": [ { "$ref": "study" }, { "$ref": "pantry" } ], "TaskBehaviour": { "$ref": "tasks" },
    "scene3dItemList": { "scene3dItems": [ { "item": { "$asset": "twoRooms/key" } } ] } } } },
  { "name": "Sun", "$id": "sun", "components": [ { "$type": "Light", "type": "Directional", "intensity": 0 } ] },
  { "name": "Pantry", "$id": "pantry", "$template": "twoRooms/pantry", "position": [4.3, 0, 0], "active": false },
  { "name": "Study", "$id": "study", "$template": "twoRooms/study", "$overrides": { "north": { "children": [
    { "name": "Lever", "$id": "lever", "position": [0, 1, 1.6], "components": [
      { "$type": "Box", "size": [0.14, 0.03, 0.2], "at": [0, 0.015, 0], "color": "#c8452f" },
      { "$type": "Cylinder", "radius": 0.015, "height": 0.18, "at": [0, 0.09, 0], "color": "#2c2c2c" },
      { "$type": "BoxCollider", "size": [0.22, 0.2, 0.24], "center": [0, 0.08, 0] },
      { "$type": "TapTrigger", "$id": "pull", "$guid": "leverTap", "allowedLevel": "CloseupLevel1" },
      { "$type": "FloatingChoiceTrigger", "$id": "sure", "$guid": "leverChoice", "choices": [
        { "labelName": "pull", "term": "Pull it" }, { "labelName": "wait", "term": "Not yet" } ] },
      { "$type": "ZScriptObject", "$guid": "leverScript", "script": [
        { "$type": "Label", "LabelName": "again" },
        { "$type": "WaitForTrigger", "Trigger": { "$ref": "pull" } },
        { "$type": "TextFloatingChoice", "choiceTrigger": { "$ref": "sure" }, "target": { "$ref": "lever" } },
        { "$type": "WaitForFloatingChoice", "FloatingChoiceTrigger": { "$ref": "sure" } },
        { "$type": "Label", "LabelName": "wait" },
        { "$type": "DialogShow", "dialog": [ { "term": "It will wait.", "character": { "$asset": "icons/coin.png" } } ] },
        { "$type": "GotoLabel", "LabelName": "again" },
        { "$type": "Label", "LabelName": "pull" },
        { "$type": "SetHintBool", "variableName": "pullLever" } ] } ] },
    { "name": "Note", "$id": "note", "position": [-0.85, 1, 1.6], "components": [
      { "$type": "Box", "size": [0.2, 0.01, 0.14], "at": [0, 0.005, 0], "color": "#f4efe2" },
      { "$type": "BoxCollider", "size": [0.22, 0.06, 0.16] },
      { "$type": "TapTrigger", "$id": "read", "$guid": "noteTap", "allowedLevel": "CloseupLevel1" },
      { "$type": "ZScriptObject", "$guid": "noteScript", "script": [
        { "$type": "Label", "LabelName": "again" },
        { "$type": "WaitForTrigger", "Trigger": { "$ref": "read" } },
        { "$type": "MonologShow", "monolog": { "character": { "$asset": "icons/coin.png" },
          "term": "Whoever finds this: the lever on the cabinet sends the light, but only once, so look around first." } },
        { "$type": "GotoLabel", "LabelName": "again" } ] } ] } ] } } },
  { "$template": "level/tasks", "$id": "tasks", "$overrides": { "list": { "taskList": [
    { "taskName": "lever", "term": "Pull the lever", "isVisible": true } ] } } },
  { "name": "Hints", "components": [ { "$type": "HintChain", "closeups": { "atCabinet": { "$ref": "study/cabinet" } },
    "steps": [ { "name": "findCabinet", "until": "atCabinet", "at": { "$ref": "study/cabinet" } },
               { "name": "pullLever", "at": { "$ref": "lever" } } ] } ] } ] })";

// What the player stands before in a close-up is marked there, seen as it will be once the hint's own screens are
// gone, and whatever else stays up goes on.
TEST_F(HintPlay, AHintInACloseupMarksWhatItHoldsThereWhateverElseIsUp) {
    // Each case sets something up in the cabinet's close-up, asks for the hint, and then checks
    // what became of the thing that was open. The loop below holds what they share: the close-up
    // stays and the lever is marked. What would cover the lever, such as the task list or the open
    // key, is put away, while a question or a spoken line goes on.
    const struct {
        const char* what;
        int coins;
        std::function<void()> before, ask, after;
    } cases[] = {
        {"paid for by an ad, closed by its own button", 0, [&] { Wait(121); },
         [&] {
             game.hand.FingerTap("HintButton/ForAd");
             Wait(6);
             game.hand.FingerTap("AdPlacard/Page/Close");
         },
         [] {}},
        {"asked over the open task list", 100, [&] { game.hand.FingerTap("TaskPanel/Open"); },
         [&] { game.hand.FingerTap("HintButton/ForCoins"); },
         [&] { EXPECT_FALSE(Shows("TaskPanel/Sheet")) << "the list is put away"; }},
        {"asked while the lever asks its question", 100, [&] { game.hand.FingerTap("Lever"); },
         [&] { game.hand.FingerTap("HintButton/ForCoins"); },
         [&] {
             ASSERT_TRUE(Shows("Choice0")) << "the question stays up";
             // The first choice jumps to the label "pull", whose last step sets the flag, so the
             // script was not broken off by the hint.
             game.hand.FingerTap("Choice0");
             game.StepSeconds(1);
             EXPECT_TRUE(Testing::HintFlag(game, "pullLever")) << "and its answer goes on";
         }},
        {"asked with the key open in the hand", 100,
         [&] {
             // The key lies outside the close-up. The player steps back, picks it up, returns to
             // the cabinet so that the lever is the current hint again, and only then opens the
             // key from its cell.
             game.hand.Back();
             game.StepSeconds(2);
             game.hand.FingerTap("Key");
             game.StepSeconds(2);
             game.hand.FingerTap("Cabinet");
             game.StepSeconds(2);
             game.hand.FingerTap("Cells/Cell0");
             game.StepSeconds(1);
             ASSERT_TRUE(Bar().IsOpen());
         },
         [&] { game.hand.FingerTap("HintButton/ForCoins"); },
         [&] { EXPECT_FALSE(Bar().IsOpen()) << "the key is put away"; }},
        {"asked while a line is said", 100, [&] { game.hand.FingerTap("Note"); },
         [&] { game.hand.FingerTap("HintButton/ForCoins"); },
         [&] {
             ASSERT_TRUE(Shows("Monolog/Panel")) << "the line stays";
             EXPECT_TRUE(game.StepUntil([&] { return !Shows("Monolog/Panel"); }, 20)) << "and ends in its time";
         }},
        {"asked while a character speaks", 100,
         [&] {
             game.hand.FingerTap("Lever");
             game.StepSeconds(1);
             // The second choice leads to the label "wait" and the spoken page, after which the
             // script goes back to waiting for a tap.
             game.hand.FingerTap("Choice1");
         },
         [&] { game.hand.FingerTap("HintButton/ForCoins"); },
         [&] {
             ASSERT_TRUE(Shows("Page/Paper")) << "the page stays";
             game.StepSeconds(2);
             // Closing the page lets the script jump back to "again". If the hint had stopped it
             // there, the tap on the lever below would bring no question.
             game.hand.FingerTap("Dialog/Close");
             game.StepSeconds(1);
             game.hand.FingerTap("Lever");
             game.StepSeconds(1);
             EXPECT_TRUE(Shows("Choice0")) << "the lever asks again";
         }},
    };
    for (const auto& [what, coins, before, ask, after] : cases) {
        SCOPED_TRACE(what);
        // Added before Play, which loads the level from it. The ad service can be started only
        // after Play, as it is resolved from the project loaded there.
        game.AddContent("scenes/Lever.json", LeverLevel);
        Play(coins, "Lever");
        game.Resolve<Porvan::Ads::IAdmobProvider>().Initialize({});
        game.hand.FingerTap("Cabinet");
        game.StepSeconds(2);
        // The step before is completed by standing at the cabinet, so this also confirms that the
        // close-up has opened.
        ASSERT_EQ(CurrentHint(game), "pullLever");
        before();
        game.StepSeconds(1);

        ask();
        game.StepSeconds(2);
        game.Photograph("marked");
        EXPECT_TRUE(game.Resolve<OstrelScript::Services::GameStatus>().isInCloseup) << "the view stays";
        EXPECT_EQ(CurrentHint(game), "pullLever");
        EXPECT_TRUE(Marks("Locator/Marker", "Lever"));
        after();
    }
}

// The marker stands at the object's own point: seen only in part, with that point cut off or under a control, the
// object is out of reach.
TEST_F(HintPlay, AHintMovesTheCameraWhereItsObjectShowsButNotWhereItsMarkerStands) {
    // The lamp's position is its foot, and its shade sits 1.5 above. In each case the shade is in
    // plain view from the cabinet while the foot, where the marker would stand, is off the screen
    // or beneath a control.
    const struct {
        const char *where, *lamp;
    } cases[] = {
        {"the lamp's foot below the bottom edge", "[-0.9, 0, 0.5]"},
        {"the lamp's foot under the back arrow", "[-1.15, 0, 1.65]"},
        {"the lamp's foot under the coins, which take taps but are no button", "[-0.22, 2.24, 1.47]"},
    };
    for (const auto& [where, lamp] : cases) {
        SCOPED_TRACE(where);
        game.AddContent("scenes/Reach.json", fmt::format(R"({{ "objects": [
  {{ "$template": "level/level", "$overrides": {{ "installer": {{
    "startRoom": {{ "$ref": "study" }}, "rooms": [ {{ "$ref": "study" }}, {{ "$ref": "pantry" }} ] }} }} }},
  {{ "name": "Sun", "$id": "sun", "components": [ {{ "$type": "Light", "type": "Directional", "intensity": 0 }} ] }},
  {{ "name": "Pantry", "$id": "pantry", "$template": "twoRooms/pantry", "position": [4.3, 0, 0], "active": false }},
  {{ "name": "Study", "$id": "study", "$template": "twoRooms/study", "$overrides": {{ "north": {{ "children": [
    {{ "name": "Lamp", "$id": "lamp", "position": {}, "components": [
      {{ "$type": "Cylinder", "radius": 0.04, "height": 1.5, "at": [0, 0.75, 0], "color": "#2c2c2c" }},
      {{ "$type": "BoxCollider", "size": [0.12, 1.5, 0.12], "center": [0, 0.75, 0] }},
      {{ "$type": "TapTrigger", "$guid": "lampTap", "allowedLevel": ["NoCloseup", "CloseupLevel1"] }},
      {{ "$type": "ZScriptObject", "$guid": "lampScript", "script": [
        {{ "$type": "WaitForTrigger", "Trigger": {{ "$ref": "lamp" }} }},
        {{ "$type": "SetHintBool", "variableName": "findLamp" }} ] }} ],
      "children": [ {{ "name": "Shade", "position": [0, 1.5, 0], "components": [
        {{ "$type": "Cylinder", "radius": 0.25, "height": 0.3, "color": "#f5b040" }}, {{ "$type": "BoxCollider" }} ] }} ] }} ] }} }} }},
  {{ "name": "Hints", "components": [ {{ "$type": "HintChain",
    "steps": [ {{ "name": "findLamp", "at": {{ "$ref": "lamp" }} }} ] }} ] }} ] }})",
                                                         lamp));
        Play(100, "Reach");
        Tap("Cabinet");
        // Rules out the simple reason for moving the camera: the lamp can be touched from here, so
        // what follows is due to the place of its marker.
        ASSERT_TRUE(game.hand.CanReach("Lamp")) << "the lamp shows in the cabinet's close-up";

        Tap("HintButton/ForCoins");
        EXPECT_FALSE(game.Resolve<OstrelScript::Services::GameStatus>().isInCloseup);
        EXPECT_TRUE(Marks("Locator/Marker", "Lamp"));
        const Engine::Vector2 marker = game.hand.CenterOf("Locator/Marker");
        // A marker may match the projected point and still lie outside the screen, which Marks
        // does not notice, so this is checked separately.
        EXPECT_TRUE(Engine::Rect({}, game.Resolve<Engine::Screen>().Size()).Contains(marker));
        game.hand.Tap(marker);
        game.StepSeconds(1);
        EXPECT_TRUE(Testing::HintFlag(game, "findLamp")) << "a tap on the marker finds the lamp";
    }
}

TEST_F(HintPlay, WithoutCoinsTheButtonOpensTheStoreAndInTimeOffersAnAd) {
    // One coin short of the price of 100.
    Play(99);
    game.Resolve<Porvan::Ads::IAdmobProvider>().Initialize({});
    Tap("HintButton/ForCoins");
    EXPECT_FALSE(Shows("Locator/Marker") || game.hand.CanReach("HintButton/ForCoins")) << "the store covers it";
    game.hand.Back();

    // Without the restart, 100 and 119 seconds would be well past the two minutes and the ad would
    // be on offer already. With it, 119 is just short and the two seconds further down are just
    // enough.
    Wait(100);
    Set("liftCushion");
    Wait(119);
    EXPECT_EQ(Button(), "ForCoins") << "progress restarts the countdown";
    Wait(2);
    // A change in the purse that stays below the price does not withdraw the offer. The 98 coins
    // at the end also show that the ad's hint was not charged.
    Energy().ChangeCoins(-1);
    EXPECT_EQ(Button(), "ForAd");

    WatchAd();
    Tap("Card/Show");
    EXPECT_TRUE(Marks("Locator/Marker", "Cabinet"));
    EXPECT_EQ(Button(), "Free");
    EXPECT_EQ(Energy().Coins(), 98);
}

TEST_F(HintPlay, AnAdThatIsNotReadyInTimeIsOfferedOnlyAfterAnotherCountdown) {
    Play(0);
    Wait(121);
    // The service starts after the first countdown has run out, so there was no ad to offer then.
    game.Resolve<Porvan::Ads::IAdmobProvider>().Initialize({});
    // A countdown that has lapsed is not started again by progress, so even 121 seconds later the
    // button still shows the price.
    Set("liftCushion");
    Wait(121);
    EXPECT_EQ(Button(), "ForCoins");

    // Rising to the price and falling below it again starts a new countdown, and this time an ad
    // is ready when it ends.
    Energy().ChangeCoins(100);
    Energy().ChangeCoins(-100);
    Wait(121);
    EXPECT_EQ(Button(), "ForAd");
    // Once the hint can be paid for, the offer of an ad goes at once, without a frame in between.
    Energy().ChangeCoins(100);
    EXPECT_EQ(Button(), "ForCoins");
}

TEST_F(HintPlay, MarkersGoOneByOneAndFollowTheInventory) {
    // Pays for the two presses below at 100 each.
    Play(200);
    Set("liftCushion");
    Bar().AddItemInstant(Key());
    game.StepSeconds(1);
    ASSERT_EQ(CurrentHint(game), "search");

    Tap("HintButton/ForCoins");
    EXPECT_TRUE(Marks("Marker1", "Casket") && Marks("Marker2", "North/Picture") && !Shows("Marker3"));
    // This step has a flag for each thing to be seen, and each marker goes with its own. The step
    // is complete when both are set.
    Set("sawCasket");
    EXPECT_TRUE(!Shows("Marker1") && Shows("Marker2"));
    Set("sawPicture");
    EXPECT_FALSE(Shows("Marker2") || MarksACell());

    Tap("HintButton/ForCoins");
    EXPECT_TRUE(MarksACell());
    // Having the key in hand completes the step that marked its cell, so the mark goes and the
    // barrel is next.
    Bar().SelectItem(Key());
    game.StepSeconds(1);
    EXPECT_EQ(CurrentHint(game), "openBarrel");
    EXPECT_FALSE(MarksACell());
    Bar().Deselect();
    // Without the key the chain falls back past the barrel to the cabinet, since the steps that
    // rested on the inventory no longer hold.
    Bar().RemoveItem(Key(), true);
    game.StepSeconds(1);
    EXPECT_EQ(CurrentHint(game), "findCabinet");
}

TEST_F(HintPlay, ThePanelShowsOnlyWhatItsHintHasAndRecordsEachPress) {
    // Three groups are paid for here at 100 each, which leaves 0 at the end. The free presses in
    // between must not take part of it.
    Play(300);
    Bar().AddItemInstant(Key());
    SkipTo("openBarrel");
    Tap("HintButton/ForCoins");
    EXPECT_TRUE(Shows("Card/Text") && !Shows("Card/Picture") && !Shows("Card/Solve"));
    // The back gesture closes the card and is recorded as the same press as the card's own close
    // button, hence the two equal pairs at the start of the list.
    game.hand.Back();
    Tap("HintButton/Free");
    Tap("Card/Close");
    EXPECT_FALSE(Shows("HintPanel/Window") || Shows("Locator/Marker"));
    Tap("HintButton/Free");
    Tap("Card/Show");
    EXPECT_TRUE(Marks("Locator/Marker", "Barrel")) << "in the other room";
    EXPECT_TRUE(LiftsAnItem());

    Set("openBarrel");
    Tap("HintButton/ForCoins");
    EXPECT_TRUE(!Shows("Card/Text") && Shows("Card/Picture"));
    Tap("Card/Solve");
    EXPECT_EQ(CurrentHint(game), "knock");

    // This one solves without a panel, and ends the chain.
    Tap("HintButton/ForCoins");
    EXPECT_EQ(CurrentHint(game), "");
    EXPECT_EQ(Energy().Coins(), 0);

    // The record holds other touches as well, so the kinds without "Hint" in their name are
    // dropped. Five presses of the hint button give five ShowHint entries. The last is followed by
    // both a show and a solve, although no card was opened for it.
    std::vector<std::string> presses;
    for (const auto& event : game.Resolve<OstrelScript::PlayRecorder::IPlayRecorder>().PlayRecord())
        presses.push_back(Engine::EnumName(event->Type()));
    std::erase_if(presses, [](const std::string& kind) { return kind.find("Hint") == kind.npos; });
    EXPECT_THAT(presses,
                ElementsAre("ShowHint", "HintCloseButton", "ShowHint", "HintCloseButton", "ShowHint", "HintShowButton",
                            "ShowHint", "HintSolveButton", "ShowHint", "HintShowButton", "HintSolveButton"));
}

TEST_F(HintPlay, NothingIsChargedWithoutACurrentHint) {
    Play(100);
    // Runs the chain to its end, so the button has nothing left to sell.
    SkipTo("");
    Tap("HintButton/ForCoins");
    EXPECT_EQ(Energy().Coins(), 100);
}

TEST_F(HintPlay, ALevelWhoseChainIsEmptyShowsNothing) {
    PlayWith(R"({ "$type": "HintChain" })", R"(, "hideHintsButton": true)");
    EXPECT_EQ(game.TryObject("HintButton"), nullptr);
    // Called on the controller, as there is no button to press. With no hint to show, it must not
    // be marked as an achievement either.
    game.Resolve<HintViewController>().ShowCurrentHint();
    EXPECT_THAT(game.Resolve<OstrelScript::Services::AchievementService>().Data().markedAchievements, IsEmpty());
}

TEST_F(HintPlay, ASaveKeepsTheStepAndThePaidGroupButOneFromBeforeOpensNone) {
    const std::string path = "/data/player/Hints.levelSave";
    Play(100);
    Tap("HintButton/ForCoins");
    Tap("Cushion");
    const Testing::Game::Device left = game.Quit();
    nlohmann::json older = nlohmann::json::parse(left.disk->Peek(path).value());
    // Takes the controller's part out of the save, as a save made before it was kept would lack
    // it. The assertion makes sure something was removed; otherwise both cases would be the same
    // save.
    ASSERT_EQ(older["TypeObjects"].erase("HintViewController"), 1);

    for (const auto& [save, button] :
         {std::pair(*left.disk->Peek(path), "HintButton/Free"), std::pair(older.dump(), "HintButton/ForCoins")}) {
        // Each run gets its own copy of the disk, so what the first writes cannot reach the
        // second.
        Testing::Game next({left.disk->Copy()});
        next.Disk().Put(path, save);
        next.PlayLevel("Hints", true);
        EXPECT_EQ(CurrentHint(next), "findCabinet");
        EXPECT_TRUE(next.hand.CanReach(button));
        EXPECT_FALSE(next.Object("Locator/Marker").IsActiveSelf()) << "nothing is shown before it is asked for";
    }
}

TEST_F(HintPlay, AHintFromAnAdIsSavedEvenWhenShowingItMovesNothing) {
    // The shelf is on the wall that is seen from the start, so showing the hint turns no camera
    // and sets no flag. The paid group then has to be saved on its own account.
    const std::string level = R"({ "objects": [
        { "$template": "level/level", "$overrides": { "installer": {
          "startRoom": { "$ref": "study" }, "rooms": [ { "$ref": "study" } ] } } },
        { "name": "Study", "$id": "study", "$template": "furniture/room", "$overrides": { "north": { "children": [
          { "name": "Shelf", "$id": "shelf", "$template": "mechanics/tappable", "position": [0, 1, 1.5] } ] } } },
        { "name": "Hints", "components": [ { "$type": "HintChain", "steps": [
          { "name": "look", "each": { "sawShelf": { "$ref": "shelf" } } } ] } ] } ] })";
    game.AddContent("scenes/Own.json", level);
    Play(0, "Own");
    game.Resolve<Porvan::Ads::IAdmobProvider>().Initialize({});
    Wait(121);
    WatchAd();
    ASSERT_TRUE(Shows("Marker1"));

    Testing::Game next(game.Quit());
    // Added content belongs to one game and not to the device, so the relaunched game needs it
    // again before it can load the level.
    next.AddContent("scenes/Own.json", level);
    next.PlayLevel("Own", true);
    // "Free" shows that the group opened by the ad was still paid for after the relaunch.
    EXPECT_TRUE(next.hand.CanReach("HintButton/Free"));
}

TEST_F(HintPlay, AMistakeInTheChainNamesItsStep) {
    // The first case checks the whole message, with the file and the place in the chain. In the
    // second, the name of a step serves as a flag, so the misspelt "takeKy" finds "takeKey" as its
    // nearest. The others are a step with nothing to show and a name used twice.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "name": "a", "text": "Look", "until": "b" })",
         "scenes/Own.json: Hints/HintChain.steps[0]: step \"a\": there is no flag or counter \"b\""},
        {R"({ "name": "takeKey", "text": "Look" }, { "name": "a", "text": "Look", "until": "takeKy" })",
         "step \"a\": there is no flag or counter \"takeKy\"; the nearest is \"takeKey\""},
        {R"({ "name": "a" })", "step \"a\": it shows nothing"},
        {R"({ "name": "a", "text": "Look" }, { "name": "a", "text": "Again" })", "a name of its own"},
    };
    for (const auto& [steps, mistake] : cases) {
        EXPECT_THAT([&] { PlayWith(fmt::format(R"({{ "$type": "HintChain", "steps": [ {} ] }})", steps)); },
                    ThrowsMessage<Engine::Error>(HasSubstr(mistake)));
    }
}

TEST_F(HintPlay, AnUnknownFlagIsReportedWhereItWasWrittenBeforeAScriptGetsThere) {
    // A template whose script continues with steps handed in by the scene. A mistake in such a
    // step must be traced to the "$with" that wrote it, and not just to the template.
    game.AddContent("tapped.json", R"({ "$parameters": { "then": [] }, "components": [ { "$type": "ZScriptObject",
        "script": [ { "$type": "WaitForTrigger", "Trigger": { "$ref": "hints" } }, "@then..." ] } ] })");
    PlayWith(R"({ "$type": "HintChain", "flags": [ "takeKey" ], "counters": [ "keys" ] }, { "$type": "ManualTrigger" },
        { "$type": "ZScriptObject", "script": [ { "$type": "WaitForTrigger", "Trigger": { "$ref": "hints" } },
          { "$type": "SetHintBool", "variableName": "takeKy" }, { "$type": "AddHintInt", "variableName": "kes" } ] },
        { "$type": "TriggerOrderObserverTrigger", "variableName": "qqqq" })",
             "", R"({ "name": "Tapped", "$template": "tapped", "$with": { "then": [
                 { "$type": "SetHintInt", "variableName": "key" } ] } })");
    // No trigger is ever fired, so both scripts are still waiting at their first step: the errors
    // come from loading alone. "qqqq" is close to no known name and gets no suggestion.
    EXPECT_THAT(
        game.TakeErrors(),
        UnorderedElementsAre(
            R"(scenes/Own.json: Hints/ZScriptObject.script[1]: SetHintBool: the hints have no flag "takeKy"; the nearest is "takeKey")",
            R"(scenes/Own.json: Hints/ZScriptObject.script[2]: AddHintInt: the hints have no counter "kes"; the nearest is "keys")",
            R"(scenes/Own.json: Tapped.$with.then[0] (in tapped.json): SetHintInt: the hints have no counter "key"; the nearest is "keys")",
            R"(scenes/Own.json: Hints/TriggerOrderObserverTrigger: the hints have no flag "qqqq")"));
}

TEST_F(HintPlay, TheLooseWidgetsShowLocateAndSolve) {
    Play(0);
    const auto host = [&](const char* name) -> auto& { return game.GetScene().CreateObject(name); };
    // The text a view holds before it is given any hint.
    EXPECT_EQ(host("Words").AddComponent<HintTextView>().HintTextAttr(), "default_value");

    // The content of a chain's step is found under "hint:" and the step's name. The widget brings
    // its own child named Button, which is pressed next.
    host("Locate").AddComponent<HintLocateButtonView>().locators =
        game.Resolve<HintContentBehaviour>().GetHintContent("hint:liftCushion").locators;
    game.Get<Engine::Button>("Locate/Button").Invoke();
    EXPECT_TRUE(Shows("Locator/Marker"));
    // Completing the step takes its marker away, even though a loose widget put it there.
    SkipTo("crackSafe");
    EXPECT_FALSE(Shows("Locator/Marker"));

    host("Skip").AddComponent<HintSolveView>().solveTrigger =
        game.Get<OstrelScript::Triggers::ManualTrigger>("SkipSafe");
    // The press fires the trigger given above, and the script behind it gets three frames to
    // complete the step. The chain then stands at "knock".
    game.Get<Engine::Button>("Skip/Button").Invoke();
    game.Step(3);
    EXPECT_EQ(CurrentHint(game), "knock");
}

TEST_F(HintPlay, AHighlighterGivesBackTheFirstColour) {
    PlayWith(R"({ "$type": "Box" }, { "$type": "ObjectHighlighterBehaviour", "obj": { "$ref": "hints" } })");
    auto& highlighter = game.Get<ObjectHighlighterBehaviour>("Hints");
    // A reference that follows the material, while the copy below keeps the colour from before.
    const Engine::Color& color = game.Get<Engine::Renderer>("Hints").GetMaterial().color;
    const Engine::Color before = color;
    highlighter.ColorChangeStart();
    // The second start finds the object already red. If it took that for the original colour, the
    // stop would leave the object red.
    highlighter.ColorChangeStart();
    EXPECT_EQ(color, (Engine::Color{1, 0, 0, 1}));
    highlighter.ColorChangeStop();
    EXPECT_EQ(color, before);
}

}
