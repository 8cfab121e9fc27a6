/*
 * Plays the online backend with a local database and a folder of files. Calls first reach the
 * service link, which can refuse them by throwing, and then do their work on the database's worker
 * thread. Access to data also passes Admit, which needs an earlier SignInAnonymously and a path
 * that belongs to that user. Listeners run as polling loops, and a SetJson on this object wakes
 * them early by cancelling a token that they share.
 */
#include "Platform/Services/LocalBackend.h"

#include "Engine/Core/Guid.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/WallClock.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Files/Folders.h"
#include "Platform/Services/JsonTree.h"
#include "Platform/Services/ServiceLink.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT);
    CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, json TEXT);
    CREATE TABLE IF NOT EXISTS uploads (path TEXT PRIMARY KEY, contentType TEXT);
)";

}

LocalBackend::LocalBackend(ServiceLink& link, Scheduler& scheduler, const DatabaseFolder& databaseFolder,
                           FileStore& files, const Folders& folders, const IWallClock& clock)
    : link(link),
      scheduler(scheduler),
      database(scheduler, databaseFolder, "backend", Schema),
      files(files),
      clock(clock),
      storageFolder(folders.services + "/storage") {}

Task<> LocalBackend::Initialize(std::string environment) {
    co_await link.Reach("Online.Initialize");
    co_await database.Use(
        [=](Connection& sql) { sql.Run("REPLACE INTO settings VALUES ('environment', ?)", {environment}); });
}

Task<> LocalBackend::CheckDependencies() {
    co_await link.Reach("Backend.Check");
    // The row itself does not matter: asking for one opens the database and fails if the table
    // cannot be read.
    co_await database.Use([](Connection& sql) { sql.Run("SELECT 1 FROM nodes LIMIT 1"); });
}

Task<BackendUser> LocalBackend::SignInAnonymously() {
    co_await link.Reach("Backend.SignIn");
    // The fresh id is stored only if there is none yet, and the second statement reads whichever
    // is there. So the user stays the same for as long as the database lasts, even when two
    // processes sign in together.
    userId = co_await database.Use([fresh = Guid::New().ToString()](Connection& sql) {
        sql.Run("INSERT OR IGNORE INTO settings VALUES ('user', ?)", {fresh});
        return sql.Run("SELECT value FROM settings WHERE name = 'user'").at(0)[0].text;
    });
    co_return {userId, "Anonymous"};
}

std::string LocalBackend::NewPushKey() {
    // Two calls at tick 100 give 100 and 101, and a clock that is set back does not lower the
    // number. With the zero padding, later keys so sort after earlier ones as text; the random
    // tail tells apart the keys of different processes.
    lastPushTicks = std::max(lastPushTicks + 1, clock.UtcNow().Ticks());
    return fmt::format("{:016x}{:08x}", lastPushTicks, static_cast<std::uint32_t>(Guid::New().low));
}

Task<> LocalBackend::SetJson(BackendPath path, std::string json) {
    co_await Admit("Backend.Set", path);
    co_await database.Use([=](Connection& sql) { JsonTree::Write(sql, path, json); });
    // The new source is in place before the old one is cancelled, so a listener that wakes takes a
    // token that is not yet spent. A failed write throws earlier and wakes nobody.
    std::exchange(unchanged, {}).Cancel();
}

Subscription LocalBackend::Listen(BackendPath path, std::function<void(const DataSnapshot&)> onValue,
                                  std::function<void(const std::string&)> onError) {
    Event<const News&> listener;
    // Subscribed before Watch starts, as its loop ends when nobody listens.
    Subscription subscription = listener.Subscribe([=](const News& news) {
        if (const auto* value = std::get_if<DataSnapshot>(&news))
            onValue(*value);
        else
            onError(std::get<std::string>(news));
    });
    Watch(std::move(path), std::move(listener));
    return subscription;
}

Task<> LocalBackend::Upload(BackendPath path, std::string bytes, std::string contentType,
                            std::function<void(float)> onProgress) {
    co_await Admit("Backend.Upload." + (path.keys.empty() ? "" : path.keys.front()), path);
    // A file in the place of the user's folder would block all later uploads.
    if (path.keys.size() < 3)
        throw Error("InvalidPath");
    // Refuses keys such as .. or ones with a slash before the path becomes a file name.
    const std::string place = JsonTree::Join(path);
    if (onProgress)
        onProgress(0);
    // The file comes first, so a failed write leaves no row for an upload that is not there.
    co_await files.WriteAsync(storageFolder + '/' + place, std::move(bytes));
    co_await database.Use(
        [=](Connection& sql) { sql.Run("REPLACE INTO uploads VALUES (?, ?)", {place, contentType}); });
    if (onProgress)
        onProgress(1);
}

Task<> LocalBackend::Admit(std::string operation, BackendPath path) {
    co_await link.Reach(std::move(operation));
    // Checked after the wait, against the user of that moment. The second key must be the user's
    // own id: scores/ID/best passes for the user ID and for no other.
    if (!IsSignedIn() || path.keys.size() < 2 || path.keys[1] != userId)
        throw Error("PermissionDenied");
}

Task<DataSnapshot> LocalBackend::Read(std::string operation, BackendPath path) {
    co_await Admit(std::move(operation), path);
    co_return co_await database.Use([=](Connection& sql) { return JsonTree::Read(sql, path); });
}

Task<> LocalBackend::Watch(BackendPath path, Event<const News&> listener) {
    std::string lastTold;
    while (listener.HasSubscribers()) {
        // Taken before the read: a write that happens during it cancels this token, and the loop
        // reads again without a pause.
        const CancellationToken written = unchanged.Token();
        News news;
        std::string gist;
        try {
            gist = news.emplace<DataSnapshot>(co_await Read("Backend.Listen", path)).json;
        } catch (const Error& error) {
            gist = news.emplace<std::string>(error.what());
        }
        // The first value is told even if nothing is stored, as that reads null and not an empty
        // text. An error that repeats is told once, and the watch goes on after it.
        if (std::exchange(lastTold, gist) != gist)
            Guarded(nullptr, [&] { listener.Raise(news); });

        const Task<> pause = scheduler.RealDelay(PollSeconds).AsTask();
        // Ends at the next write through this object, or after the pause, which picks up what
        // other processes wrote.
        co_await scheduler.Until([&] { return pause.IsDone() || written.IsCancelled(); });
    }
}

}
