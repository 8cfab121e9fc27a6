/*
 * Checks that the view survives saving and loading. Most tests bring the level into some state,
 * take a Snapshot, call Open for a fresh level and Restore the text into it, so whatever differs
 * from a fresh start must have come from the save. The last one edits LevelData directly, to see
 * that a damaged save is refused as a whole.
 */
#include "Engine/Graphics/RenderSettings.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Services/AmbientSettingsService.h"
#include "ViewWorld.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/Save/ViewSaveData.h"

using namespace Testing;
using namespace testing;
using namespace ZView;

namespace {

TEST(ViewSave, ContinuesTwoCloseupsDeepWhetherOrNotTheLevelHasRunYet) {
    // With 0 the save is loaded before the reopened level has run a frame, with 2 after it has
    // started up.
    for (const int framesBeforeLoading : {0, 2}) {
        SCOPED_TRACE(framesBeforeLoading);
        ViewWorld world;
        // This view lies beneath both close-ups and shows only after backing out of them, so it
        // proves that the whole chain was saved and not just its top.
        world.View().SetView(-1);
        world.Enter({"Cabinet", "Casket"});
        const std::string save = world.Snapshot();

        world.Open();
        world.Step(framesBeforeLoading);
        world.Restore(save);
        world.StepSeconds(0.5f);
        EXPECT_TRUE(world.IsCameraAt("CasketSpot"));
        EXPECT_EQ(world.Status().currentLevel, CloseupLevel::CloseupLevel2);
        // Looked up after the level was reopened, because the id must be that of the close-up now
        // in the scene.
        EXPECT_EQ(world.Status().viewId, world.Closeup("Casket").InstanceID());
        EXPECT_FALSE(world.Trigger("Cabinet").GetEnable());
        EXPECT_TRUE(world.Trigger("Picture").GetEnable());

        world.hand.Tap("Arrow");
        world.Settle();
        EXPECT_TRUE(world.IsCameraAt("CabinetRight"));
        world.hand.Tap("Arrow");
        world.Settle();
        world.ExpectRoomView("Study", -1);
        EXPECT_THAT(world.finishedRotations, IsEmpty());
    }
}

TEST(ViewSave, ContinuesInAnotherRoomWithItsLensAndFogButTheSavedAmbientLight) {
    using OstrelScript::Services::AmbientSettingsService;
    const Engine::Color dim{0.25f, 0.25f, 0.5f, 1};
    ViewWorld world;
    world.RequestMove("Pantry");
    world.Settle();
    world.Enter({"Barrel"});
    // Differs from the pantry's own colour, so that the saved light can be told from the one the
    // room would bring.
    world.Resolve<AmbientSettingsService>().SetAmbientColor(dim);
    const std::string save = world.Snapshot();

    world.Open();
    world.Step();
    world.Restore(save);
    world.Step();
    // A fresh level starts in the study, so the pantry can only come from the save.
    EXPECT_EQ(world.Shown(), "Pantry NE");
    EXPECT_EQ(world.Camera().fieldOfView, 36);
    EXPECT_TRUE(world.Resolve<Engine::RenderSettings>().fog);
    auto& ambient = world.Resolve<AmbientSettingsService>();
    EXPECT_EQ(ambient.GetAmbientColor(), dim);
    ambient.ResetAmbient();
    // The reset leads to the colour of the restored room: the saved light lies over it and has not
    // replaced it.
    EXPECT_EQ(ambient.GetAmbientColor(), world.Get<Room>("Pantry").GetAmbientColor());
}

TEST(ViewSave, IsSoundWhenTakenOrLoadedInMidMove) {
    ViewWorld world;
    world.View().RotateLeft();
    world.StepSeconds(0.3f);
    // Taken in mid-turn, the save must hold the view the turn is heading for, as the level
    // continues at rest in view 1.
    const std::string save = world.Snapshot();

    world.Open();
    world.Step();
    world.hand.Press({300, 400});
    world.hand.MoveTo({400, 400}, 1);
    // The finger is still down from a drag in the old state. Its release after loading must
    // neither snap nor turn the restored view.
    world.Restore(save);
    world.hand.Release();
    world.ExpectRoomView("Study", 1);
}

TEST(ViewSave, RefusesASaveThatDoesNotFitBeforeAnythingIsApplied) {
    // References into one save, so that a damage changes the very data that is loaded next.
    struct Entries {
        ViewSaveData& view;
        RoomManagerData& room;
        TriggersSaveData& triggers;
    };
    // Each entry breaks one rule. For example, "no close-up" uses a guid that exists but belongs
    // to a trigger, "cycle" makes the outer view a child of the inner one, and with two rooms an
    // index of 2 is just past the end.
    const std::map<std::string, void (*)(Entries)> damages{
        {"unknown close-up", [](Entries save) { save.view.closeupsViews[1].levelSaveData.guid = Engine::Guid::New(); }},
        {"no close-up",
         [](Entries save) { save.view.closeupsViews[1].levelSaveData.guid = save.triggers.triggers[0].guid; }},
        {"bad easing", [](Entries save) { save.view.closeupsViews[0].closeupsView.exitMoveEasing = EasingType{99}; }},
        {"cycle", [](Entries save) { save.view.closeupsViews[0].parentId = save.view.closeupsViews[1].id; }},
        {"no current view", [](Entries save) { save.view.closeupsViews[1].hasCurrent = false; }},
        {"two current views", [](Entries save) { save.view.baseView.hasCurrent = true; }},
        {"bad room", [](Entries save) { save.room.roomIndex = 2; }},
        {"trigger twice", [](Entries save) { save.triggers.triggers.push_back(save.triggers.triggers[0]); }},
    };
    ViewWorld world;
    // View 3 and two close-ups are far from a fresh level, so a part that was applied before the
    // error would show.
    world.View().SetView(3);
    world.Enter({"Cabinet", "Casket"});
    LevelData good;
    good.UpdateData(world.Resolve<IGuidRepository>());

    world.Open();
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Starts from the intact data again, so the damages do not add up.
        LevelData save = good;
        // Casting to a reference reaches the value inside the any; a cast to the plain type would
        // damage a copy.
        damage({std::any_cast<ViewSaveData&>(save.TypeObjects.at("ViewLevelSave").value),
                std::any_cast<RoomManagerData&>(save.TypeObjects.at("RoomManagerData").value),
                std::any_cast<TriggersSaveData&>(save.TypeObjects.at("TriggersSaveData").value)});
        EXPECT_THROW(save.LoadData(world.Resolve<IGuidRepository>()), Engine::Error);
        world.Step();
        // The same world serves for all damages, so a refused load must leave it as it was for the
        // next one too.
        world.ExpectRoomView("Study", 0);
    }
}

}
