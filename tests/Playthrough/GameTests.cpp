#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/CloudSave/SaveData.h"
#include "support/Walk.h"

namespace {

using namespace Testing;

bool IsShown(Game& game, std::string_view path) {
    const Engine::SceneObject* object = game.TryObject(path);
    return object && object->IsActiveInHierarchy();
}

void Tap(Game& game, const std::string& button) {
    game.WaitFor(button, [&] { return IsShown(game, button) && game.hand.CanReach(button); });
    game.hand.Tap(button);
}

/// Goes on to the next room, with the reward of the finished level if it offers one.
void GoOn(Game& game) {
    game.WaitFor("the buttons after the level", [&] {
        return (IsShown(game, "AfterLevel/WithCoins") && game.hand.CanReach("AfterLevel/WithCoins")) ||
               (IsShown(game, "AfterLevel/Onward") && game.hand.CanReach("AfterLevel/Onward"));
    });
    Tap(game, IsShown(game, "AfterLevel/WithCoins") ? "AfterLevel/WithCoins" : "AfterLevel/Onward");
}

TEST(WholeGame, IsPlayedFromTheFirstLaunchToTheLastCardByTouchesAlone) {
    const std::vector<Walk> walks = Walks::All();
    Game game;
    game.Boot();
    ASSERT_EQ(game.GetScene().Name(), walks.front().scene);
    Play(game, walks.front());

    for (std::size_t level = 1; level < walks.size(); ++level) {
        SCOPED_TRACE(walks[level].scene);
        GoOn(game);
        Tap(game, "LevelSelect/Play");
        game.WaitForScene(walks[level].scene);
        Play(game, walks[level]);
    }

    // The last level leads home. Every card of the game is collected, and every achievement that play can earn.
    game.StepSeconds(4);
    game.Photograph("end");
    Tap(game, "AfterLevel/ToMenu");
    game.WaitForScene("00_00_MainMenu");
    const auto save = game.Resolve<OstrelScript::CloudSave::ISaveManager>().Save(false);
    EXPECT_EQ(save.newTopFinishedLevelIndex, static_cast<int>(walks.size()) - 1);
    constexpr std::size_t CardsInTheGame = 12;
    ASSERT_GE(save.cards.size(), CardsInTheGame);
    EXPECT_EQ(std::count(save.cards.begin(), save.cards.begin() + CardsInTheGame, true), CardsInTheGame);
    EXPECT_THAT(save.achievementData.markedAchievements,
                testing::IsSupersetOf({"keeperCards", "clockmakerCards", "cartographerCards", "astronomerCards",
                                       "botanistCards", "allCards", "beaver", "marksman", "fireflies"}));
}

}
