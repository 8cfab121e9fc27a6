/*
 * Checks the path from raw device events to named actions. Feed calls queue what happened, Advance
 * turns it into the state of one frame, and enabled actions report started, performed or canceled
 * to their subscribers. The fixture collects these reports as words, so a test feeds events, calls
 * Frame and compares the list.
 */
#include "Engine/Core/Error.h"
#include "Engine/Input/InputActions.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(InputDevices, SpreadsATapBetweenTwoFramesOverTwo) {
    InputDevices devices;
    devices.FeedPress({10, 20});
    devices.FeedMove({11, 20});
    devices.FeedRelease({12, 20});

    // The first frame stops at the press and its place; the move and the release wait for the
    // second, so code that looks once a frame sees both.
    devices.Advance();
    EXPECT_TRUE(devices.WasPressed() && devices.IsPressed());
    EXPECT_EQ(devices.Position(), Vector2(10, 20));
    devices.Advance();
    EXPECT_TRUE(devices.WasReleased() && !devices.IsPressed());
    EXPECT_EQ(devices.Position(), Vector2(12, 20));
}

TEST(InputDevices, IgnoresASecondFinger) {
    InputDevices devices;
    devices.FeedPress({10, 20}, 1);
    devices.FeedPress({500, 500}, 2);
    devices.FeedRelease({500, 500}, 2);
    // Two frames pass so that a release wrongly taken from the second finger would have shown up.
    devices.Advance();
    devices.Advance();

    EXPECT_TRUE(devices.IsPressed());
    EXPECT_EQ(devices.Position(), Vector2(10, 20));
}

class InputActions : public testing::Test {
protected:
    // Every report is written as its phase, with "!" added when the action was interrupted and did
    // not end by itself.
    void Listen(InputAction& action) {
        for (auto* event : {&action.started, &action.performed, &action.canceled}) {
            subscriptions.push_back(event->Subscribe([this](const InputContext& context) {
                // Indexed by the phase's number, so the order must follow that of the enum.
                constexpr const char* phases[] = {"started", "performed", "canceled"};
                heard.push_back(
                    fmt::format("{}{}", phases[static_cast<int>(context.phase)], context.interrupted ? "!" : ""));
            }));
        }
    }

    std::vector<std::string> Frame() {
        // Advancing delivers the reports, and the exchange empties the list, so each call returns
        // only what came since the one before.
        devices.Advance();
        return std::exchange(heard, {});
    }

    InputDevices devices;
    const InputDescription description = InputDescription::Parse(R"({ "name": "Test", "maps": [
        { "name": "Swipe",
          "actions": [ { "name": "Position", "type": "PassThrough" }, { "name": "Press", "type": "Button" } ],
          "bindings": [ { "path": "<Pointer>/press", "action": "Press", "groups": "Mobile" },
                        { "path": "<XRController>/trigger", "action": "Press" },
                        { "path": "<Touchscreen>/touch*/position", "action": "Position" } ] },
        { "name": "Back", "actions": [ { "name": "GoBack" } ],
          "bindings": [ { "path": "*/{Back}", "action": "GoBack" } ] } ] })");
    InputActionAsset asset{devices, description};
    std::vector<std::string> heard;
    // Declared last so that it is destroyed first, while the list its handlers write to still
    // exists.
    Subscriptions subscriptions;
};

TEST_F(InputActions, ReportAPressAndItsReleaseOnlyInTheEnabledInstance) {
    InputActionAsset other(devices, description);
    asset.Enable();
    Listen(asset.GetAction("Swipe/Press"));
    Listen(other.GetAction("Swipe/Press"));

    devices.FeedPress({5, 6});
    devices.FeedRelease({5, 6});
    EXPECT_THAT(Frame(), ElementsAre("started", "performed"));
    EXPECT_EQ(asset.GetAction("Position").ReadPosition(), Vector2(5, 6));
    // Both assets share the devices, but this one was never enabled, so its position stays at
    // zero.
    EXPECT_EQ(other.GetAction("Position").ReadPosition(), Vector2());
    EXPECT_THAT(Frame(), ElementsAre("canceled"));
}

TEST_F(InputActions, DisablingCancelsAHeldActionWhichThenWaitsForANewPress) {
    InputActionMap& map = asset.GetActionMap("Swipe");
    map.Enable();
    devices.FeedPress({5, 6});
    Frame();
    // Listening starts after the press was reported, so the list holds only what disabling causes.
    Listen(map.GetAction("Press"));
    Vector2 endedAt;
    // Reads another action of the same map from within the cancel, which must still give the last
    // position.
    const auto reading = map.GetAction("Press").canceled.Subscribe(
        [&](const InputContext&) { endedAt = map.GetAction("Position").ReadPosition(); });

    map.Disable();
    map.Enable();
    // The pointer is still down when the map is enabled again, yet no new start is reported, and
    // the later release is silent too.
    EXPECT_THAT(Frame(), ElementsAre("canceled!"));
    EXPECT_EQ(endedAt, Vector2(5, 6));
    devices.FeedRelease({5, 6});
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputActions, EscapeIsTheBackKeyAndDoesNotRepeat) {
    asset.Enable();
    Listen(asset.GetAction("Back/GoBack"));
    devices.FeedKey(Key::Escape, true);
    EXPECT_THAT(Frame(), ElementsAre("started", "performed"));
    // A second key down without a key up is what a held key sends, and it must not count as
    // another press.
    devices.FeedKey(Key::Escape, true);
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputActions, AMaskFiltersBindingsAndMissingNamesAreErrors) {
    asset.Enable();
    // The pointer binding belongs to the group "Mobile", so a mask for "Desk" shuts it out and the
    // press goes unnoticed.
    asset.SetBindingMask(InputBinding{.groups = "Desk"});
    devices.FeedPress({});
    Frame();
    EXPECT_FALSE(asset.GetAction("Press").IsPressed());

    EXPECT_EQ(asset.FindBinding({.path = "<XRController>/trigger"})->index, 1);
    // Press exists in the map Swipe and not in Back. Find answers a wrong path with null, while
    // Get throws.
    EXPECT_EQ(asset.FindAction("Back/Press"), nullptr);
    EXPECT_THROW(asset.GetActionMap("Jump"), Error);
}

}
}
