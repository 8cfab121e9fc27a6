/*
 * Runs script entries that act on the view, the controls, the shell, animations and physics. Load
 * puts the entries on an object named Thing and adds a last entry that pops the back button
 * override. HasEnded looks for that call, which is how a test tells a script that waits from one
 * that has run through. The view, the overrides and the shell record their calls as text, and
 * TakeCalls hands them over and empties the record, so the order of the checks matters.
 */
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Services/GameStatus.h"
#include "OstrelScript/Services/IBackButtonService.h"
#include "OstrelScript/Triggers/TapTrigger.h"
#include "OstrelScript/Variables/SoftRestartVariable.h"
#include "OstrelScript/VirtualMachine/VM.h"
#include "OstrelScript/ZScript/ZScriptObject.h"
#include "support/Matchers.h"
#include "support/RoomWorld.h"

namespace OstrelScript {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WorldInstructionTest : public testing::Test {
protected:
    /// The entries run on an object "Thing" (`$id` "thing") with those components, each followed by a comma.
    void Load(const std::string& entries, const std::string& components = "") {
        world.LoadObjects(R"({ "name": "Thing", "$id": "thing", "components": [)" + components +
                          R"({ "$type": "ZScriptObject", "$guid": "script", "script": [)" + entries +
                          R"(, { "$type": "PopBackInteractableOverride" }] }] })");
        // Calls made while loading are dropped here, so the tests see only what the script itself
        // causes.
        world.view.TakeCalls();
        world.overrides.TakeCalls();
    }

    /// Whether the script has come to its end since the last call.
    bool HasEnded() { return std::ranges::count(world.overrides.TakeCalls(), "PopBackButton") > 0; }
    // Shared by the whole world and not rebuilt with Thing, so a test sets the view and level it
    // needs after Load.
    Services::GameStatus& Status() { return world.Resolve<Services::GameStatus>(); }
    Engine::Transform& Pose() { return world.Object("Thing").GetTransform(); }

    // The four walls are the same object, which is enough for a Room to load. The trailing comma
    // fits the components argument of Load.
    static constexpr const char* RoomJson =
        R"({ "$type": "Room", "walls": [{ "$ref": "thing" }, { "$ref": "thing" }, { "$ref": "thing" }, { "$ref": "thing" }] },)";
    // Moves x evenly from 0 to 6 in one second. The text stops after "loop", and the caller adds
    // the value and the closing brace.
    static constexpr const char* Slide =
        R"({ "tracks": [{ "property": "position.x", "interpolation": "Linear", "keys": [[0, 0], [1, 6]] }], "loop": )";

    Testing::RoomWorld world;
};

TEST_F(WorldInstructionTest, ViewRequestsGoOutAtOnce) {
    // Some rows pin which field wins. A plain CloseupExit ignores its direction; with
    // overrideTopRotation, direction 1 means TopRight, while for CloseupTopExit it means TopLeft.
    // The distance 2 in zoomData beats the zoomDistance 9.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Closeup", "closeupObject": { "$ref": "thing" })", "CloseUp Thing"},
        {R"("CloseupZoom", "CloseupObject": { "$ref": "thing" })", "CloseupZoom Thing"},
        {R"("CloseupExit", "direction": 1)", "ExitCloseUp"},
        {R"("CloseupExit", "overrideTopRotation": true, "direction": 1)", "ExitAllCloseUps false true TopRight"},
        {R"("CloseupTopExit", "isInstant": true, "direction": 1)", "ExitAllCloseUps true false TopLeft"},
        {R"("InspectItem", "inspectItemObject": { "$ref": "thing" })", "InspectItem Thing"},
        {R"("InspectItemZoom", "zoomData": { "distance": 2 }, "zoomDistance": 9)", "InspectItemZoom 2"},
        {R"("InspectItemZoomExit")", "ExitInspectItemZoom"},
        {R"("InspectItemExit")", "ExitInspectItem"},
        {R"("RotateToViewInstant", "view": "BottomLeft")", "SetView 3"},
        {R"("CameraShakeHit", "amplitude": 1, "damping": 2, "duration": 3)", "Hit 1 2 3"},
        {R"("CameraShakeStart", "amplitude": 4)", "StartShake 4"},
        {R"("CameraShakeStop")", "StopShake"},
    };
    for (const auto& [entry, call] : cases) {
        Load(R"({ "$type": )" + entry + "}", R"({ "$type": "InspectItemObject" },
            { "$type": "CloseupObject", "closeupData": { "closeupLevel": "CloseupLevel1" } },)");
        world.Step();
        EXPECT_THAT(world.view.TakeCalls(), ElementsAre(call));
        // The end is reached in the same frame as the request, so none of these entries waits for
        // the view.
        EXPECT_TRUE(HasEnded()) << entry;
    }
}

