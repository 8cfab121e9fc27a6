/*
 * Plays, saves, leaves and reloads levels, then compares the scene, the play record and the files
 * on the game's disk. Many tests start from a device on which the game was closed in a close-up. A
 * level begun afresh is outside the close-up, so being in it afterwards shows that the save was
 * applied. A level has two files, the save and the record, and pausing the app is the usual way
 * here to provoke a write. Tests that need a certain moment during a load hold the file read back
 * or stop at a scene change.
 */
#include "Engine/Tasks/Scheduler.h"
#include "OstrelScript/IAdmobProvider.h"
#include "OstrelScript/IGameStateProxy.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Services/GameStatus.h"
#include "OstrelScript/Services/IProgressManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "OstrelScript/Triggers/TapTrigger.h"
#include "Porvan/GameState/FileLoader.h"
#include "Porvan/LevelSave/ILevelSaveService.h"
#include "support/Game.h"
#include "support/MemoryFileSystem.h"

#include <nlohmann/json.hpp>

namespace {

using namespace OstrelScript;
using namespace ZSystem::GameState;
using Engine::Task;
using nlohmann::json;
using PlayRecorder::RecordType;
using testing::ElementsAre;
using Testing::Game;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string Level = "TwoRooms";
// Both file names are built from the scene's name, so they have to change together with Level.
const std::string SavePath = "/data/player/TwoRooms.levelSave";
const std::string RecordPath = "/data/player/TwoRooms.recordSave";

bool IsInCloseup(Game& game) {
    return game.Resolve<Services::GameStatus>().isInCloseup;
}

// Reduces the record to the kinds of its events, in their order, so a whole record can be compared
// in one line.
std::vector<RecordType> Recorded(Game& game) {
    std::vector<RecordType> kinds;
    for (const auto& event : game.Resolve<PlayRecorder::IPlayRecorder>().PlayRecord())
        kinds.push_back(event->Type());
    return kinds;
}

// The tap also leaves a TapTriggerTap in the record. A failed ASSERT leaves this helper but not
// the calling test, which runs on.
void OpenCabinet(Game& game) {
    game.hand.Tap("Cabinet");
    game.Settle();
    ASSERT_TRUE(IsInCloseup(game));
}

/// A device on which the game was closed in front of the cabinet.
Game::Device LeftAtTheCabinet() {
    Game game;
    game.PlayLevel(Level);
    OpenCabinet(game);
    // By now the save and the record are on the device's disk. A Game built from it acts as the
    // next start.
    return game.Quit();
}

/// Holds every read back until it is let go.
struct SlowFileLoader final : Engine::Object, IFileLoader {
    SlowFileLoader(Engine::FileStore& files, Engine::Scheduler& scheduler) : real(files), scheduler(scheduler) {}

    Task<std::optional<std::string>> LoadFromFileAsync(std::string path) override {
        // The file is read first and its content held afterwards, so the caller later gets what
        // was on disk when it asked. Saves and the synchronous read pass straight through, which
        // lets a wrong write during the wait really reach the disk.
        auto bytes = co_await real.LoadFromFileAsync(path);
        co_await scheduler.Until([this] { return !isStuck; });
        co_return bytes;
    }
    Task<bool> SaveToFileAsync(std::string data, std::string path) override { return real.SaveToFileAsync(data, path); }
    std::optional<std::string> LoadFromFile(const std::string& path) override { return real.LoadFromFile(path); }
    bool SaveToFile(std::string_view data, const std::string& path) override { return real.SaveToFile(data, path); }
    void SetAside(const std::string& path) override { real.SetAside(path); }

