/*
 * Declares the button handlers of two menus, one for the title screen and one for inside a level.
 * Each gets its services by reference in `Construct` and keeps them as plain pointers that it does
 * not own. The handlers do not test those pointers, so `Construct` has to run before a button is
 * used. The level menu is also its own back-key provider, so the key and the close button hide the
 * panel through the same `GoBack`.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/EscService.h"

namespace Engine {
// Declaring the names is enough for pointers and references. `EscService.h` is included in full
// because `InGameMenu` derives from `IEscProvider`.
class IGamesService;
}

namespace OstrelScript::Services {
class AchievementService;
}

namespace ZSystem::GameState {
class IGameStateMachine;
class IGameStateProxy;
}

namespace Porvan {
class LocalStorage;
class SettingsBehaviour;
}

namespace Porvan::LevelSave {
class ILevelSaveService;
}

namespace Porvan::Report {
class CloudReportBehaviour;
}

namespace Porvan::Menu {

class IStoreBehaviour;

/// The buttons of the title screen.
class MainMenuBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<MainMenuBehaviour>& type);

    void Construct(IStoreBehaviour& store, ZSystem::GameState::IGameStateMachine& machine,
                   Engine::IGamesService& gamesService, LocalStorage& preferences);

    void OpenStore();
    /// Goes to the level-select scene.
    void LoadLevel();
    /// Signs in first if need be.
    void OpenAchievements();

private:
    // Receives the outcome of the sign-in that `OpenAchievements` started, failure included.
    void OnSignIn(bool success);

    /// Tells the player that signing in failed; it may be left out.
    Engine::Handle<Engine::SceneObject> signInFailedNotice;

    IStoreBehaviour* storeBehaviour = nullptr;
    ZSystem::GameState::IGameStateMachine* stateMachine = nullptr;
    Engine::IGamesService* games = nullptr;
    LocalStorage* storage = nullptr;
    // True from the tap that starts a sign-in until `OnSignIn` runs.
    bool isSigningIn = false;
};

/// The menu of a level.
class InGameMenu final : public Engine::Component, public OstrelScript::Services::IEscProvider {
public:
    static void Describe(Engine::Type<InGameMenu>& type);

    void Construct(SettingsBehaviour& settings, OstrelScript::Services::EscService& esc,
                   ZSystem::GameState::IGameStateProxy& proxy, OstrelScript::Services::AchievementService& achievements,
                   LevelSave::ILevelSaveService& saves, Report::CloudReportBehaviour& report);

    void OpenPanel();
    void ClosePanel();
    // Asks the panel and not a separate flag, so the answer stays right even if other code hides
    // the panel.
    bool CanGoBack() const override { return menuPanel->IsActiveSelf(); }
    void GoBack() override { menuPanel->SetActive(false); }

    void RestartLevel();
    void GotoMenu();
    void OpenReport();
    void OpenSettings();

private:
    // Has to be assigned, as opening, closing and `CanGoBack` use it without a test.
    // `signInFailedNotice` is tested before use.
    Engine::Handle<Engine::SceneObject> menuPanel;

    SettingsBehaviour* settingsBehaviour = nullptr;
    OstrelScript::Services::EscService* escService = nullptr;
    ZSystem::GameState::IGameStateProxy* gameStateProxy = nullptr;
    OstrelScript::Services::AchievementService* achievementService = nullptr;
    LevelSave::ILevelSaveService* levelSaveService = nullptr;
    Report::CloudReportBehaviour* reportViewBehaviour = nullptr;
};

}