TEST_F(WorldInstructionTest, EveryKindDescribesItselfWithNothingLinked) {
    for (const Engine::RegisteredType& type : world.Resolve<Engine::TypeRegistry>().All()) {
        // Types without a factory cannot be created on their own and are passed over.
        const auto object = type.makeObject ? type.makeObject() : nullptr;
        if (const auto* definition = dynamic_cast<const Instructions::IInstructionDefinition*>(object.get())) {
            EXPECT_NE(definition->Description(), "") << type.name;
            // The matcher also accepts an empty list. What it rules out is a link to an object
            // that nobody set, and the call itself shows that a definition copes with null
            // references.
            EXPECT_THAT(definition->GetLinkedObjects(), testing::Each(nullptr)) << type.name;
        }
    }
}

TEST_F(WorldInstructionTest, RoomMoveWaitsForTheViewToRest) {
    Load(R"({ "$type": "RoomMove", "Room": { "$ref": "thing" }, "MoveData": { "duration": 5 } },
            { "$type": "RoomMove", "MoveData": { "Room": { "$ref": "thing" }, "duration": 5 } })",
         RoomJson);
    // While the view is in transition the move is held back, for ten frames here, and not dropped.
    world.view.isTransitioning = true;
    world.Step(10);
    EXPECT_THAT(world.view.TakeCalls(), IsEmpty());
    world.view.isTransitioning = false;
    world.Step(2);
    // The first entry names its own Room and so does not use the duration 5 of its MoveData, which
    // gives 1. The second has its room inside MoveData and takes the duration from there.
    EXPECT_THAT(world.view.TakeCalls(), ElementsAre("MoveRoom Thing 1", "MoveRoom Thing 5"));
}

TEST_F(WorldInstructionTest, RotateToViewTakesTheShorterWayAndGivesUpOnASkippedView) {
    struct Case {
        int from;
        int to;
        std::string side;
        std::vector<int> reached;
    };
    // Views count modulo 4: from -1 to 3 is no turn at all, and from 0 to 3 is one step right to
    // -1. A half turn, from 4 to 2, goes left by way of 5 and 6. In the last case the view jumps
    // by two and never meets 1, so the entry stops after four requests, and it keeps to the side
    // it chose at the start.
    const Case cases[] = {{-1, 3, "", {}}, {0, 3, "right", {-1}}, {4, 2, "left", {5, 6}}, {0, 1, "left", {2, 4, 6, 8}}};
    // With no transition under way the entry would stop waiting after a few frames, as the test of
    // a refused turn shows, and the ten steps below would be too long.
    world.view.isTransitioning = true;
    for (const auto& [from, to, side, reached] : cases) {
        Load(fmt::format(R"({{ "$type": "RotateToView", "IsBlocking": true, "view": {} }})", to));
        Status().currentView = from;
        for (const int view : reached) {
            world.Step(10);
            EXPECT_THAT(world.view.TakeCalls(), ElementsAre("RotateNextFrame " + side));
            EXPECT_FALSE(HasEnded());
            // Reporting the finished rotation is what lets the entry compare views and ask for the
            // next turn.
            Status().SetRotationFinished(view);
        }
        world.Step(2);
        EXPECT_TRUE(HasEnded()) << from << " to " << to;
        // A rotation that finishes after the script has ended must not bring another request.
        Status().SetRotationFinished(to + 1);
        EXPECT_THAT(world.view.TakeCalls(), IsEmpty());
    }
}

TEST_F(WorldInstructionTest, ARefusedTurnDoesNotHoldTheScriptForEver) {
    for (const std::string kind : {R"("RotateView")", R"("RotateToView", "view": 2)"}) {
        for (const bool isInspecting : {false, true}) {
            Load(R"({ "IsBlocking": true, "$type": )" + kind + "}");
            // Two ways for a turn not to happen: the view stays at rest, or it is in transition
            // because an item is being inspected. Neither will ever report a finished rotation.
            world.view.isTransitioning = isInspecting;
            Status().currentLevel = isInspecting ? CloseupLevel::InspectItem : CloseupLevel::NoCloseup;
            // After two frames the entry must still wait, since a turn starts a frame late. After
            // five it must have let go.
            world.Step(2);
            EXPECT_FALSE(HasEnded()) << "the view has not had its turn yet";
            world.Step(3);
            EXPECT_TRUE(HasEnded()) << kind << isInspecting;
        }
    }
}

