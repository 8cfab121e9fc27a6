#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/CloudSave/SaveData.h"
#include "support/Walk.h"

namespace {

using namespace Testing;

TEST(WholeGame, IsPlayedFromTheFirstLaunchToTheLastCardByTouchesAlone) {
    Game game;
    PlayWholeGame(game);

    // The last level leads home. Every card of the game is collected, and every achievement that play can earn.
    const auto save = game.Resolve<OstrelScript::CloudSave::ISaveManager>().Save(false);
    EXPECT_EQ(save.newTopFinishedLevelIndex, static_cast<int>(Walks::All().size()) - 1);
    constexpr std::size_t CardsInTheGame = 12;
    ASSERT_GE(save.cards.size(), CardsInTheGame);
    EXPECT_EQ(std::count(save.cards.begin(), save.cards.begin() + CardsInTheGame, true), CardsInTheGame);
    EXPECT_THAT(save.achievementData.markedAchievements,
                testing::IsSupersetOf({"keeperCards", "clockmakerCards", "cartographerCards", "astronomerCards",
                                       "botanistCards", "allCards", "beaver", "marksman", "fireflies"}));
}

}
