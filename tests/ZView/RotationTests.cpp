/*
 * Checks how the camera turns about a room: first the placement maths alone, then turns, drags,
 * forced views and normalizing in a running level. The tests with a ViewWorld ask its state
 * machine for something, step frames, and let ExpectRoomView hold camera, walls and status against
 * a single view index. The list finishedRotations is the second witness, as it tells a turn that
 * ran to its end from a jump to the same view. Views are counted in quarter turns, and a fraction
 * such as 1.5 is a camera between two of them.
 */
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "ViewWorld.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/Rooms/RotationHelpers.h"
#include "support/Matchers.h"

using namespace Testing;
using namespace testing;
using OstrelScript::CameraView::ViewDirection;

namespace {

// Leaves the drag open, so the caller decides what ends it. The rotation is in views: 1.5 is 135
// degrees away from view 0.
void DragTo(ViewWorld& world, float rotation) {
    world.View().RotationStart();
    world.View().RotateDiff(rotation);
    world.Step();
}

TEST(ViewPlacement, StandsOnTheDiagonalAndLooksAtTheBasePoint) {
    using ZView::RotationHelpers::CalulatePlacement;
    const ZView::BaseView level{.elevation = 0, .distance = 10};
    // View v looks along a yaw of 45 + 90 * v degrees, and the camera stands the distance behind
    // the base point. For view 0 that is -10 * sin 45 = -7.071 on both x and z; for view -3.5 the
    // yaw is -270, the same as 90, which leaves -10 on x alone.
    EXPECT_THAT(CalulatePlacement(level, 0).position, IsAt(-7.071f, 0, -7.071f));
    EXPECT_THAT(CalulatePlacement(level, 1).position, IsAt(-7.071f, 0, 7.071f));
    EXPECT_THAT(CalulatePlacement(level, -3.5f).position, IsAt(-10, 0, 0));

    const auto raised = CalulatePlacement({.elevation = 30, .distance = 4, .basePosition = {5, 1, 2}}, 0.5f);
    EXPECT_THAT(raised.rotation, IsTurned(30, 90, 0));
    // Walking the distance of 4 along the line of sight has to lead back to the base position,
    // which ties position and rotation together at a pitch where neither is easy to write down.
    EXPECT_THAT(raised.position + raised.rotation * Engine::Vector3(0, 0, 4), IsAt(5, 1, 2));
}

TEST(ViewPlacement, BlendsTheOffsetsOfNeighbouringViews) {
    ViewWorld world;
    auto& rooms = world.Resolve<ZView::RoomManager>();
    const float height = rooms.GetBaseViewFromCurrentRoom(0).basePosition.y;
    rooms.CurrentRoom().customOffset = true;
    rooms.CurrentRoom().offsets = {{4, 0, 0}, {}, {}, {0, 0, 4}};
    // The camera is a quarter of the way from view 0 to view -1, whose offset is the last of the
    // four. The blend is 0.75 * 4 = 3 on x from view 0 and 0.25 * 4 = 1 on z from view -1.
    EXPECT_THAT(rooms.GetBaseViewFromCurrentRoom(-1, 0, -0.25f).basePosition, IsAt(3, height, 1));
}

TEST(Rotation, CountsQuarterTurnsWithoutReducingThem) {
    ViewWorld world;
    world.ExpectRoomView("Study", 0);
    for (int turn = 1; turn <= 5; ++turn) {
        // Only the first request of a frame counts, and none while the room turns.
        world.View().RotateLeft();
        world.View().RotateRight();
        world.Step();
        EXPECT_TRUE(world.isBusy);
        world.View().RotateLeft();
        world.Settle();
        world.ExpectRoomView("Study", turn);
    }
    // One entry for each turn: the refused requests leave no trace here. The count goes on to 5
    // although the camera then stands as at view 1.
    EXPECT_THAT(world.finishedRotations, ElementsAre(1, 2, 3, 4, 5));
}

TEST(Rotation, ATurnThatEndsWithinOneFrameHappensOnceAndMovesTheWalls) {
    ViewWorld world;
    // At this scale a single frame outlasts a turn, so its start and end fall together. The walls
    // must still change, from NE to the NW of view -1.
    world.Resolve<Engine::Time>().SetTimeScale(100);
    world.View().RotateNextFrame(false);
    world.Step(3);
    world.ExpectRoomView("Study", -1);
}

TEST(Rotation, CanBeChainedFromTheEndOfAnother) {
    ViewWorld world;
    // The test for view 1 ends the chain: the second turn finishes at 2 and asks for no third.
    const auto chain = world.Status().OnRotationFinished.Subscribe([&](int view) {
        if (view == 1)
            world.View().RotateNextFrame(true);
    });
    world.View().RotateLeft();
    // A fixed time rather than Settle, which would stop at the first moment without a transition,
    // and that could be between the two turns.
    world.StepSeconds(2);
    world.ExpectRoomView("Study", 2);
}

TEST(Rotation, ADragSnapsToTheNearerViewOrTurnsOnFromWhereItIs) {
    enum Ending { Release, Left, Right };
    // A tie goes to the lower view: 1.5 snaps to 1 and -0.5 to -1. A turn asked for on release
    // counts from the snapped view and not from the angle: 1.3 belongs to view 1, so Left ends at
    // 2 and Right at 0.
    for (const auto& [angle, ending, expected] : {std::tuple{1.5f, Release, 1},
                                                  {1.51f, Release, 2},
                                                  {2.0f, Release, 2},
                                                  {-0.5f, Release, -1},
                                                  {1.3f, Left, 2},
                                                  {1.3f, Right, 0},
                                                  {1.5f, Left, 2}}) {
        SCOPED_TRACE(fmt::format("{} {}", angle, static_cast<int>(ending)));
        ViewWorld world;
        DragTo(world, angle);
        // CameraView lies within one full turn, so a drag to -0.5 is read as 3.5.
        EXPECT_NEAR(world.CameraView(), Engine::Repeat(angle, 4), 0.01f);
        EXPECT_TRUE(world.isBusy);
        world.View().RotationFinish();
        // No frame runs between the release and this request, so the turn has to take over before
        // the snap has moved the camera.
        if (ending != Release)
            ending == Left ? world.View().RotateLeft() : world.View().RotateRight();
        world.Settle();
        world.ExpectRoomView("Study", expected);
    }
}

TEST(Rotation, StopsAtViewsThatTheRoomForbidsAndWhileAnItemIsDragged) {
    ViewWorld world;
    world.RequestMove("Pantry");
    world.Settle();
    // The pantry has views 0 and 1 only, and a right turn from 0 would lead to -1.
    world.View().RotateRight();
    world.Settle();
    world.ExpectRoomView("Pantry", 0);

    auto& inventory = world.Resolve<OstrelScript::Inventory::IInventorySubset>();
    inventory.SetIsDragging(true);
    // View 1 is open to this room, so here it is only the dragged item that holds the turn back.
    world.View().RotateLeft();
    world.Settle();
    world.ExpectRoomView("Pantry", 0);
    inventory.SetIsDragging(false);

    DragTo(world, -0.6f);
    EXPECT_NEAR(world.CameraView(), 0, 0.01f);
    // Being held at the limit must not end the drag: the same stroke can still lead into the
    // permitted side.
    world.View().RotateDiff(0.3f);
    world.Step();
    EXPECT_NEAR(world.CameraView(), 0.3f, 0.01f);
}

TEST(Rotation, SettingTheViewOnlyFinishesARotationThatIsRunning) {
    ViewWorld world;
    world.View().SetView(-1);
    world.Step();
    world.ExpectRoomView("Study", -1);
    // A jump from rest is no rotation, so nobody is told that one has finished.
    EXPECT_THAT(world.finishedRotations, IsEmpty());

    world.View().RotateLeft();
    // Gets the turn under way, so that SetView cuts into it. The listener then hears of view 2,
    // where the camera ended, and not of view 1, where the turn was heading.
    world.Step(3);
    world.View().SetView(2);
    world.Step();
    world.ExpectRoomView("Study", 2);
    EXPECT_THAT(world.finishedRotations, ElementsAre(2));
}

TEST(Normalizing, EndsAnyStateInOneRoomViewAtRest) {
    const std::map<std::string, std::function<void(ViewWorld&)>> states{
        {"a turn that starts in the same run", [](ViewWorld& world) { world.View().RotateLeft(); }},
        {"a drag", [](ViewWorld& world) { DragTo(world, 0.7f); }},
        {"two close-ups", [](ViewWorld& world) { world.Enter({"Cabinet", "Casket"}); }},
        {"the way into a close-up",
         [](ViewWorld& world) {
             world.View().CloseUp(world.Closeup("Cabinet"));
             world.Step(5);
         }},
        {"a room move from a close-up",
         [](ViewWorld& world) {
             world.Enter({"Cabinet", "Casket"});
             world.RequestMove("Pantry");
             world.StepSeconds(0.6f);
         }},
    };
    for (const auto& [name, arrange] : states) {
        SCOPED_TRACE(name);
        ViewWorld world;
        arrange(world);
        world.View().NormalizeView(ViewDirection::BR_BL, &world.Get<OstrelScript::Room>("Study"));
        // A single frame has to do, without Settle: normalizing is a cut and not a move, whatever
        // was going on before.
        world.Step();
        world.ExpectRoomView("Study", 2);
        EXPECT_THAT(world.finishedRotations, IsEmpty());
        // The triggers must fit the room view again: Cabinet can be entered from here, whereas
        // Casket lies inside it and has to wait.
        EXPECT_TRUE(world.Trigger("Cabinet").GetEnable());
        EXPECT_FALSE(world.Trigger("Casket").GetEnable());
    }
}

}
