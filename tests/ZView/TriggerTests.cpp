/*
 * Checks what depends on where the camera is or is heading: close-up triggers, buttons and hint
 * variables. The tests step a single frame after a request to catch the change at the start of a
 * move, then settle to see that arriving does what it should and no more. Parts that the level
 * lacks are added at run time, as a probe component or as a template from JSON.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/Widgets/Button.h"
#include "OstrelScript/Hints/HintVariables.h"
#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "OstrelScript/SceneGuid/IGuidRepository.h"
#include "ViewWorld.h"
#include "ZView/Triggers/ButtonTriggerEnabler.h"
#include "ZView/Triggers/CloseupColliderManager.h"

using namespace Testing;
using namespace testing;
using namespace OstrelScript::Triggers;
using OstrelScript::CloseupLevel;

namespace {

/// Fires on every switch, as a close-up exit trigger does.
struct ExitProbe final : Engine::Component, ITriggerControl {
    // The probe belongs to the room view itself, so leaving the outermost close-up is the way to
    // its level.
    CloseupLevel AllowedLevel() const override { return CloseupLevel::NoCloseup; }
    TriggerType GetTriggerType() const override { return TriggerType::CloseupExitTrigger; }
    // Counts calls and ignores the value, so switching off would show up as well.
    void SetEnable(bool) override { ++fired; }
    bool GetEnable() const override { return false; }

    int fired = 0;
};

TEST(ViewTriggers, ACloseupExitTriggerFiresOnTheWayToItsLevelButNotOnLoading) {
    ViewWorld world;
    auto& probe = world.Object("Level").AddComponent<ExitProbe>();
    world.Get<ZView::CloseupColliderManager>("Level").RegisterTrigger(probe);
    world.Resolve<OstrelScript::SceneGuid::IGuidRepository>().Register(OstrelScript::SceneGuid::GuidDefinition(probe));

    world.Enter({"Cabinet", "Casket"});
    // Loads a state two close-ups deep, in which the probe must stay silent. The first exit after
    // it only goes from Casket back to Cabinet, which is not yet the probe's level.
    world.Restore(world.Snapshot());
    world.View().Exit();
    world.Settle();
    EXPECT_EQ(probe.fired, 0);
    world.View().Exit();
    world.Step();
    // It fires in the first frame of the way out, and the check after settling shows that arriving
    // does not fire it again.
    EXPECT_EQ(probe.fired, 1);
    world.Settle();
    EXPECT_EQ(probe.fired, 1);
}

TEST(ViewTriggers, ButtonsAreInertDuringCloseupsAndItemZoomsButNotRotations) {
    ViewWorld world;
    auto& button = world.Get<Engine::Button>("Arrow");
    button.Owner().AddComponent<ZView::ButtonTriggerEnabler>();
    world.View().RotateLeft();
    world.Step();
    EXPECT_TRUE(button.IsInteractable());
    // Asked for while the turn is still running, so the button has to go from usable to inert
    // within the next frame.
    world.View().CloseUp(world.Closeup("Cabinet"));
    world.Step();
    EXPECT_FALSE(button.IsInteractable());
    world.Settle();
    EXPECT_TRUE(button.IsInteractable());

    for (const bool isZooming : {true, false}) {
        // Raises the signal by hand, so the camera stays at rest in Cabinet and only the zoom flag
        // can account for the change. Cabinet's own trigger is off in both passes, as its close-up
        // is already open.
        world.Resolve<OstrelScript::Inventory::Item3dDisplay>().OnInTransitionChanged.Raise(isZooming);
        world.Step();
        EXPECT_EQ(button.IsInteractable(), !isZooming);
        EXPECT_EQ(world.Trigger("Casket").GetEnable(), !isZooming);
        EXPECT_FALSE(world.Trigger("Cabinet").GetEnable());
    }
}

TEST(HintCloseups, FollowTheCameraFromTheMomentItSetsOut) {
    ViewWorld world;
    // Both cameras of the close-up are the same disabled one, and the observer ties the variable
    // inNook to that close-up.
    world.AddContent("observer.json", R"({ "name": "Hints", "components": [
        { "$type": "CloseupObject", "$id": "nook", "closeupData": { "closeupLevel": "CloseupLevel1",
            "leftCamera": { "$ref": "spot" }, "rightCamera": { "$ref": "spot" } } },
        { "$type": "Camera", "$id": "spot", "enabled": false },
        { "$type": "HintCloseupObserver", "hintCloseupLinks": [ { "variableName": "inNook", "closeupObject": { "$ref": "nook" } } ] } ] })");
    auto& hints = world.Resolve<Porvan::Hints::HintVariablesBehaviour>();
    hints.AddBoolVariable().guid = "inNook";
    world.GetScene().Instantiate(world.Resolve<Engine::Assets>().Load<Engine::Template>("observer"));

    world.View().CloseUp(world.Closeup("Hints"));
    world.Step();
    EXPECT_TRUE(hints.GetBoolValue("inNook"));
    world.Settle();
    world.Enter({"Casket"});
    // The variable follows the current close-up only: going deeper clears it, although Hints is
    // still what Exit returns to.
    EXPECT_FALSE(hints.GetBoolValue("inNook"));
    world.View().Exit();
    world.Step();
    EXPECT_TRUE(hints.GetBoolValue("inNook"));
}

}
