/*
 * Plays the whole game while the services fail, answer late or stay silent, and checks that the
 * final level is still recorded as finished.
 */
#include "Engine/Assets/Assets.h"
#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/CloudSave/SaveData.h"
#include "Platform/Services/ServiceLink.h"
#include "support/Levels.h"
#include "support/Walk.h"

namespace Testing {
namespace {

struct Network {
    const char* name;
    Platform::ServiceLink::Condition condition;
};

using AllServices = testing::TestWithParam<Network>;

TEST_P(AllServices, DownFromLaunchStillLetTheGameBeFinished) {
    Game game;
    // Set before the first act of play, so that no part of the walk sees working services.
    game.Resolve<Platform::ServiceLink>().Set("", GetParam().condition);
    PlayWholeGame(game);

    const auto save = game.Resolve<OstrelScript::CloudSave::ISaveManager>().Save(false);
    EXPECT_EQ(save.newTopFinishedLevelIndex, ReadCarousel(game.Resolve<Engine::Assets>()).final);
    // Each also accepts an empty list, so a condition that causes no errors passes too.
    EXPECT_THAT(game.TakeErrors(), testing::Each(testing::HasSubstr("NetworkError")));
}

INSTANTIATE_TEST_SUITE_P(, AllServices,
                         testing::Values(Network{"Failing", {.fails = true}}, Network{"Slow", {.delay = 1}},
                                         Network{"Silent", {.silent = true}}),
                         [](const auto& info) { return info.param.name; });

}
}
