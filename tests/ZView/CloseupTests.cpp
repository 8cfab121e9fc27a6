/*
 * Plays close-ups in a ViewWorld, which is a room with a cabinet, a casket inside it and a second
 * room. Close-ups are entered by taps or by calls and left by the arrow, the back key or the exit
 * calls. Most tests start a flight, step a few frames to look at it under way, then call Settle
 * before they check where the camera rests. ReachOf serves the two tests about hints, and the
 * ViewTriggers tests watch which triggers are on and which go off during the same flights. No
 * world is shared between tests or loop rounds, so nothing carries over.
 */
#include "Engine/Graphics/Screen.h"
#include "OstrelScript/Hints/Locators.h"
#include "OstrelScript/Triggers/MonoTrigger.h"
#include "OstrelScript/UI/UiSettings.h"
#include "ViewWorld.h"
#include "ZView/Inspection/InspectComponents.h"

using namespace Testing;
using namespace testing;
using OstrelScript::CloseupLevel;
using OstrelScript::CameraView::Direction;

namespace {

/// Whether a hint would mark the object where the player stands, with its marker drawn as the level's template has it.
std::function<bool(std::string_view)> ReachOf(ViewWorld& world) {
    const auto& templates = world.Resolve<OstrelScript::UiSettings>();
    // Only the marker's order is taken from this instance, once, so the returned function creates
    // nothing when it is called.
    Engine::SceneObject& locator = world.GetScene().Instantiate(*templates.screenLocatorTemplate);
    const int markerOrder = locator.RequireComponent<Porvan::Hints::ScreenLocatorBehaviour>().MarkerOrder();
    // The world is held by reference, so the function must not outlive it. The object is looked up
    // on each call, which lets one function follow the world through several views.
    return [&world, markerOrder](std::string_view object) {
        return world.View().IsInReach(world.Object(object).GetTransform(), markerOrder);
    };
}

TEST(Closeup, IsEnteredByTapsAndLeftByTheArrowAndTheBackKey) {
    ViewWorld world;
    EXPECT_FALSE(world.hand.CanReach("Casket"));
    world.hand.Tap("Cabinet");
    // Eight frames fall short of the landing. The arrow must still be hidden here, or it could be
    // tapped before there is a view to leave.
    world.Step(8);
    EXPECT_TRUE(world.isBusy);
    EXPECT_FALSE(world.Object("Arrow").IsActiveSelf());
    world.Settle();
    EXPECT_TRUE(world.IsCameraAt("CabinetLeft"));

    world.hand.Tap("Casket");
    world.Settle();
    EXPECT_TRUE(world.IsCameraAt("CasketSpot"));
    EXPECT_EQ(world.Status().currentLevel, CloseupLevel::CloseupLevel2);
    // With close-ups nested, the status names the inner one, not the cabinet that was entered
    // first.
    EXPECT_EQ(world.Status().viewId, world.Closeup("Casket").InstanceID());

    world.hand.Tap("Arrow");
    world.Settle();
    EXPECT_TRUE(world.IsCameraAt("CabinetLeft"));
    EXPECT_EQ(world.Status().currentLevel, CloseupLevel::CloseupLevel1);

    world.hand.Back();
    // Nothing is stepped by the test between the key and this check: the arrow goes at the start
    // of the flight out, not at its end.
    EXPECT_FALSE(world.Object("Arrow").IsActiveSelf());
    world.Settle();
    world.ExpectRoomView("Study", 0);
}

TEST(Closeup, PicksItsCameraByTheParityOfViewAndDirection) {
    // The direction set below pairs even views with CabinetRight and odd ones with CabinetLeft,
    // the reverse of the first test, where view 0 led to CabinetLeft. The case -1 matters because
    // -1 % 2 is -1 in C++, so a parity test that compares with 1 would take it for even.
    for (const auto& [view, spot] : {std::pair{2, "CabinetRight"}, {3, "CabinetLeft"}, {-1, "CabinetLeft"}}) {
        ViewWorld world;
        world.Closeup("Cabinet").closeupData.direction = Direction::TopRight;
        world.View().SetView(view);
        world.Enter({"Cabinet"});
        EXPECT_TRUE(world.IsCameraAt(spot)) << view;
    }
}

TEST(Closeup, TakesItsOwnDurationBothWays) {
    ViewWorld world;
    world.View().CloseUp(world.Closeup("Barrel"));
    // The first round times the flight in, the second the flight out that the first round started
    // with its last line. Each must still run after 0.35 seconds and be over after 0.45.
    for (int way = 0; way < 2; ++way) {
        world.StepSeconds(0.35f);
        EXPECT_TRUE(world.isBusy);
        world.StepSeconds(0.1f);
        EXPECT_FALSE(world.isBusy);
        world.View().ExitCloseUp();
    }
}

TEST(Closeup, TakesOverFromARotationWithoutAJump) {
    // With 0 the close-up is asked for before the turn has had a single frame; with 3 the turn is
    // already moving the camera.
    for (const int framesOfTurning : {0, 3}) {
        ViewWorld world;
        world.View().RotateRight();
        world.Step(framesOfTurning);
        const Engine::Vector3 before = world.Camera().GetTransform().Position();
        world.View().CloseUp(world.Closeup("Cabinet"));
        world.Step();
        // The flight has to start from where the turn left the camera. Starting from the resting
        // place of either view would show as a larger step in this one frame.
        EXPECT_LT(glm::distance(world.Camera().GetTransform().Position(), before), 0.1f);
        world.Settle();
        // The interrupted turn still counts: the view is -1, which is odd, so the camera is the
        // right one, and the exit below returns to -1 and not to 0.
        EXPECT_TRUE(world.IsCameraAt("CabinetRight"));
        EXPECT_EQ(world.Shown(), "Study NW");

        world.View().Exit();
        world.Settle();
        world.ExpectRoomView("Study", -1);
    }
}

TEST(Closeup, ExitToTheTopIsOneFlightAndBusyUntilItLands) {
    ViewWorld world;
    world.Enter({"Cabinet", "Casket"});
    world.View().ExitAllCloseUps(false, true, Direction::BottomLeft);
    world.Step();
    // After one frame the room already shows the side of the view it will land in, while the
    // camera is still flying. View 3 shows the same side as view -1 above, since they are a full
    // turn of four apart.
    EXPECT_EQ(world.Shown(), "Study NW");
    EXPECT_TRUE(world.isBusy);
    EXPECT_TRUE(world.Reporter().IsTransitioning());
    world.Settle();
    world.ExpectRoomView("Study", 3);
}

TEST(Closeup, ExitToTheTopPutsAHeldObjectBackFirst) {
    ViewWorld world;
    // Taken before anything moves, as this is the place the book must return to.
    const Engine::Vector3 place = world.Object("Book").GetTransform().Position();
    world.Enter({"Cabinet"});
    world.InspectBook();
    // Gives the book time to be lifted, so that the exit has a held object to deal with.
    world.StepSeconds(1);
    world.View().ExitAllCloseUps(false, false, Direction::TopLeft);
    world.Settle();
    world.ExpectRoomView("Study", 0);
    EXPECT_EQ(world.Count<ZView::InspectItemView>(), 0u);
    EXPECT_LT(glm::distance(world.Object("Book").GetTransform().Position(), place), 1e-3f);
    EXPECT_FALSE(world.Object("ItemInspector/Overlay").IsActiveSelf());
}

TEST(Closeup, ExitToTheTopLeavesADragAlone) {
    ViewWorld world;
    world.View().RotationStart();
    world.Step();
    // The same call leads to view 3 from inside the close-ups. Here a drag has the camera and no
    // close-up is open, so the view has to stay 0 once the drag ends.
    world.View().ExitAllCloseUps(false, true, Direction::BottomLeft);
    world.View().RotationFinish();
    world.Settle();
    world.ExpectRoomView("Study", 0);
}

// What a hint may mark where the player stands rather than move them.
TEST(Closeup, KnowsWhatItHoldsOrShowsWithinReach) {
    ViewWorld world;
    // The results below come in the order of this list, so ElementsAre depends on it.
    const std::vector<std::string_view> all{"Cabinet", "Casket", "Picture", "StudyDoor", "Barrel"};
    const auto inReach = ReachOf(world);
    const auto reached = [&] {
        std::vector<std::string_view> found;
        for (const std::string_view object : all)
            if (inReach(object))
                found.push_back(object);
        return found;
    };
    // The colliders of the casket and the picture wait for the cabinet; the barrel is in the other room.
    EXPECT_THAT(reached(), ElementsAre("Cabinet", "StudyDoor"));
    // A finger that turns the room holds the view between two.
    const Engine::Vector2 middle = world.Resolve<Engine::Screen>().Size() / 2.0f;
    world.hand.Press(middle);
    world.hand.MoveTo(middle + Engine::Vector2(40, 0));
    EXPECT_THAT(reached(), IsEmpty()) << "while the room turns";
    world.hand.Release();
    world.Settle();
    EXPECT_THAT(reached(), ElementsAre("Cabinet", "StudyDoor"));
    world.hand.Tap("Cabinet");
    world.Step(8);
    // During the flight even the cabinet, which is in reach before and after, is not.
    EXPECT_THAT(reached(), IsEmpty());
    world.Settle();
    EXPECT_THAT(reached(), ElementsAre("Cabinet", "Casket"));
    world.hand.Tap("Casket");
    world.Settle();
    EXPECT_THAT(reached(), ElementsAre("Casket")) << "the picture is on now, but out of sight, and so is the cabinet";
}

// A hint's marker stands at its object's own point, so a collider that shows elsewhere is not enough.
TEST(Closeup, KnowsNothingWithinReachWhoseOwnPointIsHidden) {
    ViewWorld world;
    // An empty cell is switched off, so the key is taken to give the bar a first cell that can
    // cover something.
    world.hand.Tap("Key");
    world.Settle();
    const Engine::Vector2 cell = world.hand.CenterOf("Cells/Cell0");
    const Engine::Camera& camera = world.Camera();
    const auto inReach = ReachOf(world);

    // In its own close-up no tap is needed, but the point must still show.
    world.Enter({"Cabinet", "Casket"});
    EXPECT_TRUE(inReach("Casket"));
    Engine::Transform& lens = world.Camera().GetTransform();
    const Engine::Vector3 casket = world.Object("Casket").GetTransform().Position();
    const float depth = camera.WorldToScreenPoint(casket).z;
    // Shifts the camera without turning it until the casket lies under the cell. The subtracted
    // point is what the cell covers now at the casket's depth. If that is at x = 1 and the casket
    // at x = 3, the camera moves by 2, and the point under the cell moves along from 1 to 3.
    lens.SetPosition(lens.Position() + casket - camera.ScreenToWorldPoint({cell, depth}));
    EXPECT_FALSE(inReach("Casket")) << "framed under the first cell of the bar";
    world.View().ExitAllCloseUps(true, false, Direction::TopLeft);
    // The points below are converted with the camera as it stands at that moment, so it must be
    // back in the room first.
    world.Settle();

    // The chest's middle under the first cell, the cabinet's foot below the screen's bottom edge.
    const auto standAt = [&](std::string_view object, Engine::Vector2 point) {
        world.Object(object).GetTransform().SetPosition(camera.ScreenToWorldPoint({point, 6}));
    };
    standAt("Chest", cell);
    // A negative y is below the screen, so this point lies 40 pixels under the edge while the
    // upper part of the cabinet can still be tapped.
    standAt("Cabinet", {250, -40});
    world.Step();
    for (const std::string_view object : {"Chest", "Cabinet"}) {
        EXPECT_TRUE(world.hand.CanReach(object)) << object << ": its collider shows";
        EXPECT_FALSE(inReach(object)) << object;
    }
}

TEST(ViewTriggers, GoOffAsTheCameraSetsOutAndOnAsItArrives) {
    ViewWorld world;
    // Lists the enabled triggers in the fixed order of the names, not in the order in which they
    // were switched on.
    const auto on = [&] {
        std::vector<std::string> names;
        for (const char* name : {"Cabinet", "Casket", "Picture"}) {
            if (world.Trigger(name).GetEnable())
                names.push_back(name);
        }
        return names;
    };
    EXPECT_THAT(on(), ElementsAre("Cabinet"));
    world.View().CloseUp(world.Closeup("Cabinet"));
    world.Step();
    EXPECT_THAT(on(), IsEmpty());
    world.Settle();
    EXPECT_THAT(on(), ElementsAre("Casket")) << "the cabinet excludes the picture";
    world.Enter({"Casket"});
    EXPECT_THAT(on(), ElementsAre("Picture"));
    // Goes up one level only, so the view is the cabinet's again and the casket's trigger comes
    // back on.
    world.View().Exit();
    world.Settle();
    EXPECT_THAT(on(), ElementsAre("Casket", "Picture")) << "an exclusion switches nothing off";
}

TEST(ViewTriggers, ExitTriggersFireOnceHoweverTheCloseupIsLeft) {
    using Fired = std::vector<std::string>;
    const auto firedBy = [](const std::function<void(ViewWorld&)>& leave) {
        ViewWorld world;
        Fired fired;
        // Notes the name of each trigger that goes off, in order, so a second firing would show as
        // an extra entry.
        OstrelScript::Triggers::TriggerEventHandler handler{
            [&](auto& source, auto*) { fired.push_back(dynamic_cast<Engine::Component&>(source).Name()); }};
        for (const char* name : {"CabinetExit", "CasketLeft"})
            world.Get<OstrelScript::Triggers::MonoTrigger>(name).Register(handler);
        // The handler is registered before this, so a trigger that went off on the way in would be
        // recorded too and fail the test.
        world.Enter({"Cabinet", "Casket"});
        leave(world);
        world.Settle();
        return fired;
    };
    // One level is left and the cabinet's close-up is still open, so its exit trigger must stay
    // silent.
    EXPECT_THAT(firedBy([](ViewWorld& world) { world.View().Exit(); }), ElementsAre("CasketLeft"));
    EXPECT_THAT(firedBy([](ViewWorld& world) { world.View().ExitAllCloseUps(true, false, {}); }),
                ElementsAre("CasketLeft", "CabinetExit"));
    // The casket's trigger waits for the end of the flight.
    EXPECT_THAT(firedBy([](ViewWorld& world) { world.View().ExitAllCloseUps(false, false, {}); }),
                ElementsAre("CabinetExit", "CasketLeft"));
}

}
