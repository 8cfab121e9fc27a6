/*
 * Plays the written walks against real levels: to the end, with the steps that may be skipped left
 * out, and with a relaunch after each act but the last. The walks are both the script and the test
 * parameters, so the first test checks them against the carousel before their results mean
 * anything. The relaunch test compares a broken run with an unbroken one, by level description
 * after each act and by saved progress at the end.
 */
#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/CloudSave/SaveData.h"
#include "support/Levels.h"
#include "support/Walk.h"

namespace {

using namespace Testing;

// Gathers what a run leaves in the save into one tuple, so that two runs compare with a single
// equality. The achievement data goes in field by field, so a field added there is not compared
// until it is listed here.
auto Progress(Game& game) {
    const auto save = game.Resolve<OstrelScript::CloudSave::ISaveManager>().Save(false);
    return std::tuple(save.newTopFinishedLevelIndex, save.cards, save.achievementData.markedAchievements,
                      save.achievementData.collectables, save.openedLevels);
}

// The cases of a walk are those of the carousel's levels, so a walk whose scene is misspelt or renamed would be
// left out without a word, and its level never played.
TEST(Walks, AreEachOfOneLevelOfTheCarousel) {
    std::vector<std::string> scenes;
    for (const auto& level : ShippedCarousel().rooms)
        scenes.push_back(level.scene);
    std::vector<std::string> walked, strays, twice;
    for (const Walk& walk : Walks::Written()) {
        if (std::ranges::find(scenes, walk.scene) == scenes.end())
            strays.push_back(walk.scene);
        // Looked up before the push below, since otherwise each walk would be found as its own
        // twin.
        if (std::ranges::find(walked, walk.scene) != walked.end())
            twice.push_back(walk.scene);
        walked.push_back(walk.scene);
    }
    EXPECT_THAT(strays, testing::IsEmpty())
        << "walks of scenes that the carousel lacks; it has " << testing::PrintToString(scenes);
    EXPECT_THAT(twice, testing::IsEmpty()) << "scenes with two walks";
}

using Level = testing::TestWithParam<Walk>;

TEST_P(Level, IsPlayedToItsEndWithTheRightHintAtEveryStep) {
    Game game;
    game.PlayLevel(GetParam().scene);
    Play(game, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, Level, testing::ValuesIn(Walks::All()), SceneName);

using LevelWithStepsToLeaveOut = testing::TestWithParam<Walk>;

// A hint for what a later deed has made moot would send the player back for nothing.
TEST_P(LevelWithStepsToLeaveOut, IsPlayedToItsEndWithoutThemAndTheirHintsGoAtTheNextDeed) {
    Game game;
    game.PlayLevel(GetParam().scene);
    PlayLeavingOut(game, GetParam());
}

std::vector<Walk> WithStepsToLeaveOut() {
    std::vector<Walk> walks = Walks::All();
    // A walk goes when no step names a deed that passes it by. One without steps goes too, as
    // all_of holds for an empty range.
    std::erase_if(walks, [](const Walk& walk) {
        return std::ranges::all_of(walk.steps, &std::string::empty, &WalkStep::passedBy);
    });
    return walks;
}

INSTANTIATE_TEST_SUITE_P(, LevelWithStepsToLeaveOut, testing::ValuesIn(WithStepsToLeaveOut()), SceneName);

using ContinuedLevel = testing::TestWithParam<Walk>;

TEST_P(ContinuedLevel, IsAsItWasLeftAfterEveryActAndEndsTheSame) {
    const Walk& walk = GetParam();
    const std::vector<Act> acts = walk.Acts();

    auto game = std::make_unique<Game>();
    game->PlayLevel(walk.scene);
    Play(*game, walk);
    const auto unbroken = Progress(*game);

    // Destroyed first, because the assignment alone would build the new game while the old one
    // still lives.
    game.reset();
    game = std::make_unique<Game>();
    game->PlayLevel(walk.scene);
    ReadOn(*game);
    // Stops before the last act, which ends the level and leaves nothing to continue. With three
    // acts the game is relaunched after acts 0 and 1, and act 2 is performed below, so a walk
    // needs at least one act.
    for (std::size_t i = 0; i + 1 < acts.size(); ++i) {
        SCOPED_TRACE(fmt::format("act {}", i));
        Perform(*game, acts[i]);
        // Described before Quit, as the game that holds the level is replaced two lines on.
        const std::vector<std::string> left = DescribeLevel(*game);

        game = std::make_unique<Game>(game->Quit());
        game->PlayLevel(walk.scene, true);
        ReadOn(*game);
        game->Photograph("continued");
        ASSERT_FALSE(game->HasLogged("error-loading-level"));
        ASSERT_THAT(Difference(left, DescribeLevel(*game)), testing::IsEmpty());
    }
    Perform(*game, acts.back());
    WaitForLevelSelect(*game);
    EXPECT_EQ(Progress(*game), unbroken);
}

INSTANTIATE_TEST_SUITE_P(, ContinuedLevel, testing::ValuesIn(Walks::OfSavedLevels()), SceneName);

}
