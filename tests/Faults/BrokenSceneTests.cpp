/*
 * Breaks scene files in several ways, leads the game into loading them and checks that it falls
 * back to the menu with a notice or ends its run, leaving the player's files alone. Two tables are
 * crossed: Damages holds what is added to a scene and what the log must say, and Flows holds the
 * way to that scene and the expected end. BrokenScene runs once per flow and goes through the
 * damages inside, each in a fresh game. The last test breaks a room file instead of a scene.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Installer.h"
#include "Engine/Tasks/Scheduler.h"
#include "OstrelScript/IGameStateProxy.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Porvan/Services/LevelAccess.h"
#include "support/MemoryFileSystem.h"
#include "support/Walk.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using namespace ZSystem::GameState;
using OstrelScript::Services::LevelAsset;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string Boot = "00_00_Boot";
const std::string Menu = "00_00_MainMenu";
const std::string LevelSelect = "00_00_Diorama";
const std::string Tutorial = Walks::Gatehouse().scene;
const std::string Workshop = Walks::Workshop().scene;
const std::string MapRoom = Walks::MapRoom().scene;

// Fails in code and not in the scene's text, as ThrowingComponent does; both are found through the
// names that DamagedGame registers.
struct ThrowingInstaller : Engine::Installer {
    void InstallBindings(Engine::Container&) override { throw Engine::Error("the installer gave up"); }
};

struct ThrowingComponent : Engine::Component {
    void Construct() { throw Engine::Error("the injection gave up"); }
};

/// An object added to a scene, which cannot be made.
struct Damage {
    const char* name;
    const char* object;
    /// What the logged error says.
    const char* says;
};

// The misspelt "positon" is the damage itself and must stay so. The sprite under "nowhere" has no
// file, while the one under "broken" has a file that is no picture.
const Damage Damages[] = {
    {"UnknownField", R"({ "name": "Broken", "positon": [0, 1, 0] })", R"(no field "positon")"},
    {"MissingTemplate", R"({ "$template": "nowhere/room" })", "nowhere/room"},
    {"MissingAsset",
     R"({ "name": "Broken", "components": [ { "$type": "Image", "sprite": { "$asset": "nowhere/wall.png" } } ] })",
     "nowhere/wall.png"},
    {"BrokenAsset",
     R"({ "name": "Broken", "components": [ { "$type": "Image", "sprite": { "$asset": "broken/wall.png" } } ] })",
     "broken/wall.png"},
    {"DanglingLink",
     R"({ "name": "Broken", "components": [ { "$type": "ErrorMessagePopup", "roomNotOpened": { "$ref": "nowhere" } } ] })",
     R"($id "nowhere")"},
    {"ThrowingInstaller", R"({ "name": "Broken", "components": [ { "$type": "ThrowingInstaller" } ] })",
     "the installer gave up"},
    {"ThrowingInjection", R"({ "name": "Broken", "components": [ { "$type": "ThrowingComponent" } ] })",
     "the injection gave up"},
};

const LevelAsset& TutorialAsset(Game& game) {
    return game.Resolve<Engine::Assets>().Load<LevelAsset>("levels/gatehouse/level");
}

/// A player who has finished the tutorial, and left the workshop half done with its save and record.
Game::Device ReturningPlayer() {
    Game game;
    game.PlayLevel(Tutorial);
    game.Resolve<IGameStateProxy>().CompleteLevel(TutorialAsset(game));
    game.WaitForScene(LevelSelect);
    game.PlayLevel(Workshop);
    ReadOn(game);
    // The walk must have at least three acts, as the loop below does not check. Stopping there
    // leaves the level unfinished, with something to continue.
    const std::vector<Act> acts = Walks::Workshop().Acts();
    for (std::size_t i = 0; i < 3; ++i)
        Perform(game, acts[i]);
    game.Settle();
    return game.Quit();
}

/// A game on a copy of the device, which can make the objects of the damage.
class DamagedGame : public Game {
public:
    // The disk is copied so that what one run writes does not show in the next, which starts from
    // the same device. A device without a disk, as on a first launch, is passed on without one.
    explicit DamagedGame(const Game::Device& device)
        : Game({device.disk ? device.disk->Copy() : nullptr, device.services},
               {.registerTypes = [](Engine::TypeRegistry& types) {
                   // These names must match the $type values in Damages, or the load would fail
                   // over an unknown type and not with the expected message.
                   types.Add<ThrowingInstaller>("ThrowingInstaller");
                   types.Add<ThrowingComponent>("ThrowingComponent");
               }}) {
        AddContent("broken/wall.png", "not a picture");
    }

    // Adds the damaged object to the end of the scene's list and puts the result back under the
    // same path. A scene already on screen does not change, so this has to come before the load
    // that should fail.
    void Break(const std::string& scene, const Damage& damage) {
        const std::string file = "scenes/" + scene + ".json";
        nlohmann::json text = nlohmann::json::parse(Resolve<Engine::Assets>().ReadFile(file));
        text["objects"].push_back(nlohmann::json::parse(damage.object));
        AddContent(file, text.dump());
    }
};

using Files = std::map<std::string, std::string>;

/// The player save, its key, and the levels' saves and records; with `all`, the preferences and everything else too.
Files PlayersFiles(Game& game, bool all = false) {
    Files files = game.Disk().Contents();
    if (!all)
        std::erase_if(files, [](const auto& file) { return !file.first.starts_with("/data/"); });
    return files;
}

/// The files that were written, made or removed since.
std::vector<std::string> Changed(const Files& since, const Files& now) {
    // Each side is looked up in the other, so a file that is missing on either side counts as well
    // as one with other bytes. From {a: 1, b: 1} to {b: 2, c: 1} the result is a, b, c; b is met
    // twice, and the set keeps it once.
    std::set<std::string> paths;
    for (const Files* files : {&since, &now}) {
        for (const auto& [path, bytes] : *files) {
            const auto other = (files == &since ? now : since).find(path);
            if (other == (files == &since ? now : since).end() || other->second != bytes)
                paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

// Menu means that the game returns to the menu and shows a notice. Exit means that the run fails,
// which is expected where the first scene or the menu itself is broken and there is nothing to
// fall back to.
enum class Outcome { Menu, Exit };

/// A way to a scene that fails: `before` plays up to the point where the scenes are broken, and `request` leads to the
/// failing load.
struct Flow {
    const char* name;
    bool isFirstLaunch;
    // These are broken together: with both a level and the menu listed, the fallback fails too.
    std::vector<std::string> broken;
    /// The state whose load fails; null for the first scene, which has none.
    const char* failing;
    Outcome outcome;
    std::function<void(Game&)> before;
    std::function<void(Game&)> request;

    // GoogleTest prints a parameter through this function; without it a failed test would show the
    // raw bytes of the struct.
    friend void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.name; }
};

void Nothing(Game&) {}

/// Takes the day's reward, if it is offered, which covers the menu.
void TakeDailyReward(Game& game) {
    // The waits let the popup appear and then go away, so that the next tap lands on the menu.
    game.StepSeconds(0.5f);
    if (game.Object("DailyReward").IsActiveInHierarchy()) {
        game.hand.Tap("DailyReward/Panel/Take");
        game.StepSeconds(1.5f);
    }
}

void ToMenu(Game& game) {
    game.Boot();
    TakeDailyReward(game);
}

void Launch(Game& game) {
    game.Launch();
    game.AnswerConsent(true);
}

void LaunchAsTheHostDoes(Game& game) {
    // The first scene fails inside Launch itself, so the error comes out of the call; Guarded
    // catches it and returns false.
    EXPECT_FALSE(Engine::Guarded(nullptr, [&] { game.Launch(); }));
}

void TapPlay(Game& game) {
    game.hand.Tap("MainMenu/Buttons/Play");
}

void FinishTutorial(Game& game) {
    // The returning player has finished the tutorial once already, and the flow that uses this has
    // the workshop on screen.
    game.Resolve<IGameStateProxy>().CompleteLevel(TutorialAsset(game));
}

void ContinueWorkshop(Game& game) {
    game.PlayLevel(Workshop, true);
}

void RequestWorkshop(Game& game) {
    // The flag asks to go on from the save: true here, false for the map room, which starts
    // afresh.
    game.Machine().ChangeState<LoadLevelState>({Workshop, true});
}

void RequestMapRoom(Game& game) {
    game.Machine().ChangeState<LoadLevelState>({MapRoom, false});
}

void Restart(Game& game) {
    game.Resolve<IGameStateProxy>().ReloadLevel();
}

// The scenes are broken between the last two functions of a row. ContinueWorkshop can therefore
// still open an intact workshop, and Restart then meets the broken one.
const Flow Flows[] = {
    {"BootAtLaunch", false, {Boot}, nullptr, Outcome::Exit, Nothing, LaunchAsTheHostDoes},
    {"TutorialAtFirstLaunch", true, {Tutorial}, "LoadLevelState", Outcome::Menu, Nothing, Launch},
    {"MenuAtLaunch", false, {Menu}, "LoadMenuState", Outcome::Exit, Nothing, Launch},
    {"LevelSelectFromTheMenu", false, {LevelSelect}, "LoadDioramaState", Outcome::Menu, ToMenu, TapPlay},
    {"LevelSelectAfterALevel",
     false,
     {LevelSelect},
     "CompleteThenLoadDioramaState",
     Outcome::Menu,
     ContinueWorkshop,
     FinishTutorial},
    {"LevelContinued", false, {Workshop}, "LoadLevelState", Outcome::Menu, ToMenu, RequestWorkshop},
    {"LevelStartedAfresh", false, {MapRoom}, "LoadLevelState", Outcome::Menu, ToMenu, RequestMapRoom},
    {"LevelRestarted", false, {Workshop}, "LoadLevelState", Outcome::Menu, ContinueWorkshop, Restart},
    {"MenuAfterALevel", false, {Workshop, Menu}, "LoadLevelState", Outcome::Exit, ToMenu, RequestWorkshop},
};

class BrokenScene : public testing::TestWithParam<Flow> {
protected:
    // Making this player takes two levels of play, so it is done once for the suite, and the games
    // work on copies of its disk.
    static void SetUpTestSuite() { returning = std::make_unique<Game::Device>(ReturningPlayer()); }
    static void TearDownTestSuite() { returning.reset(); }

    static std::unique_ptr<Game::Device> returning;
};

std::unique_ptr<Game::Device> BrokenScene::returning;

TEST_P(BrokenScene, GoesBackToTheMenuOrEndsTheRunAndLeavesThePlayersFilesAsTheyWere) {
    const Flow& flow = GetParam();
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.name);
        DamagedGame game(flow.isFirstLaunch ? Game::Device() : *returning);
        flow.before(game);
        for (const std::string& scene : flow.broken)
            game.Break(scene, damage);

        // From the request, so as to see what the failing state writes itself, until the fallback, after which the
        // menu may write what it would on any visit.
        // A run that ends writes nothing at all; one that goes on may write the menu's preferences.
        const bool all = flow.outcome == Outcome::Exit;
        std::optional<Files> before, after;
        // With no state to wait for in the log, the snapshot has to be taken before the request.
        if (!flow.failing)
            before = PlayersFiles(game, all);
        bool savedToCloud = false;
        // Brackets the time in which nothing may be written: it opens when the failing state is
        // asked for and closes when LoadMenuState is entered. Each snapshot is taken at the first
        // matching message and not replaced by later ones, and a cloud save counts just between
        // the two.
        const Engine::LogListener listener([&](const Engine::LogMessage& message) {
            if (!before && message.text.starts_with(fmt::format("ChangeState to ZSystem.GameState.{}", flow.failing)))
                before = PlayersFiles(game, all);
            if (before && !after && message.text == "EnterState ZSystem.GameState.LoadMenuState")
                after = PlayersFiles(game, all);
            if (before && !after && message.text == "GoogleCloud:: Saved game")
                savedToCloud = true;
        });
        // States entered earlier must not count, since some flows have already been through the
        // menu before the request.
        const std::size_t entered = game.StatesEntered().size();
        flow.request(game);
        const auto hasEntered = [&](std::string_view state) {
            return std::ranges::find(game.StatesEntered().begin() + static_cast<std::ptrdiff_t>(entered),
                                     game.StatesEntered().end(), state) != game.StatesEntered().end();
        };

        if (flow.outcome == Outcome::Exit) {
            game.WaitFor("the run to fail", [&] { return game.App().HasFailed(); });
            EXPECT_FALSE(hasEntered("MenuState"));
            // As the host does, without pausing.
            game.Shutdown();
            // Where the menu fails to load, entering LoadMenuState has already taken this
            // snapshot. Dropping it makes the check below use the files as they are after the
            // shutdown.
            after.reset();
        } else {
            game.WaitFor("the menu", [&] {
                // A flow that starts in the menu would meet the last two conditions at once, so
                // LoadMenuState must have been entered since the request.
                return hasEntered("LoadMenuState") && game.State() == "MenuState" && game.GetScene().Name() == Menu;
            });
            EXPECT_TRUE(game.Object("ErrorPopup/RoomNotOpened").IsActiveInHierarchy());
        }
        // Stops here if the failing state was never requested, as the next check reads the
        // snapshot.
        ASSERT_TRUE(before) << "never asked for " << flow.failing;
        EXPECT_THAT(Changed(*before, after ? *after : PlayersFiles(game, all)), testing::IsEmpty());
        EXPECT_FALSE(savedToCloud);
        EXPECT_THAT(game.TakeErrors(), testing::Contains(HasSubstr(damage.says)));
        if (flow.outcome == Outcome::Exit)
            continue;

        // The menu takes taps, under the notice.
        TakeDailyReward(game);
        game.hand.Tap("MainMenu/Buttons/Play");
        game.WaitForState("LoadDioramaState");
        // A first launch has no half-finished workshop to continue.
        if (flow.isFirstLaunch)
            continue;
        // Once the scene is mended, the level goes on where it was left.
        const std::shared_ptr<MemoryFileSystem> disk = game.ShareDisk();
        // The first game ends before another one uses its disk. The damage was added to this
        // game's content and not to the disk, so the later game reads an intact workshop.
        game.Shutdown();
        Game later({disk, returning->services});
        later.PlayLevel(Workshop, true);
        EXPECT_FALSE(later.HasLogged("error-loading-level"));
    }
}

TEST(BrokenTemplate, AMisspeltFieldInTheTutorialsRoomSendsAFirstLaunchToTheMenu) {
    Game game;
    const std::string file = "levels/gatehouse/room.json";
    std::string room = game.Resolve<Engine::Assets>().ReadFile(file);
    // The 10 characters are the word with its two quotes, and the first place found is changed. If
    // the file had no such field, replace would throw, so the test could not pass on an undamaged
    // room.
    room.replace(room.find(R"("position")"), 10, R"("positon")");
    game.AddContent(file, room);

    game.Boot();
    EXPECT_EQ(game.GetScene().Name(), Menu);
    EXPECT_TRUE(game.Object("ErrorPopup/RoomNotOpened").IsActiveInHierarchy());
    // Exactly one error is expected, and it must name both the file and the field.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(R"("positon")"))));
    EXPECT_FALSE(game.Resolve<Porvan::Services::LevelAccess>().IsLevelUnlocked(Tutorial));
}

// The flow's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, BrokenScene, testing::ValuesIn(Flows), [](const auto& info) { return info.param.name; });

}
}
