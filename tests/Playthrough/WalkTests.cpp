#include "Engine/Entities/Filter.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/CloudSave/SaveData.h"
#include "ZView/Inventory/InventoryComponents.h"
#include "support/Hints.h"
#include "support/Walk.h"

namespace {

using namespace Testing;
using Lines = std::vector<std::string>;

/// The current hint, the inventory and every object that is shown.
Lines Describe(Game& game) {
    using ZView::Inventory::InventoryCell;
    Lines lines{"hint " + CurrentHint(game)};
    auto& world = game.Resolve<Engine::EntityWorld>();
    for (const Engine::Entity entity : Engine::Filter<InventoryCell>(world))
        if (const InventoryCell& cell = world.Get<InventoryCell>(entity); cell.itemCount > 0)
            lines.push_back(fmt::format("cell {}: {} of item {}", cell.cellIndex, cell.itemCount, cell.itemIndex));
    for (const Engine::MeshRenderer* renderer : game.GetScene().FindComponents<Engine::MeshRenderer>())
        lines.push_back("shown " + renderer->Owner().Path());
    std::ranges::sort(lines);
    return lines;
}

Lines Difference(const Lines& expected, const Lines& actual) {
    Lines lines;
    for (const auto& [sign, from, other] :
         {std::tie("missing: ", expected, actual), std::tie("surplus: ", actual, expected)}) {
        Lines only;
        std::ranges::set_difference(from, other, std::back_inserter(only));
        for (const std::string& line : only)
            lines.push_back(sign + line);
    }
    return lines;
}

auto Progress(Game& game) {
    const auto save = game.Resolve<OstrelScript::CloudSave::ISaveManager>().Save(false);
    return std::tuple(save.newTopFinishedLevelIndex, save.cards, save.achievementData.markedAchievements,
                      save.achievementData.collectables, save.openedLevels);
}

using Level = testing::TestWithParam<Walk>;

TEST_P(Level, IsPlayedToItsEndWithTheRightHintAtEveryStep) {
    Game game;
    game.PlayLevel(GetParam().scene);
    Play(game, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, Level, testing::ValuesIn(Walks::All()), SceneName);

using ContinuedLevel = testing::TestWithParam<Walk>;

TEST_P(ContinuedLevel, IsAsItWasLeftAfterEveryActAndEndsTheSame) {
    const Walk& walk = GetParam();
    const std::vector<Act> acts = walk.Acts();

    auto game = std::make_unique<Game>();
    game->PlayLevel(walk.scene);
    Play(*game, walk);
    const auto unbroken = Progress(*game);

    game.reset();
    game = std::make_unique<Game>();
    game->PlayLevel(walk.scene);
    ReadOn(*game);
    for (std::size_t i = 0; i + 1 < acts.size(); ++i) {
        SCOPED_TRACE(fmt::format("act {}", i));
        Perform(*game, acts[i]);
        const Lines left = Describe(*game);

        game = std::make_unique<Game>(game->Quit());
        game->PlayLevel(walk.scene, true);
        ReadOn(*game);
        game->Photograph("continued");
        ASSERT_FALSE(game->HasLogged("error-loading-level"));
        ASSERT_THAT(Difference(left, Describe(*game)), testing::IsEmpty());
    }
    Perform(*game, acts.back());
    WaitForLevelSelect(*game);
    EXPECT_EQ(Progress(*game), unbroken);
}

INSTANTIATE_TEST_SUITE_P(, ContinuedLevel,
                         testing::Values(Walks::Gatehouse(), Walks::Workshop(), Walks::MapRoom(), Walks::Glasshouse()),
                         SceneName);

}
