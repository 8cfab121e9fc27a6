/*
 * Runs view instructions as blocking steps of a level script and checks that the script gets past
 * them, whether or not the turn can take place. Run builds a small template of a manual trigger
 * and a script with two steps; the second step fires the trigger, so hearing it proves that the
 * first one has let go.
 */
#include "ViewWorld.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "OstrelScript/Triggers/ITriggerSource.h"

namespace ZView {
namespace {

class ScriptedTurnTest : public testing::Test {
protected:
    /// Runs one blocking entry; false when the script never gets past it.
    bool Run(const std::string& entry) {
        // The counter gives each script its own content name, as one test runs several in the same
        // world.
        const std::string name = fmt::format("script{}", ++scripts);
        world.AddContent(name + ".json", R"({ "components": [{ "$type": "ManualTrigger", "$id": "done" },
          { "$type": "ZScriptObject", "script": [
            { "IsBlocking": true, "$type": )" +
                                             entry + R"( },
            { "$type": "TriggerActivate", "TriggerSource": { "$ref": "done" } }] }] })");
        const auto& script = world.GetScene().Instantiate(world.Resolve<Engine::Assets>().Load<Engine::Template>(name));
        bool isDone = false;
        OstrelScript::Triggers::TriggerEventHandler done([&](auto&, auto*) { isDone = true; });
        script.RequireComponent<OstrelScript::Triggers::ITriggerSource>().Register(done);
        return world.StepUntil([&] { return isDone; });
    }

    Testing::ViewWorld world;
    int scripts = 0;
};

TEST_F(ScriptedTurnTest, TheScriptGoesOnOnceTheViewIsReached) {
    ASSERT_TRUE(Run(R"("RotateToView", "view": "BottomRight")"));
    world.ExpectRoomView("Study", 2);
    ASSERT_TRUE(Run(R"("RotateView")"));
    world.ExpectRoomView("Study", 1);
}

TEST_F(ScriptedTurnTest, TheScriptGoesOnWhenTheViewCannotBeReached) {
    world.Enter({"Cabinet"});
    // There is no turning inside a close-up, yet the blocking step must end.
    EXPECT_TRUE(Run(R"("RotateView")"));

    world.RequestMove("Pantry");
    world.Settle();
    // BottomRight is view 2, which the pantry does not have.
    EXPECT_TRUE(Run(R"("RotateToView", "view": "BottomRight")"));
    world.Settle();
    EXPECT_FALSE(world.isBusy);
}

}
}