    FileLoader real;
    Engine::Scheduler& scheduler;
    // Stuck from the start, because the read of interest happens before a test could get hold of
    // the loader and stop it.
    bool isStuck = true;
};

SlowFileLoader& StartSlowLoad(Game& game) {
    // The replacement goes in while the project loads, ahead of the level's first read. It is
    // bound under its own type as well, so that the test can find it and let it go.
    game.LoadProject([](Engine::Container& project) { project.Bind<SlowFileLoader, SlowFileLoader, IFileLoader>(); });
    game.Machine().ChangeState<LoadLevelState>({Level, true});
    // Long enough for the scene's objects to exist, while the save is still held back.
    game.Step(60);
    return game.Resolve<SlowFileLoader>();
}

TEST(LevelFlow, AClosedGameContinuesWhereItWasWithItsRecord) {
    Game game(LeftAtTheCabinet());
    game.PlayLevel(Level, true);

    EXPECT_TRUE(IsInCloseup(game));
    // The earlier run's tap is kept, and continuing adds a Load event of its own after it.
    EXPECT_THAT(Recorded(game), ElementsAre(RecordType::TapTriggerTap, RecordType::Load));
    EXPECT_FALSE(game.HasLogged("error-loading-level"));
}

TEST(LevelFlow, OnASlowDiskScriptsWaitForTheSaveAndNothingOverwritesIt) {
    Game game(LeftAtTheCabinet());
    const auto save = game.Disk().Peek(SavePath);
    const auto record = game.Disk().Peek(RecordPath);
    SlowFileLoader& disk = StartSlowLoad(game);
    EXPECT_FALSE(game.Get<Triggers::TapTrigger>("Cabinet").IsAwaited());

    // A pause normally saves. Here the level has not received its saved state yet, so writing now
    // would replace good progress with a fresh level.
    game.App().SetPaused(true);
    game.App().SetPaused(false);
    game.Step();
    EXPECT_EQ(game.Disk().Peek(SavePath), save);
    EXPECT_EQ(game.Disk().Peek(RecordPath), record);

    disk.isStuck = false;
    game.WaitForState("PlayLevelState");
    game.Settle();
    EXPECT_TRUE(IsInCloseup(game));
    EXPECT_TRUE(game.Get<Triggers::TapTrigger>("Cabinet").IsAwaited());
}

TEST(LevelFlow, ASaveThatArrivesAfterItsLevelWasLeftIsDropped) {
    Game game(LeftAtTheCabinet());
    SlowFileLoader& disk = StartSlowLoad(game);
    game.Machine().ChangeState<LoadMenuState>();
    game.WaitForState("MenuState");

    // Let go after the menu has been reached, so the content arrives for a level that is gone. It
    // must neither pull the game back nor cost the player the file.
    disk.isStuck = false;
    game.Step(10);
    EXPECT_EQ(game.State(), "MenuState");
    EXPECT_TRUE(game.Disk().Peek(SavePath));
}

TEST(LevelFlow, WithoutAUsableSaveTheLevelStartsAfresh) {
    const Game::Device device = LeftAtTheCabinet();
    const std::string good = device.disk->Peek(SavePath).value();
    // Parses the good save anew for each edit, so one case's change does not leak into the next.
    const auto edited = [&](const std::function<void(json&)>& edit) {
        json save = json::parse(good);
        edit(save);
        return save.dump();
    };
    // A case without a file means there is no save at all, and one without an error text leaves
    // the errors unexamined. The last field tells whether the file must be moved aside: that holds
    // for content that cannot be read or applied, but not for a null or an outdated save.
    const struct {
        const char* name;
        std::optional<std::string> file;
        const char* error;
        bool isSetAside = false;
    } cases[] = {
        {"missing", std::nullopt, "not exists"},
        {"null", "null", "IS NULL"},
        {"old", edited([](json& save) { save["formatVersion"] = 3; }), "NOT COMPATIBLE saveVer:4 fileVer:3"},
        {"no services", edited([](json& save) { save["TypeObjects"].clear(); }), nullptr},
        {"empty", "", "level save", true},
        {"cut short", good.substr(0, good.size() / 2), "level save", true},
        // The scripts load after the view, which is in the close-up by then.
        {"rejected", edited([](json& save) {
             // Iterating gives the values, so the entry keeps its key and receives another
             // object's content. The file stays valid JSON of the right version and is refused
             // only while being applied.
             for (json& entry : save["GuidObjects"]) {
                 if (entry["$type"] == "VMData")
                     entry = save["TypeObjects"]["LevelTimer"];
             }
         }),
         "the saved entry is not a VMData", true},
    };
    for (const auto& [name, file, error, isSetAside] : cases) {
        SCOPED_TRACE(name);
        Game game;
        // The record is present in every case, so finding it empty later shows that it was dropped
        // together with the unusable save.
        game.Disk().Put(RecordPath, device.disk->Peek(RecordPath).value());
        if (file)
            game.Disk().Put(SavePath, *file);
        game.PlayLevel(Level, true);

        if (error)
            EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_TRUE(game.HasLogged("error-loading-level"));
        // The copy must hold the very bytes that were refused. In the other cases no such copy may
        // appear.
        EXPECT_EQ(game.Disk().Peek(SavePath + ".damaged"), isSetAside ? file : std::nullopt);
        EXPECT_FALSE(IsInCloseup(game));
        EXPECT_THAT(Recorded(game), IsEmpty());
        // Falling back is not enough: the fresh level must also react to the player.
        OpenCabinet(game);
    }
}

TEST(LevelFlow, ALaterVersionsSaveLoads) {
    Game game(LeftAtTheCabinet());
    json save = json::parse(game.Disk().Peek(SavePath).value());
    // The game's own format is 4, as the message for the outdated file shows. Version 3 is
    // refused, while 5 is accepted and the unknown entry beside it does no harm.
    save["formatVersion"] = 5;
    save["weather"] = "rain";
    game.Disk().Put(SavePath, save.dump());

    game.PlayLevel(Level, true);
    EXPECT_TRUE(IsInCloseup(game));
}

TEST(LevelFlow, ADamagedRecordCountsAsAbsent) {
    // Broken syntax, a bare null and a well-formed list with a null event fail at different depths
    // of reading. The save is intact each time, so the close-up returns although the record is
    // lost. A bad save, by contrast, takes the record with it.
    for (const char* damaged : {"{", "null", R"({"playRecord": [null]})"}) {
        Game game(LeftAtTheCabinet());
        game.Disk().Put(RecordPath, damaged);
        game.LoadProject();
        game.Resolve<PlayRecorder::IPlayRecorder>().RecordBack();
        game.PlayLevel(Level, true);
        game.TakeErrors();

        EXPECT_TRUE(IsInCloseup(game)) << damaged;
        EXPECT_THAT(Recorded(game), IsEmpty()) << damaged;
    }
}

TEST(LevelFlow, OneLevelsStateNeverLandsInAnothersFile) {
    Game game;
    game.AddContent("scenes/Pantry.json", R"({ "objects": [
        { "$template": "level/level", "$overrides": { "installer": {
            "startRoom": { "$ref": "study" }, "rooms": [ { "$ref": "study" } ] } } },
        { "$id": "study", "$template": "twoRooms/pantry" } ] })");
    // Pauses and resumes to provoke a save, then returns the second level's file, or nothing if
    // none was written.
    const auto savedOnPause = [&] {
        game.App().SetPaused(true);
        game.App().SetPaused(false);
        game.Step();
        return game.Disk().Peek("/data/player/Pantry.levelSave");
    };
    game.PlayLevel("Pantry");
    // The number of entries serves as the level's fingerprint. The file is removed afterwards, so
    // that anything found later must be a new write.
    const std::size_t ownEntries = json::parse(savedOnPause().value())["GuidObjects"].size();
    game.Disk().Remove("/data/player/Pantry.levelSave");

    game.PlayLevel(Level);
    OpenCabinet(game);
    game.Machine().ChangeState<LoadLevelState>({"Pantry", false});
    // Stops as soon as the scene has changed, while the load is still unfinished. A pause at this
    // point must write nothing, since the state at hand could belong to the level just left.
    game.WaitFor("the other level", [&] { return game.GetScene().Name() == "Pantry"; });
    EXPECT_EQ(savedOnPause(), std::nullopt);

    game.Settle();
    EXPECT_EQ(json::parse(savedOnPause().value())["GuidObjects"].size(), ownEntries);
}

