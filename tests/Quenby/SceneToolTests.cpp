/*
 * Runs the scene-editing tools on small scenes written inline as JSON and checks which components
 * or objects are left. The fixture reads such a scene into a Scene of its own, beside the one that
 * its Game plays, and hands back the tool found in it. Results are compared as ordered lists of
 * components or messages, so the order of objects in the JSON matters too.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/ComponentLoop.h"
#include "Engine/Scene/SceneReader.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "OstrelScript/SceneGuid/GuidComponent.h"
#include "Quenby/SceneTools/Cleaners.h"
#include "Quenby/SceneTools/DebugSceneSaveNormalizer.h"
#include "support/Game.h"

namespace {

using namespace Engine;
using namespace Porvan::Dbg;
using namespace testing;
using namespace Testing;

/// A scene that is read and not played, as an editor holds one.
class SceneTools : public Test {
protected:
    template <class Tool>
    Tool& Read(std::string_view objects) {
        // The doubled braces are literal ones for fmt; the caller's objects go in the single pair.
        // The caller passes them without the enclosing brackets, separated by commas.
        game.AddContent("edited.json", fmt::format(R"({{ "objects": [ {} ] }})", objects));
        ReadScene("edited.json", scene, game.Resolve<Assets>());
        return *scene.FindComponent<Tool>();
    }

    /// Every component, as "path:Class".
    std::vector<std::string> Components() const {
        std::vector<std::string> names;
        // Inactive objects are included, as the tools have to deal with those as well. An object
        // without components leaves no trace in this list.
        for (const Component* component : scene.FindComponents<Component>(Inactive::Include))
            names.push_back(component->Owner().Path() + ':' + TypeName(typeid(*component)));
        return names;
    }

    Game game;
    // The loop and the scene borrow from the game and the scene from the loop, so the order of
    // these members matters: they are built downwards and destroyed upwards.
    ComponentLoop loop{game.Resolve<Time>(), game.Resolve<RoutineRunner>()};
    Scene scene{"Edited", game.App().Scope(), game.Resolve<Assets>(), loop};
};

TEST_F(SceneTools, TheNormalizerAddsWhatIsMissingOnce) {
    // Ball lacks an endpoint and gets one, although it is inactive. Lid already has one and is
    // reported instead. Lamp has two endpoints that need guids.
    auto& normalizer = Read<DebugSceneSaveNormalizer>(R"(
        { "name": "Tool", "components": [ { "$type": "DebugSceneSaveNormalizer" } ] },
        { "name": "Ball", "active": false, "components": [ { "$type": "Rigidbody" } ] },
        { "name": "Lid", "components": [ { "$type": "Rigidbody" }, { "$type": "EndpointV3", "$guid": "lid" } ] },
        { "name": "Lamp", "components": [ { "$type": "EndpointBool" }, { "$type": "EndpointQt" } ] })");

    normalizer.AddGuids();
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Already have EndpointQt or EndpointV3 to Lid"));
    // Lamp gets its GuidComponent in the count for EndpointBool, so nothing is left to add for
    // EndpointQt. That one component then holds a guid for each of the two endpoints.
    EXPECT_THAT(game.Messages(), IsSupersetOf({"Added EndpointPlacement to Rigidbodies times: <b> 1 </b>",
                                               "Added GuidComponents to EndpointBool times: <b> 1 </b>",
                                               "Added GuidComponents to EndpointQt times: <b> 0 </b>"}));
    EXPECT_THAT(scene.Find("Lamp")->RequireComponent<OstrelScript::SceneGuid::GuidComponent>().GuidList(), SizeIs(2));

    // The second run must not add anything: the list below has each component once. It lacks the
    // tool, which DeleteSelf() has removed.
    normalizer.AddGuids();
    normalizer.DeleteSelf();
    game.TakeErrors();
    EXPECT_THAT(Components(), ElementsAre("Ball:Rigidbody", "Ball:EndpointPlacement", "Ball:GuidComponent",
                                          "Lid:Rigidbody", "Lid:EndpointV3", "Lid:GuidComponent", "Lamp:EndpointBool",
                                          "Lamp:EndpointQt", "Lamp:GuidComponent"));
}

TEST_F(SceneTools, TheCleanerLeavesTheLookOfTheRooms) {
    const std::string tool = R"({ "name": "Tool", "components": [ { "$type": "SceneObjectCleanerBehaviour" } ] })";
    // Attic is inactive and its Lamp has parts of both sorts: the renderer and the light stay,
    // while physics, animation and script go. Sun is in no room and loses its light.
    Read<SceneObjectCleanerBehaviour>(tool + R"(,
        { "name": "Sun", "components": [ { "$type": "Light" } ] },
        { "name": "Attic", "active": false, "components": [ { "$type": "Room", "$guid": "attic" } ], "children": [
          { "name": "Lamp", "components": [ { "$type": "MeshRenderer" }, { "$type": "Light" }, { "$type": "BoxCollider" },
            { "$type": "Rigidbody" }, { "$type": "AnimationPlayer" }, { "$type": "ZScriptObject" } ] } ] })")
        .Clean();
    EXPECT_THAT(Components(),
                ElementsAre("Tool:SceneObjectCleanerBehaviour", "Attic/Lamp:MeshRenderer", "Attic/Lamp:Light"));

    // Here the tool is loaded into the running game, in a scene with nothing else in it, and
    // refuses to clean.
    game.Load('[' + tool + ']');
    EXPECT_THROW(game.Get<SceneObjectCleanerBehaviour>("Tool").Clean(), Error);
}

TEST_F(SceneTools, OnlyTheTopmostInactiveObjectsCount) {
    auto& cleaner = Read<InactiveSceneObjectCleanerBehaviour>(R"(
        { "name": "Root", "components": [ { "$type": "InactiveSceneObjectCleanerBehaviour" } ], "children": [
          { "name": "On", "children": [ { "name": "Deep", "active": false } ] },
          { "name": "Off", "active": false, "children": [ { "name": "Inside", "active": false } ] } ] })");

    cleaner.PrintInactive();
    // Inside is left out because its parent Off is inactive already. Deep counts, as everything
    // above it is active.
    EXPECT_THAT(game.Messages(), ElementsAre("Root/Off: Off", "Root/On/Deep: Deep"));

    // With On as the root only Deep is in range, so Off survives the deletion.
    cleaner.rootObject = scene.Find("Root/On");
    cleaner.CountInactiveUnderRoot();
    EXPECT_EQ(cleaner.inactiveCount, 1);
    cleaner.DeleteInactiveUnderRoot();
    EXPECT_FALSE(scene.Find("Root/On/Deep"));
    EXPECT_TRUE(scene.Find("Root/Off"));
    // Deleting also clears the root and the count, so a further call needs its root set anew.
    EXPECT_FALSE(cleaner.rootObject);
    EXPECT_EQ(cleaner.inactiveCount, 0);
}

}
