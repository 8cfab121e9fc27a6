/*
 * Plays scripted walks through levels by touch and checks the hints along the way. A walk is a
 * list of steps made of acts; Perform runs one act and then ReadOn, which pages through speech and
 * waits for stillness before the next act. Play takes the steps in order, while PlayLeavingOut
 * skips the optional ones and tracks them until the step that passes them. PlayWholeGame strings
 * the levels together and falls back on WalkPast where Find yields no walk.
 */
#include "support/Walk.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Entities/Filter.h"
#include "OstrelScript/IGameStateProxy.h"
#include "OstrelScript/ITransitionMonitor.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "ZView/Inventory/ButtonView.h"
#include "support/Hints.h"
#include "support/Levels.h"

namespace Testing {

// Keeps what follows the last underscore: "01_02_MapRoom" gives "MapRoom". Without an underscore,
// npos + 1 wraps to 0 and the whole name stays. GoogleTest wants unique case names, so two scenes
// must not share that last part.
std::string SceneName(const testing::TestParamInfo<Walk>& info) {
    return info.param.scene.substr(info.param.scene.rfind('_') + 1);
}

// A missing object counts as not shown, so this can be polled before the object exists.
bool IsShown(Game& game, std::string_view path) {
    const Engine::SceneObject* object = game.TryObject(path);
    return object && object->IsActiveInHierarchy();
}

void TapWhenReady(Game& game, const std::string& button) {
    game.WaitFor(button, [&] { return IsShown(game, button) && game.hand.CanReach(button); });
    game.hand.Tap(button);
}

namespace {

/// Frames without movement after which the snapshot has been taken.
constexpr int QuietFrames = 10;

/// Goes on to the next room, with the reward of the finished level if it offers one.
void GoOn(Game& game) {
    // Being shown is not enough, since a button can be active while no finger can reach it yet.
    const auto canTap = [&](std::string_view button) { return IsShown(game, button) && game.hand.CanReach(button); };
    game.WaitFor("the buttons after the level",
                 [&] { return canTap("AfterLevel/WithCoins") || canTap("AfterLevel/Onward"); });
    // Chosen by what is shown, not by what can be tapped: if only Onward is in reach but the coins
    // button is showing, TapWhenReady still waits for the coins.
    TapWhenReady(game, IsShown(game, "AfterLevel/WithCoins") ? "AfterLevel/WithCoins" : "AfterLevel/Onward");
}

// Presses at most one button a call and tells whether something is being said. The chain stops at
// the first button shown, so those of a complete page must come before Skip and the bare panel.
bool TurnPage(Game& game) {
    const auto press = [&](std::string_view button, bool isPageComplete) {
        if (!IsShown(game, button))
            return false;
        // A button that shows but has no point to touch is not tapped, yet still counts as speech,
        // so ReadOn keeps waiting.
        if (const auto point = game.hand.TryPointOf(game.Object(button))) {
            if (isPageComplete)
                game.Photograph("said");
            game.hand.Tap(*point);
        }
        return true;
    };
    return press("Dialog/Next", true) || press("Dialog/Close", true) || press("Monolog/Panel/Close", true) ||
           press("Dialog/Skip", false) || press("Monolog/Panel", false);
}

// Goes from asset path to item, from item to its inventory index, and from there to the cell with
// that index. Acts call it when they run, so it finds the cell that holds the item at that moment.
const Engine::SceneObject& CellOf(Game& game, const std::string& path) {
    using namespace OstrelScript::Inventory;
    using ZView::Inventory::InventoryCell;
    const auto& item = game.Resolve<Engine::Assets>().Load<InventoryItem>(path);
    const int index = game.Resolve<IInventorySubset>().GetItemIndex(item);
    auto& world = game.Resolve<Engine::EntityWorld>();
    for (const Engine::Entity entity : Engine::Filter<InventoryCell>(world))
        if (const InventoryCell& cell = world.Get<InventoryCell>(entity); cell.itemIndex == index)
            return cell.buttonView->Owner();
    throw Engine::Error(fmt::format("{} is not in the inventory", path));
}

}

// Flattens the steps into copies of their acts; hints and `passedBy` are lost.
std::vector<Act> Walk::Acts() const {
    std::vector<Act> all;
    for (const WalkStep& step : steps)
        all.insert(all.end(), step.acts.begin(), step.acts.end());
    return all;
}

namespace Walks {

namespace {

/// Every walk, in any order.
constexpr Walk (*Known[])() = {Gatehouse, Workshop, MapRoom, Comet, Glasshouse};

// Follows the carousel's order and skips levels without a walk. If reading it throws, the list
// gathered so far is replaced whole, and `withFilms` plays no part.
std::vector<Walk> OfLevels(bool withFilms) {
    std::vector<Walk> walks;
    try {
        for (const Level& level : ShippedCarousel().rooms)
            if (std::optional<Walk> walk = Find(level.scene); walk && (withFilms || !level.isVideo))
                walks.push_back(std::move(*walk));
    } catch (const Engine::Error&) {
        // Cases are listed before any test runs. A carousel that cannot be read fails the tests that read it, and
        // hides no walk's own tests.
        walks = Written();
    }
    return walks;
}

}

std::vector<Walk> Written() {
    std::vector<Walk> walks;
    for (Walk (*walk)() : Known)
        walks.push_back(walk());
    return walks;
}

// Builds walks afresh until one matches, so the caller owns the result and may move from it.
std::optional<Walk> Find(std::string_view scene) {
    for (Walk (*walk)() : Known)
        if (Walk found = walk(); found.scene == scene)
            return found;
    return std::nullopt;
}

std::vector<Walk> All() {
    return OfLevels(true);
}

std::vector<Walk> OfSavedLevels() {
    return OfLevels(false);
}

// The name is copied into the act, which outlives this call. Nothing is looked up until the act
// runs, so a walk can name objects that appear only later.
Act Tap(std::string object) {
    return [=](Game& game) { game.hand.Tap(object); };
}

Act Drag(std::string from, std::string to) {
    return [=](Game& game) { game.hand.Drag(from, to); };
}

Act Use(std::string item, std::string object) {
    return [=](Game& game) { game.hand.Drag(game.hand.PointOf(CellOf(game, item)), game.hand.PointOf(object)); };
}

Act Open(std::string item) {
    return [=](Game& game) { game.hand.Tap(CellOf(game, item)); };
}

// Makes no swipe if the object is in reach already, and at most three otherwise. It then returns
// without an error even if the object is still out of reach. ReadOn lets each turn settle before
// CanReach is asked again.
Act TurnTo(std::string object) {
    return [=](Game& game) {
        for (int turns = 0; turns < 3 && !game.hand.CanReach(object); ++turns) {
            game.hand.Swipe({500, 0});
            ReadOn(game);
        }
    };
}

Act StepBack() {
    return Tap("BackArrow/Arrow");
}

Act Swap(std::string first, std::string second) {
    return InOneGo({Tap(std::move(first)), Tap(std::move(second))});
}

// Each inner act still goes through Perform and comes to rest. Only the caller sees a single act,
// and so has no gap between them in which to save.
Act InOneGo(std::vector<Act> acts) {
    return [=](Game& game) {
        for (const Act& act : acts)
            Perform(game, act);
    };
}

}

void ReadOn(Game& game) {
    // A choice, an inspection and an open item hold snapshots back for as long as the player likes.
    constexpr int FramesBeforeTheyTakeTouches = 180;
    int quiet = 0;
    int waiting = 0;
    game.WaitFor(
        "the level to come to rest",
        [&] {
            // Once the level has been left there is nothing to settle, and the lookups below are
            // not made.
            if (game.State() != "PlayLevelState")
                return true;
            const bool isSpeaking = TurnPage(game);
            const bool waitsForPlayer = IsShown(game, "FloatingChoice/Anchor/Holder") ||
                                        IsShown(game, "InspectButtons") ||
                                        game.Resolve<OstrelScript::Inventory::IInventorySubset>().IsOpen();
            const bool isMoving = game.Resolve<Porvan::LevelSave::ITransitionMonitor>().IsTransitioning();
            // Speech or movement starts the count again. Ten quiet checks in a row are not enough;
            // the eleventh ends the wait.
            quiet = isSpeaking || isMoving ? 0 : quiet + 1;
            // Movement does not reset this count, because an open choice or item may hold the
            // transition for good. Speech does, as there are pages left to turn.
            waiting = waitsForPlayer && !isSpeaking ? waiting + 1 : 0;
            return quiet > QuietFrames || waiting > FramesBeforeTheyTakeTouches;
        },
        120);
}

void Perform(Game& game, const Act& act) {
    act(game);
    ReadOn(game);
    game.Photograph("rest");
}

namespace {

/// The hints that may be current before the step at `next`: its own, and while steps at `open` are left out, the first
/// of them or the step played last before that one, which leads the player to it.
std::vector<std::string> HintsWhileLeftOut(const Walk& walk, std::size_t next, const std::vector<std::size_t>& open) {
    // In Gatehouse, before "takeCan" with "readLetter" left out, this gives "takeCan",
    // "readLetter" and "findDesk", the step played before the letter.
    std::vector<std::string> hints = {walk.steps[next].hint};
    if (open.empty())
        return hints;
    hints.push_back(walk.steps[open.front()].hint);
    // Compares before it decrements, so step 0 is visited and the unsigned index never wraps
    // inside the loop.
    for (std::size_t before = open.front(); before-- > 0;)
        if (const WalkStep& step = walk.steps[before]; step.passedBy.empty()) {
            if (!step.hint.empty())
                hints.push_back(step.hint);
            // Only the nearest played step counts, even if it has no hint to add.
            break;
        }
    return hints;
}

/// Names the place in the walk where an act got stuck.
void PerformActs(Game& game, const WalkStep& step, const std::string& place) {
    try {
        for (const Act& act : step.acts)
            Perform(game, act);
    } catch (const Engine::Error& error) {
        // Taken before the error leaves, while the game still shows where the act failed.
        game.Photograph("stuck");
        throw Engine::Error(fmt::format("{}: {}", place, error.what()));
    }
}

}

void Play(Game& game, const Walk& walk) {
    // The return type is spelled out because a deduced one would drop the reference.
    Play(game, walk, [](Game& same, const std::string&) -> Game& { return same; });
}

void Play(Game& first, const Walk& walk,
          const std::function<Game&(Game& game, const std::string& place)>& beforeEachHint) {
    // A pointer, since `beforeEachHint` may hand back another game. That game must stand at the
    // same place in the walk and live until Play returns.
    Game* game = &first;
    ReadOn(*game);
    game->Photograph("start");
    for (std::size_t i = 0; i < walk.steps.size(); ++i) {
        const WalkStep& step = walk.steps[i];
        const std::string place = fmt::format(R"({}, walk entry {} "{}")", walk.scene, i, step.hint);
        if (!step.hint.empty()) {
            // A wrong hint is recorded and the walk goes on.
            EXPECT_EQ(CurrentHint(*game), step.hint) << place;
            game = &beforeEachHint(*game, place);
        }
        PerformActs(*game, step, place);
    }
    WaitForLevelSelect(*game);
}

void PlayLeavingOut(Game& game, const Walk& walk) {
    ReadOn(game);
    // The steps left out whose passing step is still to come, in the walk's order.
    std::vector<std::size_t> open;
    const auto names = [&] {
        std::vector<std::string> hints;
        for (const std::size_t i : open)
            hints.push_back(walk.steps[i].hint);
        return testing::PrintToString(hints);
    };
    for (std::size_t i = 0; i < walk.steps.size(); ++i) {
        const WalkStep& step = walk.steps[i];
        if (!step.passedBy.empty()) {
            open.push_back(i);
            continue;
        }
        const std::string place =
            fmt::format(R"({}, walk entry {} "{}" with {} left out)", walk.scene, i, step.hint, names());
        if (!step.hint.empty())
            EXPECT_THAT(CurrentHint(game), testing::AnyOfArray(HintsWhileLeftOut(walk, i, open))) << place;
        PerformActs(game, step, place);
        // A hint can span several steps, as "openChest" does in MapRoom, so the flag decides when
        // the steps left out are passed.
        if (HintFlag(game, step.hint))
            std::erase_if(open, [&](std::size_t left) { return walk.steps[left].passedBy == step.hint; });
    }
    // Also catches a `passedBy` that matches no played step's hint, as its step would stay open to
    // the end.
    EXPECT_TRUE(open.empty()) << walk.scene << ": never passed " << names();
    WaitForLevelSelect(game);
}

void WalkPast(Game& game, const std::string& levelAsset) {
    ReadOn(game);
    game.Photograph("start");
    const auto& level = game.Resolve<Engine::Assets>().Load<OstrelScript::Services::LevelAsset>(levelAsset);
    game.Resolve<ZSystem::GameState::IGameStateProxy>().CompleteLevel(level);
    WaitForLevelSelect(game);
}

void PlayWholeGame(Game& game) {
    const Carousel carousel = ReadCarousel(game.App().Scope().Resolve<Engine::Assets>());
    const auto playOrPass = [&](const Level& level) {
        if (const std::optional<Walk> walk = Walks::Find(level.scene))
            Play(game, *walk);
        else
            WalkPast(game, level.asset);
    };
    // The first room starts without the level select, so it is played before the loop.
    game.Boot();
    EXPECT_EQ(game.GetScene().Name(), carousel.rooms.front().scene);
    playOrPass(carousel.rooms.front());

    for (int room = 1; room <= carousel.final; ++room) {
        const Level& level = carousel.rooms.at(static_cast<std::size_t>(room));
        SCOPED_TRACE(level.scene);
        GoOn(game);
        TapWhenReady(game, "LevelSelect/Play");
        // Must come before the walk: ReadOn returns at once outside PlayLevelState, so the acts
        // would run in the level select.
        game.WaitForScene(level.scene);
        playOrPass(level);
    }
    game.StepSeconds(4);
    game.Photograph("end");
    TapWhenReady(game, "AfterLevel/ToMenu");
    game.WaitForScene("00_00_MainMenu");
}

void WaitForLevelSelect(Game& game) {
    // Looks for the ad on each check, as it may show at any moment before the state changes.
    const auto closeAd = [&] {
        constexpr const char* Close = "AdPlacard/Page/Close";
        if (IsShown(game, Close) && game.hand.CanReach(Close))
            game.hand.Tap(Close);
        return game.State() == "DioramaState";
    };
    game.WaitFor("the level-select scene", closeAd);
}

}
