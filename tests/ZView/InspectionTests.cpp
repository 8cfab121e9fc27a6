/*
 * Lifts the book out of the room, turns it, zooms in on it and puts it back, checking the room's
 * light, the overlay and the triggers along the way. The fixture is itself a ViewWorld, so the
 * tests call the world's members directly. Hold and Zoom bring the inspection to a given stage.
 * ExpectOver and ExpectPutBack then settle the world and check that no trace of the inspection is
 * left.
 */
#include "Engine/Graphics/Light.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/Instructions/View/ViewRequests.h"
#include "ViewWorld.h"
#include "ZView/Inspection/InspectComponents.h"
#include "support/Matchers.h"

using namespace Testing;
using namespace testing;
using Engine::Vector2;
using OstrelScript::CloseupLevel;

namespace {

struct Inspection : Test, ViewWorld {
    Engine::Transform& Book() { return Object("Book").GetTransform(); }
    float Sun() { return Get<Engine::Light>("Sun").intensity; }
    float Dimness() { return Get<Engine::UIImage>("ItemInspector/Overlay").GetColor().a; }
    // The book is held in line with the camera, so 0 degrees means that nothing has turned it
    // since it was lifted.
    float AngleFromHeld() { return Engine::Angle(Book().Rotation(), Camera().GetTransform().Rotation()); }
    float Distance() { return glm::distance(Book().Position(), Camera().GetTransform().Position()); }

    void Hold() {
        InspectBook();
        StepSeconds(1);
    }

    void Zoom(bool onBackExitInspect, float seconds) {
        View().InspectItemZoom({.distance = 1, .onBackExitInspect = onBackExitInspect});
        StepSeconds(seconds);
    }

    void ExpectOver() {
        Settle();
        ExpectRoomView("Study", 0);
        // Neither count can be negative, so a sum of 0 proves that both kinds are gone.
        EXPECT_EQ(Count<ZView::InspectPlacements>() + Count<ZView::InspectItemZoomTransition>(), 0u);
        EXPECT_FALSE(Object("ItemInspector/Overlay").IsActiveSelf());
        EXPECT_TRUE(Trigger("Book").GetEnable());
        EXPECT_FALSE(Trigger("Seal").GetEnable());
    }

    // Adds to ExpectOver that the book lies in its old place and the sun is at its old strength.
    // The last test cannot ask for this, as its book stays where it was lifted to.
    void ExpectPutBack() {
        ExpectOver();
        EXPECT_THAT(Book().Position(), IsAt(0.3f, 0.08f, -1.1f));
        EXPECT_FLOAT_EQ(Sun(), 0.8f);
    }
};

TEST_F(Inspection, LiftsTheObjectByWayOfItsPreMoveAndDimsTheRoomLate) {
    hand.Tap("Book");
    // The first wait is needed because the count is also 0 before the move begins, and the second
    // would then pass at once.
    ASSERT_TRUE(StepUntil([&] { return Count<ZView::InspectMoveTag>() == 1; }, 0.2f));
    ASSERT_TRUE(StepUntil([&] { return Count<ZView::InspectMoveTag>() == 0; }, 0.35f));
    // Only the height differs from the resting place, 0.8 instead of 0.08: the book goes straight
    // up before it comes to the camera.
    EXPECT_THAT(Book().Position(), IsAt(0.3f, 0.8f, -1.1f));

    StepSeconds(0.3f);
    EXPECT_NEAR(Sun(), 0.5f, 0.02f);
    // The sun is already weaker here while the overlay has not begun to show.
    EXPECT_EQ(Dimness(), 0);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Dimness(), 0.75f);
    EXPECT_NEAR(Distance(), 2.6f, 1e-3f);
    EXPECT_EQ(Status().currentLevel, CloseupLevel::InspectItem);
    EXPECT_TRUE(isBusy);

    hand.Tap("BackArrow/Arrow");
    ExpectPutBack();
}

