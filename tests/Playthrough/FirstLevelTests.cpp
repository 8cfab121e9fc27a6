#include "Engine/Assets/Assets.h"
#include "Engine/Core/Error.h"
#include "Engine/UI/Widgets/Text.h"
#include "support/Walk.h"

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

/// Writes `to` in place of `from`, which must be there.
void Edit(Game& game, const std::string& file, const std::string& from, const std::string& to) {
    std::string text = game.Resolve<Engine::Assets>().ReadFile(file);
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        throw Engine::Error("{} no longer holds {}", file, from);
    game.AddContent(file, text.replace(at, from.size(), to));
}

/// As the guide's fifth step says: a scene of the project, and the sixth room of the carousel, which is the final one.
void MakeItALevelOfTheGame(Game& game) {
    Edit(game, "project.json", R"("01_04_Glasshouse"])", R"("01_04_Glasshouse", "Shed"])");
    const std::string carousel = "scenes/00_00_Diorama.json";
    Edit(game, carousel, R"({ "$asset": "levels/glasshouse/carousel" })",
         R"({ "$asset": "levels/glasshouse/carousel" }, { "$asset": "shed/carousel" })");
    Edit(game, carousel, R"("lastLevelIndex": 5, "finalLevelIndex": 4)",
         R"("lastLevelIndex": 6, "finalLevelIndex": 5)");
    Edit(game, carousel, R"({ "$ref": "tab4" })", R"({ "$ref": "tab4" }, { "$ref": "tab5" })");
    Edit(game, carousel, R"("$with": { "levelIndex": 4, "label": "5" } })",
         R"("$with": { "levelIndex": 4, "label": "5" } },
            { "name": "Tab5", "$id": "tab5", "$template": "ui/levelSelect/tab",
              "$with": { "levelIndex": 5, "label": "6" } })");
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
    MakeItALevelOfTheGame(next);
    next.Boot();
    GoToLevelSelect(next);
    EXPECT_TRUE(IsShown(next, "ShedModel/Room/After"));
    EXPECT_EQ(next.Get<Engine::Text>("ShedModel/Room/After/Line/Text").GetText(), "The door stands open");
    EXPECT_TRUE(IsShown(next, "Tab5/Highlight"));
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

}
