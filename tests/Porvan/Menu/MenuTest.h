#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/Services/AchievementService.h"
#include "Porvan/Settings/LocalStorage.h"
#include "support/Game.h"

namespace Testing {

/// The real game with its shipped menus, before any scene has loaded.
class MenuTest : public testing::Test {
protected:
    /// The project is built on first use, so that a test can first replace content.
    template <class T>
    T& Service() {
        if (game.App().Scenes().BuildOrder().empty())
            game.LoadProject();
        return game.Resolve<T>();
    }
    Porvan::Energy::IEnergyManager& Energy() { return Service<Porvan::Energy::IEnergyManager>(); }
    Porvan::LocalStorage& Storage() { return Service<Porvan::LocalStorage>(); }

    /// A flag of the project's installer.
    void SwitchOn(std::string_view flag) {
        std::string project = game.Resolve<Engine::Assets>().ReadFile("project.json");
        game.AddContent("project.json",
                        project.insert(project.find(R"("coinsDisplay")"), fmt::format(R"("{}": true, )", flag)));
    }

    void VisitMenu() {
        Service<ZSystem::GameState::IGameStateMachine>().ChangeState<ZSystem::GameState::LoadMenuState>();
        game.WaitForState("LoadMenuState");
        game.WaitForScene("00_00_MainMenu");
        game.Step(2);
    }
    /// Past the daily reward, which the first visit of a day shows.
    void VisitBareMenu() {
        VisitMenu();
        hand.Back();
    }
    /// To its end, and until the reward has been counted up.
    void WatchAd(std::string_view button) {
        hand.Tap(button);
        game.StepSeconds(6);
        hand.Tap("AdPlacard/Page/Close");
        game.StepSeconds(2.2f);
    }

    bool Shows(std::string_view path) { return game.Object(path).IsActiveInHierarchy(); }
    std::string TextOf(std::string_view path) { return game.Get<Engine::Text>(path).GetText(); }
    bool HasEarned(const std::string& id) {
        return std::ranges::count(Service<OstrelScript::Services::AchievementService>().Data().markedAchievements, id);
    }

    Game game;
    Hand& hand = game.hand;
};

}