TEST_F(WorldInstructionTest, ACinematicLocksTheControlsAndGivesThemBack) {
    Load(R"({ "$type": "CinematicStart", "SwitchCamera": true, "cinematicCamera": { "$ref": "thing" } },
            { "$type": "WaitForSeconds", "duration": 0.1 }, { "$type": "CinematicStop" },
            { "$type": "PushOverrides" }, { "$type": "PopOverrides" }, { "$type": "PushBackInteractableOverride" })",
         R"({ "$type": "Camera" },)");
    world.Step();
    EXPECT_THAT(world.overrides.TakeCalls(), ElementsAre("Push Cinematic false false false"));
    // SwitchCamera turns the main camera off for the length of the cinematic.
    EXPECT_FALSE(world.Object("Main Camera").IsActiveSelf());
    // Longer than the wait of 0.1 seconds, so the rest of the script runs within this call.
    world.StepSeconds(0.2f);
    EXPECT_TRUE(world.Object("Main Camera").IsActiveSelf());
    // The first Pop belongs to CinematicStop. The PopBackButton at the end comes from the entry
    // that Load adds.
    EXPECT_THAT(world.overrides.TakeCalls(),
                ElementsAre("Pop", "Push Manual true true true", "Pop", "PushBackButton false", "PopBackButton"));
}

TEST_F(WorldInstructionTest, ServicesAndCardsReachTheShell) {
    // The card is marked before it is checked, so the check finds card 7 collected and switches
    // Thing off. An empty LevelAsset stands for level 1.
    Load(R"({ "$type": "LevelSave" }, { "$type": "LevelLoad" }, { "$type": "CustomBackButtonShow" },
            { "$type": "LevelMarkFinish", "LevelAsset": { "levelIndex": 3 } },
            { "$type": "LevelFinish", "LevelAsset": {} },
            { "$type": "MarkCardCollected", "card": { "cardIndex": 7 } },
            { "$type": "CheckCardCollected", "card": { "cardIndex": 7 }, "cardObject": { "$ref": "thing" } })");
    world.Step();
    // Saving, loading and the cards leave no call in the shell; only the two finishing entries do.
    EXPECT_THAT(world.shell.TakeCalls(), ElementsAre("MarkFinished 3", "CompleteLevel 1"));
    EXPECT_TRUE(world.Resolve<Services::CustomBackButton>().ShowBackButton());
    EXPECT_FALSE(world.Object("Thing").IsActiveSelf());
}

TEST_F(WorldInstructionTest, ASoftRestartCarriesItsFlagOverOnce) {
    // Looked up anew on each use, because every load builds Thing and its variable again.
    const auto flag = [&]() -> auto& { return world.Get<Variables::SoftRestartVariable>("Thing"); };
    const auto load = [&] { Load(R"({ "$type": "SoftRestart" })", R"({ "$type": "SoftRestartVariable" },)"); };
    load();
    flag().SetValue(true);
    world.Step();
    EXPECT_THAT(world.shell.TakeCalls(), ElementsAre("ReloadLevel"));
    load();
    EXPECT_TRUE(flag().Value());
    // The value was handed over to the load before this one, so a further load starts from false.
    load();
    EXPECT_FALSE(flag().Value());
}

TEST_F(WorldInstructionTest, ATapPositionIsWrittenForPlayersAndScriptsAlike) {
    Load(R"({ "$type": "TriggerActivate", "TriggerSource": { "$ref": "thing" } })",
         R"({ "$type": "BoxCollider" }, { "$type": "TapTrigger" }, { "$type": "MonoVariableV3", "$id": "where" },
            { "$type": "AssignLastTapPosition", "TapTrigger": { "$ref": "thing" },
              "Variable": { "$ref": "where" }, "offset": [0, 0.5, 0] },)");
    const auto& where = world.Get<Variables::MonoVariableV3>("Thing");
    auto& trigger = world.Get<Triggers::TapTrigger>("Thing");
    world.Step();
    // The script activates the trigger without a tap point, so the result is the origin plus the
    // offset of 0.5.
    EXPECT_THAT(where.Value(), Testing::IsAt(0, 0.5f, 0));
    // A player's tap takes the same way with its own point: 2 + 0.5 gives the height 2.5.
    trigger.OnTap({1, 2, 3});
    EXPECT_THAT(where.Value(), Testing::IsAt(1, 2.5f, 3));

    EXPECT_TRUE(trigger.IsAwaited());
    // Index 3, counted from zero in the order given to Load, is the AssignLastTapPosition. While
    // it is enabled it counts as waiting for the trigger, even with no script doing so. A
    // component added before it would shift the index.
    trigger.Owner().Components()[3]->SetEnabled(false);
    EXPECT_FALSE(trigger.IsAwaited());
}