TEST(LevelFlow, LeavingForTheMenuSavesAndRestartingDoesNot) {
    Game game;
    game.PlayLevel(Level);
    OpenCabinet(game);
    game.Resolve<IGameStateProxy>().ReloadLevel();
    // The level is in PlayLevelState when the reload is requested, so waiting for that state alone
    // could end before the reload begins.
    game.WaitForState("LoadLevelState");
    game.WaitForState("PlayLevelState");
    game.Settle();
    EXPECT_FALSE(IsInCloseup(game));
    EXPECT_THAT(Recorded(game), IsEmpty());
    EXPECT_FALSE(game.Disk().Peek(SavePath));

    OpenCabinet(game);
    // Leaving through the menu does save, unlike the restart above, so continuing afterwards
    // returns to the close-up.
    game.Resolve<IGameStateProxy>().ExitLevel();
    game.WaitForScene("00_00_MainMenu");
    EXPECT_FALSE(game.Object("LoadingScreen").IsActiveSelf());
    game.PlayLevel(Level, true);
    EXPECT_TRUE(IsInCloseup(game));
}

TEST(LevelFlow, AFullDiskKeepsTheOldSaveAndTheFlowGoesOn) {
    Game game(LeftAtTheCabinet());
    game.PlayLevel(Level, true);
    // Leaves the close-up, so that the state in memory differs from the save on disk. The final
    // check can then tell which of the two was loaded.
    game.hand.Back();
    game.Settle();
    ASSERT_FALSE(IsInCloseup(game));

    // The disk is full for the whole save and reload. The failed write must neither stop the
    // reload nor damage the older save that it reads.
    game.Disk().SetCondition(Testing::MemoryFileSystem::Condition::Full);
    game.Machine().ChangeState<SaveThenReLoad>();
    game.WaitForState("LoadLevelState");
    game.WaitForState("PlayLevelState");
    game.Disk().SetCondition(Testing::MemoryFileSystem::Condition::Sound);
    // The record is written first, and the save only after it.
    EXPECT_THAT(game.TakeErrors(), testing::Contains(HasSubstr(".recordSave")));
    game.Settle();
    EXPECT_TRUE(IsInCloseup(game));
}

