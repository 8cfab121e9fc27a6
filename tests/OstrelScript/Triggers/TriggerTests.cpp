/*
 * Checks how the basic triggers fire: by taps, colliders, buttons, other triggers, or their object
 * being switched on and off. The constructor loads one level for nearly all of the tests, Await
 * registers the shared handler on an object's trigger, and Fired hands over what that handler has
 * written since the last call. The tests then press through a simulated hand, through Fire or by
 * calling the trigger, and compare the names in their order.
 */
#include "Engine/App/FrameLoop.h"
#include "Engine/UI/Widgets/Button.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Overrides/ServiceOverrides.h"
#include "OstrelScript/Triggers/BasicTriggers.h"
#include "OstrelScript/Triggers/TapTrigger.h"
#include "OstrelScript/Triggers/UITriggers.h"
#include "support/Hand.h"
#include "support/LevelWorld.h"

namespace OstrelScript::Triggers {
namespace {

using Inventory::InventoryItem;
using Kind = Testing::FakePlayRecorder::Kind;
using testing::ElementsAre;

class TriggerTest : public testing::Test, public Testing::LevelWorld {
protected:
    TriggerTest() {
        // The colliders stand apart in front of the camera, so that a tap on one does not hit
        // another. Knob is a child of Left with a collider of its own, Part belongs to Group in
        // the same way, and Key starts inactive.
        LoadLevel(R"([
          { "position": [0, 0, -10], "components": [ { "$type": "Camera" }, { "$type": "PhysicsRaycaster" } ] },
          { "name": "Left", "position": [-1, 0, 0],
            "components": [ { "$type": "BoxCollider", "size": 1 }, { "$type": "TapTrigger", "$id": "left" } ],
            "children": [ { "name": "Knob", "position": [0, 2, 0], "components": [ { "$type": "BoxCollider", "size": 1 } ] } ] },
          { "name": "Right", "position": [1, 0, 0],
            "components": [ { "$type": "BoxCollider", "size": 1 }, { "$type": "TapTrigger", "$id": "right" } ] },
          { "name": "Group", "components": [ { "$type": "TapCollidersTrigger", "colliderList": [ { "$ref": "part" } ] } ],
            "children": [ { "name": "Part", "position": [0, -2, 0],
                            "components": [ { "$type": "BoxCollider", "$id": "part", "size": 1 } ] } ] },
          { "name": "Either", "components": [
            { "$type": "CombinedTrigger", "triggers": [ { "$ref": "left" }, { "$ref": "right" } ] } ] },
          { "name": "Lamp", "components": [ { "$type": "EnableTrigger" }, { "$type": "DisableTrigger" } ] },
          { "name": "Panel", "components": [ { "$type": "Canvas" }, { "$type": "GraphicRaycaster" }, { "$type": "UIRaycastEnabler" } ],
            "children": [ { "name": "Key", "active": false, "components": [
              { "$type": "Rect" }, { "$type": "Image" }, { "$type": "Button" }, { "$type": "UIButtonTrigger" } ] } ] } ])");
    }

    void Await(std::string_view path) { Get<ITriggerSource>(path).Register(handler); }
    // Reading also clears the record, so a second check does not see the same firing again.
    std::string Fired() { return std::exchange(fired, ""); }

