/*
 * Keeps a player's achievements and saved games in a local database. Apart from SignIn, the calls
 * that touch data go through Ask, which needs a sign-in, runs the statements as one transaction
 * and hides the details of database errors from the caller. A saved game is opened, read by the
 * version that the opening gave, and committed over that version. Each commit makes a new version,
 * so a stale one is noticed when it is read.
 */
#include "Platform/Services/LocalGamesService.h"

#include "Engine/Core/Log.h"
#include "Platform/Services/ServiceLink.h"
#include "Platform/Services/ServiceScreens.h"

#include <algorithm>

namespace Platform {

using namespace Engine;

namespace {

// A commit replaces the version that it was opened from. Two commits over one version so leave two rows: a conflict,
// which the next opening settles.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, percent INTEGER);
    CREATE TABLE IF NOT EXISTS savedGames (
        version INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, description TEXT, playTime INTEGER, bytes BLOB);
)";

int ToPercent(std::int64_t value) {
    // Clamped before it is narrowed: 4294967346 becomes 100, where a plain cast to int would leave
    // 50.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, 100));
}

}

LocalGamesService::LocalGamesService(ServiceLink& link, Scheduler& scheduler, const DatabaseFolder& folder,
                                     IServiceScreens& screens)
    : link(link), database(scheduler, folder, "games", Schema), screens(screens) {}

Task<bool> LocalGamesService::SignIn() {
    try {
        co_await link.Reach("Games.SignIn");
        // Makes sure that the database opens and has its table, so that trouble shows at the
        // sign-in and not at the first report.
        co_await database.Use([](Connection& sql) { sql.Run("SELECT 1 FROM achievements LIMIT 1"); });
    } catch (const Error& error) {
        Log::Warning("The games service refused the sign-in: {}", error.what());
        co_return false;
    }
    co_return signedIn = true;
}

Task<> LocalGamesService::ReportProgress(std::string id, int percent) {
    co_await Ask("Games.Report", [=](Connection& sql) {
        // Progress does not fall: a report of 40 over a stored 60 leaves 60.
        return sql.Run("INSERT INTO achievements VALUES (?1, ?2) ON CONFLICT DO UPDATE SET percent = max(percent, ?2)",
                       {id, ToPercent(percent)});
    });
}

Task<std::vector<AchievementProgress>> LocalGamesService::LoadAchievements() {
    const auto rows = co_await Ask("Games.Achievements", [](Connection& sql) {
        // An update keeps the row's rowid, so the order is that of the first reports.
        return sql.Run("SELECT id, percent FROM achievements ORDER BY rowid");
    });
    std::vector<AchievementProgress> achievements;
    // Another process may have stored a number out of range, so it is clamped once more.
    for (const Connection::Row& row : rows)
        achievements.push_back({row[0].text, ToPercent(row[1].number)});
    co_return achievements;
}

void LocalGamesService::ShowAchievements() {
    // A request is dropped while the previous one is still loading or on the screen.
    if (showing.IsDone())
        showing = LoadAndShowAchievements();
}

Task<SavedGame> LocalGamesService::OpenSavedGame(std::string name, ConflictResolution resolution) {
    const auto rows = co_await Ask("Games.Open", [=](Connection& sql) {
        // Settles a conflict for good by deleting all versions but one. With version 4 played for
        // 90 and version 5 for 60, LongestPlayTime keeps 4. Otherwise the factor 0 makes the play
        // times equal, and the newest version, 5, stays.
        sql.Run("DELETE FROM savedGames WHERE name = ?1 AND version != (SELECT version FROM savedGames "
                "WHERE name = ?1 ORDER BY playTime * ?2 DESC, version DESC LIMIT 1)",
                {name, resolution == ConflictResolution::LongestPlayTime ? 1 : 0});
        return sql.Run("SELECT description, version, playTime FROM savedGames WHERE name = ?", {name});
    });
    if (rows.empty())
        co_return SavedGame{name};
    co_return {name, rows[0][0].text, rows[0][1].number, rows[0][2].number};
}

Task<std::string> LocalGamesService::Read(SavedGame game) {
    // The Outdated error is thrown after this returns, so it reaches the caller as it is and not
    // as InternalError.
    const auto rows = co_await Ask("Games.Read", [=](Connection& sql) {
        return sql.Run("SELECT bytes FROM savedGames WHERE version = ?", {game.version});
    });
    // "Nothing saved" would invite the caller to overwrite the version that replaced this one.
    if (rows.empty() && game.version != 0)
        throw Error("Outdated");
    co_return rows.empty() ? "" : rows[0][0].text;
}

Task<> LocalGamesService::Commit(SavedGame game, std::string bytes, std::string description) {
    co_await Ask("Games.Commit", [=](Connection& sql) {
        // If another commit has already replaced this version, nothing is deleted here and both
        // new rows stay. AUTOINCREMENT does not reuse a version, so an old number cannot hit a
        // newer row.
        sql.Run("DELETE FROM savedGames WHERE version = ?", {game.version});
        return sql.Run("INSERT INTO savedGames VALUES (NULL, ?, ?, ?, ?)",
                       {game.name, description, game.playTime, Connection::Bytes{bytes}});
    });
}

Task<> LocalGamesService::Delete(SavedGame game) {
    // Goes by name and not by version, so versions in conflict are deleted too.
    co_await Ask("Games.Delete",
                 [=](Connection& sql) { return sql.Run("DELETE FROM savedGames WHERE name = ?", {game.name}); });
}

Task<std::vector<Connection::Row>>
LocalGamesService::Ask(std::string operation, std::function<std::vector<Connection::Row>(Connection&)> work) {
    // Outside the try block, so that the link's own error and NotSignedIn keep their messages.
    co_await link.Reach(std::move(operation));
    if (!signedIn)
        throw Error("NotSignedIn");
    try {
        co_return co_await database.Use([=](Connection& sql) {
            std::vector<Connection::Row> rows;
            // The result is carried out through `rows`, as a transaction returns nothing. If a
            // statement throws, the earlier ones are undone, so a commit cannot lose the old
            // version without storing the new.
            sql.Transaction([&] { rows = work(sql); });
            return rows;
        });
    } catch (const Error& error) {
        Log::Warning("The games service failed: {}", error.what());
        throw Error("InternalError");
    }
}

Task<> LocalGamesService::LoadAndShowAchievements() {
    // ShowAchievements gives its caller no task to await, so errors are logged here.
    try {
        co_await screens.ShowAchievements(co_await LoadAchievements());
    } catch (const Error& error) {
        Log::Warning("The achievements cannot be shown: {}", error.what());
    }
}

}
