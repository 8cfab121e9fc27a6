/*
 * Moves the camera from the study to the pantry and checks when the rooms are swapped, which view
 * it lands in and when a request is dropped. Most moves are stopped just before and just after the
 * moment in question. The last test shakes a resting camera and measures how far it strays.
 */
#include "OstrelScript/CameraView/ICameraShaker.h"
#include "OstrelScript/Instructions/View/ViewRequests.h"
#include "ViewWorld.h"

using namespace Testing;
using namespace testing;

namespace {

void MoveToPantry(ViewWorld& world, float duration, float delay) {
    world.View().MoveRoom({world.Get<OstrelScript::Room>("Pantry"), true, duration, delay, true, 0.25f});
}

TEST(MoveRoom, GlidesAndSwapsTheRoomsOnTheWay) {
    ViewWorld world;
    const float startFov = world.Camera().fieldOfView;
    MoveToPantry(world, 1, 0.5f);
    world.StepSeconds(0.45f);
    EXPECT_EQ(world.Shown(), "Study NE");
    EXPECT_THAT(world.Camera().fieldOfView, AllOf(Gt(36), Lt(startFov)));
    EXPECT_FALSE(world.Trigger("Barrel").GetEnable());
    // The swap waits for the delay of 0.5 seconds: the study still shows at 0.45, the pantry at
    // 0.55.
    world.StepSeconds(0.1f);
    EXPECT_EQ(world.Shown(), "Pantry NE");
    world.Settle();
    world.ExpectRoomView("Pantry", 0);
    EXPECT_TRUE(world.Trigger("Barrel").GetEnable());
}

TEST(MoveRoom, JumpsAheadAndCutsWhenTheNextRoomLacksTheView) {
    ViewWorld world;
    world.View().SetView(2);
    MoveToPantry(world, 1, 0.5f);
    world.StepSeconds(0.2f);
    EXPECT_NEAR(world.CameraView(), 2, 0.01f);
    // The pantry has no view 2, so the camera jumps to view 1 between 0.2 and 0.3 seconds. It is a
    // cut and not a turn, so no finished rotation may be reported.
    world.StepSeconds(0.1f);
    EXPECT_NEAR(world.CameraView(), 1, 0.01f);
    world.Settle();
    world.ExpectRoomView("Pantry", 1);
    EXPECT_THAT(world.finishedRotations, IsEmpty());
}

TEST(MoveRoom, SwitchesAtTheEndAtTheLatest) {
    ViewWorld world;
    // The delay is longer than the whole move, so the swap cannot wait for it and has to come with
    // the end, here in the first frame.
    MoveToPantry(world, 0, 1.5f);
    world.Step();
    world.ExpectRoomView("Pantry", 0);
}

TEST(MoveRoom, LeavesAWholeStackOfCloseupsBehind) {
    ViewWorld world;
    world.View().SetView(1);
    world.Enter({"Cabinet", "Casket"});
    const float fov = world.Camera().fieldOfView;
    world.RequestMove("Pantry");
    world.StepSeconds(0.6f);
    EXPECT_EQ(world.Camera().fieldOfView, fov);
    world.Settle();
    world.ExpectRoomView("Pantry", 1);
}

TEST(MoveRoom, IsDroppedWhileTheRoomTurns) {
    ViewWorld world;
    world.View().RotateLeft();
    // The turn to the left has begun and leads to view 1. The move is not kept for later, so the
    // player ends there, still in the study.
    world.RequestMove("Pantry");
    world.Settle();
    world.ExpectRoomView("Study", 1);
}

TEST(CameraShake, DisplacesTheCameraUntilItDiesAwayOrIsStopped) {
    ViewWorld world;
    auto& shaker = world.Resolve<OstrelScript::CameraView::ICameraShaker>();
    const Engine::Vector3 rest = world.Camera().GetTransform().Position();
    const auto displacement = [&] { return glm::distance(world.Camera().GetTransform().Position(), rest); };

    shaker.Hit(1, 2, 0.5f);
    world.StepSeconds(0.4f);
    EXPECT_THAT(displacement(), AllOf(Gt(0), Le(0.21f)));
    world.StepSeconds(0.15f);
    // The comparison is exact: a shake that left even a small offset would let the camera drift
    // with every hit.
    EXPECT_EQ(displacement(), 0);

    shaker.StartShake(0.1f);
    // Unlike the hit, this shake has no length and goes on until it is stopped.
    world.StepSeconds(2);
    EXPECT_THAT(displacement(), AllOf(Gt(0), Le(0.11f)));
    shaker.StopShake();
    world.Step();
    EXPECT_EQ(displacement(), 0);
}

}
