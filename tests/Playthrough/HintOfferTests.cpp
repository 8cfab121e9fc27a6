#include "Engine/Graphics/Screen.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Hints/LocatorAnimationBehaviour.h"
#include "OstrelScript/IEnergyManager.h"
#include "support/Hints.h"
#include "support/MemoryFileSystem.h"
#include "support/Walk.h"

namespace {

using namespace Testing;

bool IsOnScreen(Game& game, const std::string& marker) {
    return IsShown(game, marker) &&
           Engine::Rect{{}, game.Resolve<Engine::Screen>().Size()}.Contains(game.hand.CenterOf(marker));
}

/// The marker over the scene, one of several, or one on an inventory cell.
bool IsAMarkerShown(Game& game) {
    if (IsOnScreen(game, "Locator/Marker"))
        return true;
    if (const Engine::SceneObject* markers = game.TryObject("MultiLocator")) {
        for (const Engine::SceneObject* marker : markers->Children())
            if (IsOnScreen(game, "MultiLocator/" + marker->Name()))
                return true;
    }
    for (const Engine::SceneObject* root : game.GetScene().Roots()) {
        for (const auto* cell : root->GetComponentsInChildren<Porvan::Hints::LocatorAnimationBehaviour>())
            if (cell->Owner().IsActiveInHierarchy())
                return true;
    }
    return false;
}

/// Pays for the current hint with just the coins it costs, as a player would.
void PayForTheHint(Game& game, const std::string& place) {
    SCOPED_TRACE(place);
    const std::string hint = CurrentHint(game);
    auto& energy = game.Resolve<Porvan::Energy::IEnergyManager>();
    const int price = std::stoi(game.Get<Engine::Text>("ForCoins/Tag/Label").GetText());
    energy.ChangeCoins(price - energy.Coins());
    TapWhenReady(game, "HintButton/ForCoins");
    game.Settle();

    bool isShown = false;
    if (IsShown(game, "HintPanel/Window")) {
        game.Photograph("hint");
        isShown = true;
        // Its marker starts from the panel, and with it any move of the view.
        TapWhenReady(game, IsShown(game, "HintPanel/Window/Card/Show") ? "HintPanel/Window/Card/Show"
                                                                       : "HintPanel/Window/Card/Close");
        game.Settle();
    }
    game.StepSeconds(0.5f);
    game.Photograph("marked");
    EXPECT_TRUE(isShown || IsAMarkerShown(game)) << "the hint for \"" << hint << "\" showed nothing";
    EXPECT_EQ(CurrentHint(game), hint) << "the hint's own move passed it";
    EXPECT_TRUE(IsShown(game, "HintButton/Free")) << "the hint for \"" << hint << "\" is not offered free";
}

using LevelWithEveryHintPaidFor = testing::TestWithParam<Walk>;

// Wherever the player stands when they pay, what they paid for is what they get, and it stays theirs. Each hint is
// asked in a copy of the level as the walk left it, so that the walk goes on from where it stands.
TEST_P(LevelWithEveryHintPaidFor, ShowsEachWhereItIsAskedAndOffersItFreeAfter) {
    const Walk& walk = GetParam();
    auto game = std::make_unique<Game>();
    game->PlayLevel(walk.scene);
    Play(*game, walk, [&](Game&, const std::string& place) -> Game& {
        Game::Device device = game->Quit();
        {
            Game asked({device.disk->Copy()});
            asked.PlayLevel(walk.scene, true);
            ReadOn(asked);
            PayForTheHint(asked, place);
        }
        game = std::make_unique<Game>(device);
        game->PlayLevel(walk.scene, true);
        ReadOn(*game);
        return *game;
    });
}

INSTANTIATE_TEST_SUITE_P(, LevelWithEveryHintPaidFor, testing::ValuesIn(Walks::OfSavedLevels()), SceneName);

}
