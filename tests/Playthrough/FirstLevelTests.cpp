#include "Engine/Assets/Assets.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/CloudSave/SaveData.h"
#include "support/Levels.h"
#include "support/Walk.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Testing;

/// From the main menu, past the daily reward if it shows.
void GoToLevelSelect(Game& game) {
    const auto canTap = [&](const std::string& button) { return IsShown(game, button) && game.hand.CanReach(button); };
    game.WaitFor("the play button", [&] {
        if (canTap("Take"))
            game.hand.Tap("Take");
        return canTap("MainMenu/Buttons/Play");
    });
    game.hand.Tap("MainMenu/Buttons/Play");
    game.WaitForScene("00_00_Diorama");
}

/// As the guide's fifth step says: a scene of the project, and a room of the carousel after the last one, which
/// becomes the final one. Gives the room.
int MakeItALevelOfTheGame(Game& game) {
    auto& assets = game.Resolve<Engine::Assets>();
    Engine::Json project = Engine::ParseJson(assets.ReadFile("project.json"), "project.json");
    project.at("scenes").push_back("Shed");
    game.AddContent("project.json", project.dump());

    Engine::Json level = Engine::ParseJson(assets.ReadFile("shed/level.json"), "shed/level.json");
    const std::string file = "scenes/00_00_Diorama.json";
    Engine::Json scene = Engine::ParseJson(assets.ReadFile(file), file);
    Engine::Json& buttons = FindObject(scene, "$type", "PlayButtonManager");
    const int room = buttons.at("lastLevelIndex");
    buttons["lastLevelIndex"] = room + 1;
    buttons["finalLevelIndex"] = room;
    level["levelIndex"] = room;
    game.AddContent("shed/level.json", level.dump());
    Engine::Json& models = FindObject(scene, "$type", "DioramaBehaviour").at("dioramaTemplates");
    models.insert(models.begin() + room, Engine::Json::object({{"$asset", "shed/carousel"}}));
    FindObject(scene, "$type", "DioramaTabsBehaviour")
        .at("tabButtons")
        .push_back(Engine::Json::object({{"$ref", "shedTab"}}));
    FindObject(scene, "name", "Tabs")
        .at("children")
        .push_back(Engine::Json::object({{"name", fmt::format("Tab{}", room)},
                                         {"$id", "shedTab"},
                                         {"$template", "ui/levelSelect/tab"},
                                         {"$with", {{"levelIndex", room}, {"label", std::to_string(room + 1)}}}}));
    game.AddContent(file, scene.dump());
    return room;
}

// The level that docs/authoring.md builds from an empty file, opened and played as it says: if it stops working, so
// does the guide.
TEST(FirstLevel, FromTheGuideIsOpenedOnTheCarouselAndPlayedByTouchesToItsDoneLine) {
    Game game;
    MakeItALevelOfTheGame(game);
    game.LoadProject();
    for (const char* button : {"OpenAllLevels", "GiveAllCards"}) {
        game.App().Scenes().LoadScene("Development");
        game.Step();
        game.hand.Tap(button);
        game.WaitFor("the next scene", [&] { return game.GetScene().Name() != "Development"; });
        game.StepSeconds(2);
    }

    Game next(game.Quit());
    const int room = MakeItALevelOfTheGame(next);
    next.Boot();
    GoToLevelSelect(next);
    EXPECT_TRUE(IsShown(next, "ShedModel/Room/After"));
    EXPECT_EQ(next.Get<Engine::Text>("ShedModel/Room/After/Line/Text").GetText(), "The door stands open");
    EXPECT_TRUE(IsShown(next, fmt::format("Tab{}/Highlight", room)));
    TapWhenReady(next, "LevelSelect/FinalAgain");
    next.WaitForScene("Shed");

    const std::string key = "levels/gatehouse/items/key";
    Play(next,
         {"Shed", {{"takeKey", {Walks::Tap("Shed/North/Key")}}, {"openDoor", {Walks::Use(key, "Shed/East/Lock")}}}});
    EXPECT_TRUE(IsShown(next, "ShedModel/Room/Finishing"));
    TapWhenReady(next, "AfterLevel/ToMenu");
    next.WaitForScene("00_00_MainMenu");
    GoToLevelSelect(next);
    EXPECT_TRUE(IsShown(next, "ShedModel/Room/After"));
}

// Without a walk of its own, it is checked as every level is, and walked past in the whole game, which it ends.
TEST(FirstLevel, WithoutAWalkIsContinuedAsItWasLeft) {
    ExpectToRestAndContinue({.scene = "Shed", .asset = "shed/level", .model = "ShedModel"},
                            [](Game& game) { MakeItALevelOfTheGame(game); });
}

TEST(FirstLevel, WithoutAWalkEndsTheWholeGame) {
    Game game;
    const int room = MakeItALevelOfTheGame(game);
    PlayWholeGame(game);
    EXPECT_TRUE(game.HasLogged("payload: (Shed, False)"));
    const auto save = game.Resolve<OstrelScript::CloudSave::ISaveManager>().Save(false);
    EXPECT_EQ(save.newTopFinishedLevelIndex, room);
}

}
