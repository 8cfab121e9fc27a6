/*
 * Serves two interfaces, the backend and the online services, from one database. Initialize only
 * records the environment, while reading, writing, listening and uploading need a sign-in first.
 * Failures reach the caller as exceptions of the returned task, except in Listen, which passes
 * them to onError.
 */
#pragma once

#include "Engine/Services/IBackend.h"
#include "Engine/Services/IOnlineServices.h"
#include "Platform/Services/Database.h"

namespace Engine {
class FileStore;
class IWallClock;
struct Folders;
}

namespace Platform {

class ServiceLink;

/// The backend on this device: backend.sqlite, and the uploads under storage/.
class LocalBackend final : public Engine::Object, public Engine::IBackend, public Engine::IOnlineServices {
public:
    /// How often a listener looks for what other processes wrote.
    static constexpr float PollSeconds = 1;

    LocalBackend(ServiceLink& link, Engine::Scheduler& scheduler, const DatabaseFolder& databaseFolder,
                 Engine::FileStore& files, const Engine::Folders& folders, const Engine::IWallClock& clock);

    Engine::Task<> Initialize(std::string environment) override;

    Engine::Task<> CheckDependencies() override;
    Engine::Task<Engine::BackendUser> SignInAnonymously() override;
    bool IsSignedIn() const override { return !userId.empty(); }

    // Within one object the keys rise strictly, even if the clock does not.
    std::string NewPushKey() override;
    Engine::Task<> SetJson(Engine::BackendPath path, std::string json) override;
    Engine::Task<Engine::DataSnapshot> Get(Engine::BackendPath path) override { return Read("Backend.Get", path); }
    // Tells the first outcome and then only changes. Both handlers are called without a check, so
    // neither may be empty.
    Engine::Subscription Listen(Engine::BackendPath path, std::function<void(const Engine::DataSnapshot&)> onValue,
                                std::function<void(const std::string&)> onError) override;
    // The path needs three keys or more. `onProgress` may be empty, and hears just 0 and 1.
    Engine::Task<> Upload(Engine::BackendPath path, std::string bytes, std::string contentType,
                          std::function<void(float)> onProgress) override;

private:
    /// A value, or the message of an error.
    using News = std::variant<Engine::DataSnapshot, std::string>;

    // Waits for the link, then throws PermissionDenied unless the path belongs to the signed-in
    // user.
    Engine::Task<> Admit(std::string operation, Engine::BackendPath path);
    Engine::Task<Engine::DataSnapshot> Read(std::string operation, Engine::BackendPath path);
    // Owns the event and runs until it has no subscribers.
    Engine::Task<> Watch(Engine::BackendPath path, Engine::Event<const News&> listener);

    ServiceLink& link;
    Engine::Scheduler& scheduler;
    Database database;
    Engine::FileStore& files;
    const Engine::IWallClock& clock;
    std::string storageFolder;
    // Empty until the sign-in succeeds, which is how IsSignedIn tells.
    std::string userId;
    // The number in the latest push key. It is not stored, so a new process starts from the clock.
    std::int64_t lastPushTicks = 0;
    /// Cancelled by every write, to wake the listeners.
    Engine::CancellationSource unchanged;
};

}
