/*
 * Opens the level for the view tests, sends requests, waits for rest and compares what shows with
 * a room view. Open subscribes to the reporter and the game status, whose events keep isBusy and
 * finishedRotations current while frames run. ExpectRoomView works out the expected camera from
 * the room's own base view, so the tests name only a room and an index.
 */
#include "ViewWorld.h"

#include "OstrelScript/Instructions/View/ViewRequests.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/Rooms/RotationHelpers.h"
#include "support/Matchers.h"

namespace Testing {

ViewWorld::ViewWorld() {
    App().Scenes().LoadProject("project.json");
    Open();
    Step(SkippedTicks + 3);
}

void ViewWorld::Open(const std::string& scene, const Install& install) {
    App().Scenes().LoadScene(scene, install);
    // A transition cut off by the load might not report its end, so the flag is cleared by hand.
    isBusy = false;
    finishedRotations.clear();
    subscriptions.push_back(Reporter().OnStartTransition.Subscribe([this](auto&) { isBusy = true; }));
    subscriptions.push_back(Reporter().OnEndTransition.Subscribe([this](auto&) { isBusy = false; }));
    subscriptions.push_back(
        Status().OnRotationFinished.Subscribe([this](int view) { finishedRotations.push_back(view); }));
}

void ViewWorld::Settle() {
    // A tap takes its script a few frames.
    Step(4);
    // Waiting starts only after the frames above: asked at once, a request that has not begun
    // would look like rest.
    EXPECT_TRUE(StepUntil([this] { return !Reporter().IsTransitioning(); }, 3)) << Reporter().ToString();
}

void ViewWorld::Enter(std::initializer_list<std::string_view> closeups) {
    for (const std::string_view name : closeups) {
        View().CloseUp(Closeup(name));
        Settle();
    }
}

void ViewWorld::RequestMove(std::string_view room) {
    View().MoveRoom({.Room = Get<OstrelScript::Room>(room)});
}

float ViewWorld::CameraView() {
    // Keeps rounding from wrapping view 0 to the far end: a yaw of 44.99 gives about -0.0001,
    // which Repeat alone would turn into 3.9999. Shifted up before and down after, it stays at
    // -0.0001.
    const float tolerance = 0.001f;
    return Engine::Repeat((Camera().GetTransform().EulerAngles().y - 45) / 90 + tolerance, 4) - tolerance;
}

std::string ViewWorld::Shown() {
    std::string shown;
    for (const auto* room : GetScene().FindComponents<OstrelScript::Room>()) {
        // A second room on show would add its name too, and so fail the comparison in
        // ExpectRoomView.
        shown += room->Name() + " ";
        for (const auto& wall : room->walls) {
            if (wall->IsActiveSelf())
                shown += wall->Name().front();
        }
    }
    return shown;
}

bool ViewWorld::IsCameraAt(std::string_view path) {
    const Engine::Transform& camera = Camera().GetTransform();
    const Engine::Transform& spot = Object(path).GetTransform();
    return glm::distance(camera.Position(), spot.Position()) < 1e-3f &&
           Engine::Angle(camera.Rotation(), spot.Rotation()) < 0.1f;
}

void ViewWorld::ExpectRoomView(std::string_view room, int rotation) {
    // Initials in the order of the room's wall list, hence ES and not SE.
    constexpr std::array walls{"NE", "ES", "SW", "NW"};
    EXPECT_EQ(Shown(), fmt::format("{} {}", room, walls[Engine::Wrap(rotation, 4)]));

    const ZView::BaseView base = Resolve<ZView::RoomManager>().GetBaseViewFromCurrentRoom(rotation);
    const auto at = ZView::RotationHelpers::CalulatePlacement(base, static_cast<float>(rotation)).position;
    EXPECT_THAT(Camera().GetTransform().Position(), IsAt(at.x, at.y, at.z));
    EXPECT_EQ(Camera().fieldOfView, base.fov);

    // The status keeps the unreduced index while the walls use the wrapped one: for 5 the walls
    // are those of view 1, but currentView must be 5.
    EXPECT_EQ(Status().currentView, rotation);
    EXPECT_EQ(Status().currentLevel, OstrelScript::CloseupLevel::NoCloseup);
    EXPECT_FALSE(Status().isInCloseup);
    EXPECT_EQ(Status().viewId, 0);
    EXPECT_FALSE(isBusy) << Reporter().ToString();
    EXPECT_FALSE(Object("BackArrow/Arrow").IsActiveSelf());
    // Catches a view left behind by a move that was interrupted.
    EXPECT_EQ(Count<ZView::Placement>(), 1u);
}

}