TEST(LevelFlow, ALevelSelectSceneWithoutItsSelectorIsReported) {
    Game game;
    game.AddContent("scenes/00_00_Diorama.json", R"({ "objects": [] })");
    game.LoadProject();
    game.Machine().ChangeState<LoadDioramaState>();
    game.Step(10);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("00_00_Diorama has no LevelSelector")));
}

TEST(LevelFlow, OnlyOrdinaryLevelsEndWithAnAdAndTheNextSceneWaitsForIt) {
    struct Selector final : Engine::Object, Porvan::LevelSave::ILevelSelector {
        void OpenLastLevel() override {}
        void FinishLevelAnimation(const Services::LevelAsset& level) override { finished = &level; }
        const Services::LevelAsset* finished = nullptr;
    };
    // Level 0 ends without an ad, and so does level 1 as a video. Level 1 as an ordinary level is
    // the one case that shows it.
    for (const auto& [index, isVideo, showsAd] : {std::tuple{0, false, false}, {1, true, false}, {1, false, true}}) {
        SCOPED_TRACE(fmt::format("level {}, video {}", index, isVideo));
        // The level and the selector are declared before the game and so outlive it. The game is
        // handed references to both, and the test compares the level by its address.
        Services::LevelAsset level;
        level.sceneName = Level;
        level.levelIndex = index;
        level.isVideo = isVideo;
        Selector selector;
        Game game;
        game.AddContent("scenes/00_00_Diorama.json", R"({ "objects": [] })");
        game.LoadProject();
        game.Resolve<Porvan::Ads::IAdmobProvider>().Initialize({});
        game.Resolve<Porvan::LevelSave::ILevelSaveService>().RegisterLevelSelector(selector);
        game.PlayLevel(Level);

        game.Resolve<IGameStateProxy>().CompleteLevel(level);
        game.StepSeconds(1);
        // Recorded before the ad, during which the player may well close the game.
        EXPECT_EQ(game.Resolve<Services::IProgressManager>().TopFinishedLevelIndex(), index);
        // One second on, the finished level's scene is still there if an ad is open, and has been
        // left otherwise.
        EXPECT_EQ(game.GetScene().Name() == Level, showsAd);
        // Pausing now must not save the finished level, or the player could continue a level
        // already completed. The missing file at the end confirms it.
        game.App().SetPaused(true);
        game.App().SetPaused(false);
        if (showsAd)
            game.hand.Tap("AdPlacard/Page/Close");
        game.WaitForState("DioramaState");
        EXPECT_EQ(selector.finished, &level);
        EXPECT_FALSE(game.Disk().Peek(SavePath));
    }
}

}
