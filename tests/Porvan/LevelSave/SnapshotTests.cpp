/*
 * Checks how transitions of savable objects become level snapshots and how these reach the disk.
 * Savers raise their events, the monitor merges them into one busy status, the updater lets late
 * ticks pass once that has settled, and the holder then asks the savers for their data. The
 * fixture wires these parts by hand, so its late ticks come from LateTicks. The last test plays a
 * whole level and watches the same chain through the indicators on screen.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/SceneGuid/GuidRepository.h"
#include "Porvan/GameState/FileLoader.h"
#include "Porvan/GameState/GuidResolver.h"
#include "Porvan/GameState/LevelDataHolder.h"
#include "Porvan/LevelSave/LevelDataUpdater.h"
#include "Porvan/LevelSave/TransitionMonitor.h"
#include "support/Game.h"
#include "support/MemoryFileSystem.h"

namespace {

using namespace Porvan::LevelSave;
using namespace ZSystem::GameState;
using OstrelScript::LevelSave::LevelData;
using OstrelScript::SceneGuid::IGuidRepository;
using testing::ElementsAre;

struct Saver final : Engine::Object, OstrelScript::LevelSave::ILevelSaveAmbush {
    explicit Saver(IGuidRepository& guids) { guids.Register({*this, Engine::Guid::New()}); }

    void UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) override {
        // Throws before the count goes up, so a failed attempt is not counted as a snapshot.
        if (fails)
            throw Engine::Error("cannot save");
        levelData.SetByGuid(guids, *this, ++snapshots);
    }
    void LoadFromLevelData(const LevelData&, const IGuidRepository&) override {}
    void Start() { OnStartTransition.Raise(*this); }
    void End() { OnEndTransition.Raise(*this); }

    int snapshots = 0;
    bool fails = false;
};

struct SnapshotTest : testing::Test {
    SnapshotTest() { monitor.Initialize(); }

    void LateTicks(int count) {
        while (count-- > 0)
            updater.LateTick();
    }
    std::string Saved() {
        holder.Save("/data/save", 0);
        world.Step();
        return world.Disk().Peek("/data/save").value();
    }

    // Members are built in this order and later ones take references to earlier ones, so the order
    // must stay. Both savers are also registered before the constructor body initializes the
    // monitor.
    Testing::TestWorld world;
    GuidResolver resolver;
    OstrelScript::SceneGuid::GuidRepository guids{&resolver};
    Saver door{guids};
    // Optional so that a test can destroy this saver while the monitor lives on.
    std::optional<Saver> drawer{guids};
    FileLoader files{world.Resolve<Engine::FileStore>()};
    LevelDataHolder holder{resolver, files, world.Resolve<Engine::GraphSerializer>()};
    TransitionMonitor monitor{guids};
    LevelDataUpdater updater{monitor, holder};
};

TEST_F(SnapshotTest, TheLevelIsBusyFromTheFirstStartToTheLastEnd) {
    std::vector<bool> reports;
    const auto listening = monitor.TransitionStatusChanged.Subscribe([&](bool isBusy) { reports.push_back(isBusy); });
    door.Start();
    door.Start();
    drawer->Start();
    // The door has started twice and ends once, yet the drawer's end below frees the level: a
    // repeated start of one object counts once.
    door.End();
    door.OnInstantTransition.Raise();
    LateTicks(10);
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_EQ(door.snapshots, 0);

    drawer->End();
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(SnapshotTest, OneSnapshotFollowsThreeLateTicksAfterTheLastReport) {
    LateTicks(10);
    door.OnInstantTransition.Raise();
    LateTicks(2);
    // Restarts the wait: two ticks have passed since the instant transition, and two more after
    // this end still bring no snapshot. The third does.
    door.Start();
    door.End();
    LateTicks(2);
    EXPECT_EQ(door.snapshots, 0);
    LateTicks(1);
    EXPECT_EQ(door.snapshots, 1);
    LateTicks(10);
    EXPECT_EQ(door.snapshots, 1);
}

TEST_F(SnapshotTest, ASaverThatIsDestroyedOnTheMoveDoesNotStopTheSaving) {
    drawer->Start();
    // The drawer has started and never raises its end. If it still counted as busy, the door's
    // snapshot would not come.
    drawer.reset();
    door.OnInstantTransition.Raise();
    LateTicks(3);
    EXPECT_EQ(door.snapshots, 1);
}

TEST_F(SnapshotTest, AFailedSnapshotLeavesTheLastWholeOne) {
    holder.UpdateLevelData();
    const std::string whole = Saved();
    drawer->fails = true;
    // The door may already have handed over its 2 when the drawer throws; the file must still hold
    // the 1 from the whole snapshot.
    EXPECT_THROW(holder.UpdateLevelData(), Engine::Error);
    EXPECT_EQ(Saved(), whole);
}

TEST(SaveTools, ShowSnapshotsAndReloadTheLevelFromTheKeyboard) {
    Testing::Game game;
    game.AddContent("tools.json", R"({ "name": "Tools", "components": [
        { "$type": "Canvas" }, { "$type": "LevelSaveTest" },
        { "$type": "LevelSaveIndicatorBehaviour", "saveIndicator": { "$ref": "saved" },
          "transitionIndicator": { "$ref": "busy" } } ],
      "children": [
        { "name": "Saved", "components": [ { "$type": "Image", "$id": "saved", "raycastTarget": false } ] },
        { "name": "Busy", "components": [ { "$type": "Image", "$id": "busy", "raycastTarget": false } ] } ] })");
    game.PlayLevel("TwoRooms");
    game.GetScene().Instantiate(game.Resolve<Engine::Assets>().Load<Engine::Template>("tools"));
    const auto& saved = game.Get<Engine::UIImage>("Tools/Saved");
    const auto& busy = game.Get<Engine::UIImage>("Tools/Busy");

    game.hand.Tap("Cabinet");
    game.Step(8);
    EXPECT_TRUE(busy.IsEnabled());
    EXPECT_EQ(saved.GetColor().a, 0);
    game.WaitFor("the flash", [&] { return saved.GetColor().a == 1; });
    EXPECT_FALSE(busy.IsEnabled());
    // The flash starts at full alpha and is half gone after 0.6 seconds.
    game.StepSeconds(0.6f);
    EXPECT_NEAR(saved.GetColor().a, 0.5f, 0.02f);

    game.hand.PressKey(Engine::Key::R);
    game.Step(20);
    EXPECT_TRUE(game.HasLogged("EnterState ZSystem.GameState.LoadLevelState, payload: (TwoRooms, True)"));
    EXPECT_EQ(game.State(), "PlayLevelState");
}

}