TEST_F(WorldInstructionTest, ABlockingClipHoldsTheScriptToItsEnd) {
    const std::string clip = std::string(Slide) + "false }";
    for (const std::string& entry :
         {R"("AnimationPlay", "isBlocking": true, "AnimationPlayer": { "$ref": "thing" }, "AnimationClip": )" + clip,
          R"("AnimationPlayTransition", "IsBlocking": true, "EndpointAnimation": { "$ref": "thing" },
              "ClipTransition": { "clip": )" +
              clip + "}"}) {
        Load(R"({ "$type": )" + entry + "}", R"({ "$type": "AnimationPlayer" }, { "$type": "EndpointAnimation" },)");
        // The clip lasts one second: 58 frames fall just short of it, and the six that follow
        // carry it past the end, where x stays at 6.
        world.Step(58);
        EXPECT_FALSE(HasEnded()) << entry;
        world.Step(6);
        EXPECT_TRUE(HasEnded()) << entry;
        EXPECT_FLOAT_EQ(Pose().Position().x, 6);
    }
}

TEST_F(WorldInstructionTest, ARepeatingClipStaysListedOnceAndLetsTheLevelBeSaved) {
    Load(R"({ "$type": "Label", "LabelName": "again" },
            { "$type": "AnimationRepeatingPlay", "AnimationPlayer": { "$ref": "thing" }, "AnimationClip": )" +
             std::string(Slide) + R"(true } },
            { "$type": "WaitForTrigger", "Trigger": { "$ref": "thing" } }, { "$type": "GotoLabel", "LabelName": "again" })",
         R"({ "$type": "AnimationPlayer" }, { "$type": "ManualTrigger" },)");
    auto& script = world.Get<ZScript::ZScriptObject>("Thing");
    bool wasBusy = false;
    // The subscription is kept in a variable so that it stays alive while the script runs. It
    // starts after loading and must never be called, since a repeating clip is not to count as a
    // transition.
    const auto started = script.OnStartTransition.Subscribe([&](auto&) { wasBusy = true; });
    world.Step();
    // Sends the script back to the label, so the same clip is started a second time.
    world.Fire("Thing");
    world.Step(92);
    EXPECT_FALSE(wasBusy);
    // The two are the repeating clip and the WaitForTrigger. A clip listed anew on each round
    // would make it three.
    EXPECT_EQ(script.Machine()->GetRunning().size(), 2);
    // The clip is in the middle of its second pass, so x is near half of 6. Without the repeat it
    // would rest at 6.
    EXPECT_NEAR(Pose().Position().x, 3, 0.3f);

    // After restoring, x is 0 and stays there for ten frames, so the clip is not picked up from
    // the snapshot.
    world.Restore(world.Snapshot());
    world.Step(10);
    EXPECT_EQ(Pose().Position().x, 0);
}

TEST_F(WorldInstructionTest, AForceFreesTheBodyAndSpinsItUnlessAtPositionIsSet) {
    // The body starts kinematic, and a kinematic body does not answer to forces, so any movement
    // shows that the entry has freed it. Gravity is off to leave the impulse as the only cause.
    for (const bool atPosition : {true, false}) {
        Load(
            fmt::format(R"({{ "$type": "ForceAdd", "forceData": {{ "rigidbody": {{ "$ref": "thing" }},
                "force": [0, 0, 2], "forceMode": "Impulse", "position": [0.5, 0, 0], "atPosition": {} }} }})",
                        atPosition),
            R"({ "$type": "BoxCollider", "size": 1 }, { "$type": "Rigidbody", "isKinematic": true, "useGravity": false },)");
        world.Step(15);
        EXPECT_NEAR(Pose().Position().z, 0.5f, 0.1f);
        // An impulse along z, applied 0.5 to the side, turns the body. That happens with
        // atPosition false; with true the rotation stays within one degree.
        EXPECT_EQ(Engine::Angle(Pose().Rotation(), {}) < 1, atPosition);
    }
}

}
}
