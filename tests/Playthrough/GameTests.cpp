/*
 * Plays the whole game once and then compares the save with the level and achievement assets. The
 * expected cards and achievements are worked out from those assets and the walks, so the test
 * follows when levels or characters are added.
 */
#include "Engine/Assets/Assets.h"
#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/CloudSave/SaveData.h"
#include "OstrelScript/Services/AchievementService.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Porvan/Save/CardCollection.h"
#include "support/Levels.h"
#include "support/Walk.h"

namespace {

using namespace Testing;

TEST(WholeGame, IsPlayedFromTheFirstLaunchToTheLastCardByTouchesAlone) {
    Game game;
    PlayWholeGame(game);

    // The final level leads home. Every card of the walked levels is collected, and every achievement that they earn.
    auto& assets = game.Resolve<Engine::Assets>();
    const Carousel carousel = ReadCarousel(assets);
    const auto& cards = game.Resolve<Porvan::CardCollection>();
    std::set<int> walkedCards;
    std::vector<std::string> achievements;
    // The final index is included: with a final of 3 the rooms 0 to 3 are looked at. Rooms without
    // a walk are passed over and expect nothing.
    for (const Level& level : carousel.rooms | std::views::take(carousel.final + 1)) {
        const std::optional<Walk> walk = Walks::Find(level.scene);
        if (!walk)
            continue;
        achievements.insert(achievements.end(), walk->achievements.begin(), walk->achievements.end());
        for (const auto& card : assets.Load<OstrelScript::Services::LevelAsset>(level.asset).cards) {
            EXPECT_TRUE(cards.CheckCollected(*card)) << level.scene << " card " << card->cardIndex;
            walkedCards.insert(card->cardIndex);
        }
    }
    const auto& settings = assets.Load<OstrelScript::Services::AchievementAssets>("settings/achievements");
    bool isEveryCardWalked = true;
    for (const auto& character : settings.characters) {
        // A character's achievement is expected only if all its cards lie in walked levels. One
        // card elsewhere also rules out the achievement for all cards.
        if (std::ranges::all_of(character.cards,
                                [&](const auto& card) { return walkedCards.contains(card->cardIndex); }))
            achievements.push_back(character.achievement->id);
        else
            isEveryCardWalked = false;
    }
    if (isEveryCardWalked)
        achievements.push_back(settings.allCards->id);

    const auto save = game.Resolve<OstrelScript::CloudSave::ISaveManager>().Save(false);
    EXPECT_EQ(save.newTopFinishedLevelIndex, carousel.final);
    // A superset will do, because play may mark achievements that are not worked out here.
    EXPECT_THAT(save.achievementData.markedAchievements, testing::IsSupersetOf(achievements));
}

}