TEST_F(Inspection, TheFingerTurnsTheObjectAndNotTheRoomAndAZoomKeepsThatTurn) {
    Hold();
    hand.Drag(Vector2(300, 1400), Vector2(400, 1400));
    const Engine::Transform& camera = Camera().GetTransform();
    // The drag of 100 pixels to the right gives -0.5 radians about the camera's up axis, or 0.005
    // per pixel.
    const Engine::Quaternion turned = glm::angleAxis(-0.5f, camera.Up()) * camera.Rotation();
    EXPECT_LT(Engine::Angle(Book().Rotation(), turned), 0.2f);
    EXPECT_NEAR(CameraView(), 0, 1e-3f);

    hand.Tap("Seal");
    StepSeconds(1);
    // While zoomed in, a drag three times as long must not turn the book.
    hand.Drag(Vector2(300, 1400), Vector2(600, 1400));
    EXPECT_EQ(Status().currentLevel, CloseupLevel::InspectItemZoomed);
    EXPECT_LT(AngleFromHeld(), 0.2f);
    hand.Back();
    StepSeconds(1);
    EXPECT_LT(Engine::Angle(Book().Rotation(), turned), 0.2f);

    hand.Tap("InspectButtons/ResetRotation");
    StepSeconds(0.6f);
    EXPECT_LT(AngleFromHeld(), 0.2f);
}

TEST_F(Inspection, DragsThatBelongToAnItemLeaveTheObjectAlone) {
    Bar().AddItemInstant(Key());
    Hold();
    hand.Drag(hand.PointOf("Cell0"), Vector2(900, 1500), 0.1f);
    StepSeconds(1);
    // Opens the item's own display over the inspection, so the next drag belongs to the item. The
    // back key then closes that display, not the inspection.
    hand.Tap("Cell0");
    hand.Drag(Vector2(300, 1400), Vector2(700, 1400));
    hand.Back();
    Step(2);
    EXPECT_LT(AngleFromHeld(), 0.2f);
}

TEST_F(Inspection, AnExitWorksAtEveryStage) {
    // Each entry brings the inspection to another moment, from the lift to a return already under
    // way. All run twice in the same world, once for each kind of exit, so every exit must leave
    // the room ready for the next lift.
    const std::vector<std::function<void()>> stages{
        [&] { InspectBook(), StepSeconds(0.1f); },
        [&] { InspectBook(), StepSeconds(0.6f); },
        [&] { Hold(), Zoom(false, 0.2f); },
        [&] { Hold(), Zoom(false, 1), Zoom(false, 1); },
        [&] { Hold(), Zoom(false, 1), View().ExitInspectItemZoom(), StepSeconds(0.2f); },
        [&] { Hold(), View().ExitInspectItem(), StepSeconds(0.2f); },
    };
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        SCOPED_TRACE(stage);
        stages[stage]();
        View().ExitInspectItem();
        ExpectPutBack();
        stages[stage]();
        View().NormalizeView(OstrelScript::CameraView::ViewDirection::TL_TR, nullptr);
        ExpectPutBack();
    }
}

TEST_F(Inspection, IgnoresASecondInspectionAndAZoomOnTheWayIn) {
    InspectBook();
    StepSeconds(0.5f);
    InspectBook();
    Zoom(false, 2);
    EXPECT_EQ(Count<ZView::InspectItemView>(), 1u);
    EXPECT_EQ(Status().currentLevel, CloseupLevel::InspectItem);
    hand.Back();
    ExpectPutBack();
}

TEST_F(Inspection, AZoomThatEndsTheInspectionGivesTheRoomBack) {
    Hold();
    Zoom(true, 1);
    hand.Back();
    ExpectOver();
    // The book ends at the point above its place, not back in it, though the room is free again.
    EXPECT_THAT(Book().Position(), IsAt(0.3f, 0.8f, -1.1f));
}

}
