/*
 * Handles the buttons of a title menu and of a menu inside a level, mostly by passing each press
 * on to a service from `Construct`. Achievements open at once for a signed-in player, and
 * otherwise after a sign-in that succeeds. The level menu keeps no open flag: the panel's active
 * state serves as one, and opening or closing by button also updates the back-key service. Report
 * and settings close the panel first, so it is neither visible nor registered when they open.
 */
#include "Porvan/Menu/Menus.h"

#include "Engine/Reflection/Type.h"
#include "Engine/Services/IGamesService.h"
#include "OstrelScript/IGameStateProxy.h"
#include "OstrelScript/Services/AchievementService.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/GameState/States.h"
#include "Porvan/LevelSave/ILevelSaveService.h"
#include "Porvan/Menu/IStoreBehaviour.h"
#include "Porvan/Report/CloudReportBehaviour.h"
#include "Porvan/Settings/LocalStorage.h"
#include "Porvan/Settings/SettingsBehaviour.h"

namespace Porvan::Menu {

using namespace Engine;
using namespace ZSystem::GameState;
using OstrelScript::LogSys;
namespace ZLog = OstrelScript::ZLog;

void MainMenuBehaviour::Describe(Type<MainMenuBehaviour>& type) {
    type.Field("signInFailedNotice", &MainMenuBehaviour::signInFailedNotice)
        .Method("OpenStore", &MainMenuBehaviour::OpenStore)
        .Method("LoadLevel", &MainMenuBehaviour::LoadLevel)
        .Method("OpenAchievements", &MainMenuBehaviour::OpenAchievements);
}

void MainMenuBehaviour::Construct(IStoreBehaviour& store, IGameStateMachine& machine, IGamesService& gamesService,
                                  LocalStorage& preferences) {
    storeBehaviour = &store;
    stateMachine = &machine;
    games = &gamesService;
    storage = &preferences;
}

void MainMenuBehaviour::OpenStore() {
    storeBehaviour->OpenStoreCoins();
}

void MainMenuBehaviour::LoadLevel() {
    stateMachine->ChangeState<LoadDioramaState>();
}

void MainMenuBehaviour::OpenAchievements() {
    // `isSigningIn` allows one attempt at a time: a tap while one is pending matches neither
    // branch and does nothing.
    if (games->IsSignedIn())
        games->ShowAchievements();
    else if (!std::exchange(isSigningIn, true))
        games->SignIn().Then(*this, [this](bool success) { OnSignIn(success); });
}

void MainMenuBehaviour::OnSignIn(bool success) {
    // Cleared for both outcomes, because a flag left set after a failure would block each later
    // attempt.
    isSigningIn = false;
    if (!success) {
        ZLog::Log(LogSys::PlayGames, "Did not login to Social Platform");
        if (signInFailedNotice)
            signInFailedNotice->SetActive(true);
        return;
    }
    ZLog::Log(LogSys::PlayGames, "Logged to Social Platform");
    // Written on success only; a failed attempt leaves the stored value as it was.
    storage->SetDeclinedPlayGames(false);
    games->ShowAchievements();
}

void InGameMenu::Describe(Type<InGameMenu>& type) {
    type.Field("menuPanel", &InGameMenu::menuPanel)
        .Method("OpenPanel", &InGameMenu::OpenPanel)
        .Method("ClosePanel", &InGameMenu::ClosePanel)
        .Method("RestartLevel", &InGameMenu::RestartLevel)
        .Method("GotoMenu", &InGameMenu::GotoMenu)
        .Method("OpenReport", &InGameMenu::OpenReport)
        .Method("OpenSettings", &InGameMenu::OpenSettings);
}

void InGameMenu::Construct(SettingsBehaviour& settings, OstrelScript::Services::EscService& esc, IGameStateProxy& proxy,
                           OstrelScript::Services::AchievementService& achievements,
                           LevelSave::ILevelSaveService& saves, Report::CloudReportBehaviour& report) {
    settingsBehaviour = &settings;
    escService = &esc;
    gameStateProxy = &proxy;
    achievementService = &achievements;
    levelSaveService = &saves;
    reportViewBehaviour = &report;
}

void InGameMenu::OpenPanel() {
    // A press while the panel is open ends here, so the same menu is not provided to the service
    // twice.
    if (CanGoBack())
        return;
    menuPanel->SetActive(true);
    escService->Provide(*this);
}

void InGameMenu::ClosePanel() {
    // `GoBack` hides the panel and leaves the service alone, as the back key takes the entry off
    // itself. Closing by button has no such help, so the removal follows here.
    GoBack();
    escService->Remove(*this);
}

void InGameMenu::RestartLevel() {
    achievementService->AchieveReplay();
    gameStateProxy->ReloadLevel();
}

void InGameMenu::GotoMenu() {
    gameStateProxy->ExitLevel();
}

void InGameMenu::OpenReport() {
    // The panel has to go before the report opens, because a report takes a picture of the next
    // frame and the menu would be in it.
    ClosePanel();
    // The save is made first, as its result is what the report is opened with.
    reportViewBehaviour->Open(levelSaveService->SaveCurrent());
}

void InGameMenu::OpenSettings() {
    ClosePanel();
    settingsBehaviour->OpenSettings();
}

}
