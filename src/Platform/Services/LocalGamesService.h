/*
 * Declares the games service, whose calls need a successful SignIn first. Data calls return tasks
 * that throw on failure, whereas SignIn answers false and ShowAchievements only logs. A SavedGame
 * is a handle to one version, so it goes stale once that version is replaced.
 */
#pragma once

#include "Engine/Services/IGamesService.h"
#include "Platform/Services/Database.h"

namespace Platform {

class IServiceScreens;
class ServiceLink;

/// The account of this device's player, in games.sqlite.
class LocalGamesService final : public Engine::Object, public Engine::IGamesService {
public:
    LocalGamesService(ServiceLink& link, Engine::Scheduler& scheduler, const DatabaseFolder& folder,
                      IServiceScreens& screens);

    bool IsSignedIn() const override { return signedIn; }
    Engine::Task<bool> SignIn() override;

    // Values outside 0 to 100 are clamped, and a lower value than the stored one changes nothing.
    Engine::Task<> ReportProgress(std::string id, int percent) override;
    Engine::Task<std::vector<Engine::AchievementProgress>> LoadAchievements() override;
    void ShowAchievements() override;

    Engine::Task<Engine::SavedGame> OpenSavedGame(std::string name, Engine::ConflictResolution resolution) override;
    // Gives an empty text for version 0, and throws Outdated if another version is gone.
    Engine::Task<std::string> Read(Engine::SavedGame game) override;
    // The play time is taken from `game`, so the caller updates it there before the commit.
    Engine::Task<> Commit(Engine::SavedGame game, std::string bytes, std::string description) override;
    Engine::Task<> Delete(Engine::SavedGame game) override;

private:
    /// Runs `work` as one transaction of the signed-in player.
    Engine::Task<std::vector<Connection::Row>> Ask(std::string operation,
                                                   std::function<std::vector<Connection::Row>(Connection&)> work);
    Engine::Task<> LoadAndShowAchievements();

    ServiceLink& link;
    Database database;
    IServiceScreens& screens;
    // Set by the first successful sign-in and not cleared afterwards.
    bool signedIn = false;
    // The latest showing, kept to tell whether it is over.
    Engine::Task<> showing;
};

}