    Testing::Hand hand{*this};
    std::string fired;
    // Writes the sender's name, with "+item" if an item came along. The cast to a reference throws
    // for a sender that is no component.
    TriggerEventHandler handler{[this](ITriggerSource& sender, const InventoryItem* item) {
        fired += dynamic_cast<Engine::Component&>(sender).Name() + (item ? "+item " : " ");
    }};
};

TEST_F(TriggerTest, ATapTriggerCanBeTouchedOnlyWhileEnabledAndAwaited) {
    auto& left = Get<TapTrigger>("Left");
    const auto isOn = [&] { return Get<Engine::Collider>("Left").IsEnabled(); };
    EXPECT_FALSE(isOn());
    Await("Left");
    // Registrations are counted: after two and one removal the trigger is still awaited and a tap
    // calls the handler once. The collider goes off only with the second removal, and it is also
    // off while the trigger is disabled, whatever the count.
    Await("Left");
    left.SetEnable(false);
    EXPECT_FALSE(isOn());
    left.SetEnable(true);
    left.Remove(handler);

    hand.Tap(hand.CenterOf("Left"));
    EXPECT_EQ(Fired(), "Left ");
    // The box has size 1 around z = 0 and the camera stands at z = -10, so the tap meets the near
    // face at -0.5.
    EXPECT_NEAR(left.LastTapPosition.z, -0.5f, 0.01f);
    EXPECT_EQ(floatingText.LastTapPosition, left.LastTapPosition);
    EXPECT_TRUE(HasLogged("triggered_tap triggerName=Left"));

    left.Remove(handler);
    EXPECT_FALSE(isOn());
}

// The start must not forget a handler that came before it, or the collider would stay off and
// could not be tapped.
TEST_F(TriggerTest, HandlersRegisteredBeforeTheStartKeepItAwaited) {
    Await("Left");
    Get<TapTrigger>("Left").PreInit();
    Get<TapTrigger>("Left").Init();
    EXPECT_TRUE(Get<Engine::Collider>("Left").IsEnabled());
}

TEST_F(TriggerTest, AnOverriddenTapIsStillRecordedButOneOnAChildIsNot) {
    Await("Left");
    hand.Tap("Knob");
    EXPECT_THAT(recorder.events, ElementsAre());

    // With the override off, the tap reaches neither the handler nor the floating text, yet it is
    // recorded.
    Resolve<Overrides::TapInputOverride>().SetEnabled(false);
    hand.Tap(hand.CenterOf("Left"));
    EXPECT_EQ(Fired(), "");
    EXPECT_EQ(floatingText.LastTapPosition, Engine::Vector3(0));
    EXPECT_THAT(recorder.events, ElementsAre(Kind::TapTriggerTap));

    // A trigger over a list of colliders knows none of these guards.
    Await("Group");
    hand.Tap("Part");
    EXPECT_EQ(Fired(), "Group ");
    // Still the one event from Left: the tap on Part fires Group without being recorded.
    EXPECT_EQ(recorder.events.size(), 1u);
}

TEST_F(TriggerTest, ATapLocksOutOthersForItsFrameAndTheNextTwo) {
    Await("Left");
    Await("Right");
    // Presses both triggers in every frame and ends each frame with a dot. Left goes first and
    // locks its own frame and the next two, so over seven frames it fires in the first, fourth and
    // seventh. Right comes second each time and never gets a turn.
    const auto everyFrame = Resolve<Engine::FrameLoop>().Subscribe(Engine::FramePhase::Pointers, [&] {
        Get<TapTrigger>("Left").OnTap({});
        Get<TapTrigger>("Right").OnTap({});
        fired += '.';
    });
    Step(7);
    EXPECT_EQ(Fired(), "Left ...Left ...Left .");
}

TEST_F(TriggerTest, AFiringCallsTheHandlersThatWereThereWhenItBegan) {
    auto& left = Get<TapTrigger>("Left");
    TriggerEventHandler late([&](auto&, auto*) { fired += "late "; });
    // During the first firing this removes the shared handler and itself and adds late. The shared
    // handler is still called, as it was there at the beginning, and late has to wait for the
    // second firing.
    TriggerEventHandler first([&](auto&, auto*) {
        left.Remove(handler);
        left.Remove(first);
        left.Register(late);
    });
    left.Register(first);
    Await("Left");
    Fire("Left");
    Fire("Left");
    EXPECT_EQ(Fired(), "Left late ");
}

TEST_F(TriggerTest, ACombinedTriggerAwaitsItsSourcesAndDropsTheItem) {
    auto& either = Get<CombinedTrigger>("Either");
    const InventoryItem key;
    Await("Either");
    EXPECT_TRUE(Get<TapTrigger>("Left").IsAwaited());
    // The source is activated with an item, but the handler gets the combined trigger as sender
    // and no item. The index counts from 0, so Right, the second source, is 1.
    Get<TapTrigger>("Right").Activate(&key);
    EXPECT_EQ(Fired(), "Either ");
    EXPECT_EQ(either.LastActiveTriggerIndex(), 1);

    either.Remove(handler);
    EXPECT_FALSE(Get<TapTrigger>("Left").IsAwaited());
}

TEST_F(TriggerTest, EnableAndDisableTriggersFollowTheirObject) {
    Get<EnableTrigger>("Lamp").Register(handler);
    // Only the enabling trigger is awaited at this point, so switching the lamp off fires nothing.
    // Afterwards both are awaited, and one switch on and one off give one firing each.
    Object("Lamp").SetActive(false);
    EXPECT_EQ(Fired(), "");
    Get<DisableTrigger>("Lamp").Register(handler);
    Object("Lamp").SetActive(true);
    Object("Lamp").SetActive(false);
    EXPECT_EQ(Fired(), "Lamp Lamp ");
}

TEST_F(TriggerTest, ColliderTriggersTellEnteringFromColliding) {
    // The sphere falls through Hoop, whose collider is a trigger, and lands on Floor, whose
    // collider is solid. Both carry one ColliderTrigger of each kind and all four are awaited, yet
    // each object fires just once.
    LoadLevel(R"([
      { "position": [0, 3, 0], "components": [ { "$type": "SphereCollider" }, { "$type": "Rigidbody" } ] },
      { "name": "Hoop", "position": [0, 1.5, 0], "components": [ { "$type": "BoxCollider", "size": 0.2, "isTrigger": true },
        { "$type": "ColliderTrigger", "isTriggerCollider": true }, { "$type": "ColliderTrigger" } ] },
      { "name": "Floor", "components": [ { "$type": "BoxCollider", "size": [9, 0.2, 9] },
        { "$type": "ColliderTrigger", "isTriggerCollider": true }, { "$type": "ColliderTrigger" } ] } ])");
    for (ColliderTrigger* trigger : GetScene().FindComponents<ColliderTrigger>())
        trigger->Register(handler);
    StepSeconds(2);
    EXPECT_EQ(Fired(), "Hoop Floor ");
}

TEST_F(TriggerTest, AButtonFiredByAScriptActsAsIfClicked) {
    int clicks = 0;
    const auto listening = Get<Engine::Button>("Key").OnClick.Subscribe([&] { ++clicks; });
    Await("Key");
    // The button is still inactive here, and the script's firing counts as a click and is recorded
    // just like the tap that follows.
    Fire("Key");
    Object("Key").SetActive(true);
    Step();
    hand.Tap("Key");
    EXPECT_EQ(Fired(), "Key Key ");
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(recorder.events, ElementsAre(Kind::UIButton, Kind::UIButton));

    // Switching this off puts the key out of the hand's reach though its object stays active.
    Get<UIRaycastEnabler>("Panel").SetEnable(false);
    EXPECT_FALSE(hand.CanReach("Key"));
}

}
}
