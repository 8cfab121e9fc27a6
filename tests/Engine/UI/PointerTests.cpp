/*
 * Feeds simulated touches into a small scene and checks which objects hear the press, the release,
 * the click and the drag. The fixture loads the scene from JSON, hangs recording handlers on some
 * of its objects and points them at one journal, so that the order of calls across objects can be
 * compared as text. The canvases Top, Panel and Veil start inactive, and a test switches on those
 * it needs. After a gesture, a test compares the whole journal or just the last line that a tap
 * left in it.
 */
#include "Engine/Core/Error.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Pointer/Raycasters.h"
#include "support/Hand.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

struct Clicks final : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { journal->push_back(Name() + " down"); }
    void OnPointerUp(const PointerEvent&) override { journal->push_back(Name() + " up"); }
    void OnPointerClick(const PointerEvent& event) override {
        journal->push_back(Name() + " click");
        // Copied, so that a test can look at the hits after the tap is over.
        last = event;
    }

    Journal* journal = nullptr;
    PointerEvent last;
};

struct Drags final : Component, IDragHandler {
    void OnBeginDrag(const PointerEvent& event) override { journal->push_back(fmt::format("begin {}", event.delta.x)); }
    void OnDrag(const PointerEvent&) override { journal->push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { journal->push_back("end"); }

    Journal* journal = nullptr;
};

class Pointer : public testing::Test, public Testing::TestWorld {
protected:
    Pointer() {
        Load(R"([
          { "name": "Camera", "$id": "camera", "position": [0, 0, -5],
            "components": [ { "$type": "Camera" }, { "$type": "PhysicsRaycaster" } ] },
          { "name": "Desk", "children": [ { "name": "Box", "components": [ { "$type": "BoxCollider", "size": 1 } ] } ] },
          { "name": "Top", "active": false, "components": [
              { "$type": "Canvas", "sortOrder": 1 }, { "$type": "GraphicRaycaster" }, { "$type": "Image" } ] },
          { "name": "Panel", "active": false, "components": [ { "$type": "Canvas" } ], "children": [
              { "name": "Cell", "components": [ { "$type": "Rect", "size": 200 }, { "$type": "Image" } ] } ] },
          { "name": "Veil", "active": false, "components": [
              { "$type": "Canvas", "space": "Camera", "camera": { "$ref": "camera" }, "planeDistance": 8 },
              { "$type": "Image" } ] },
          { "name": "Keypad", "position": [0, 1.2, 0], "rotation": [0, 40, 0], "scale": 0.002,
            "components": [ { "$type": "Canvas", "space": "World", "size": 400 } ], "children": [
              { "name": "Key", "components": [
                  { "$type": "Rect", "anchor": "TopRight", "size": 100 }, { "$type": "Image" } ] } ] } ])");
        for (const char* name : {"Desk", "Top", "Cell", "Veil", "Key"})
            Object(name).AddComponent<Clicks>([this](Clicks& clicks) { clicks.journal = &journal; });
        // The drag handler sits on the parent and the click handler on Cell, so one gesture on
        // Cell can reach two objects.
        Object("Panel").AddComponent<Drags>([this](Drags& drags) { drags.journal = &journal; });
    }

    // Gives the last line that the tap caused, or an empty string if nobody heard it. The exchange
    // empties the journal, so the next call hears just its own tap.
    std::string Clicked(Vector2 point) {
        hand.Tap(point);
        const Journal heard = std::exchange(journal, {});
        return heard.empty() ? "" : heard.back();
    }

    const Vector2 middle{540, 960};
    Journal journal;
    Testing::Hand hand{*this};
};

TEST_F(Pointer, AClickOnAColliderRisesToItsHandler) {
    hand.Tap("Desk");

    EXPECT_THAT(journal, ElementsAre("Desk down", "Desk up", "Desk click"));
    const PointerEvent& event = Get<Clicks>("Desk").last;
    EXPECT_EQ(event.currentHit.object, &Object("Box"));
    // The box is one unit wide around the origin and the camera looks from z = -5, so the face
    // that is hit lies at z = -0.5.
    EXPECT_NEAR(event.pressHit.worldPosition.z, -0.5f, 0.01f);
}

TEST_F(Pointer, NoClickAfterLeavingCancellingOrSwitchingOff) {
    // Each spoiler acts between press and release. The raycaster is not switched on again, so that
    // spoiler has to stay last.
    const std::function<void()> spoilers[] = {[&] { hand.MoveTo({10, 10}); },
                                              [&] { Resolve<InputDevices>().FeedCancel(); },
                                              [&] { Get<PhysicsRaycaster>("Camera").SetEnabled(false); }};
    for (const auto& spoil : spoilers) {
        hand.Press(middle);
        spoil();
        hand.Release();
        Step();
        EXPECT_THAT(std::exchange(journal, {}), ElementsAre("Desk down", "Desk up"));
    }
}

TEST_F(Pointer, TheTopmostTakesTheTouch) {
    Object("Veil").SetActive(true);
    // The Veil hangs 8 units from the camera and the box's near face is 4.5 away, so the desk wins
    // in the middle and the Veil beside it.
    EXPECT_EQ(Clicked(middle), "Desk click");
    EXPECT_EQ(Clicked({10, 10}), "Veil click");

    Object("Top").SetActive(true);
    Object("Panel").SetActive(true);
    EXPECT_EQ(Clicked(middle), "Top click");
    // A tap by name throws when something else would take the touch, here Top, which covers Cell.
    EXPECT_THROW(hand.Tap("Cell"), Error);
    Get<GraphicRaycaster>("Top").SetEnabled(false);
    EXPECT_EQ(Clicked(middle), "Cell click");
}

TEST_F(Pointer, ACanvasInTheWorldIsTouchedFromTheFrontOnly) {
    EXPECT_EQ(Clicked(hand.CenterOf("Key")), "Key click");
    // Key fills just a corner of the canvas, so there is nothing to touch at its centre.
    EXPECT_EQ(Clicked(hand.CenterOf("Keypad")), "");
    Object("Keypad").GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Clicked(hand.CenterOf("Key")), "");
}

TEST_F(Pointer, ADragBeginsPastTheThresholdAndEndsEvenWhenDeactivated) {
    Object("Panel").SetActive(true);
    hand.Press(middle);
    hand.MoveTo(middle + Vector2(10, 0), 0);
    EXPECT_THAT(journal, ElementsAre("Cell down"));

    hand.MoveTo(middle + Vector2(30, 0), 0);
    Object("Panel").SetActive(false);
    hand.MoveTo(middle, 0);
    hand.Release();
    // The threshold lies between 10 and 30. The first delta is 30, the whole way from the press,
    // and not the 20 since the last move. Cell loses its press before the drag begins, and the
    // release after the deactivation adds no second end.
    EXPECT_THAT(journal, ElementsAre("Cell down", "Cell up", "begin 30", "drag", "end"));
}

TEST_F(Pointer, SurvivesTheDestructionOfWhatIsDragged) {
    Object("Panel").SetActive(true);
    hand.Press(middle);
    hand.MoveTo(middle + Vector2(50, 0));
    Object("Panel").Destroy();
    Step();
    // Drops what the press, the drag and the destruction left, so that the check below covers just
    // the later move and release.
    journal.clear();

    hand.MoveTo(middle);
    hand.Release();
    EXPECT_THAT(journal, IsEmpty());
}

}
}
