#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tasks/Task.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// A place in the backend's database or file storage: `BackendPath{{"reports", userId}} / key`. A user reaches only
/// what lies under their own id, the second key. A key that holds a path fails the operation.
struct BackendPath {
    BackendPath operator/(std::string key) const {
        BackendPath child = *this;
        child.keys.push_back(std::move(key));
        return child;
    }

    std::vector<std::string> keys;
};

struct DataSnapshot {
    struct Child {
        std::string key;
        std::string json;
    };

    /// "null" when there is nothing.
    std::string json;
    /// In key order.
    std::vector<Child> children;
};

struct BackendUser {
    std::string id;
    std::string displayName;
};

/// The backend's users, database and file storage. Every answer, a failure too, comes in a later frame.
class IBackend {
public:
    virtual ~IBackend() = default;

    /// Fails, with the reason as its message, when the backend is not available and cannot be mended.
    virtual Task<> CheckDependencies() = 0;

    /// The same user in every run.
    virtual Task<BackendUser> SignInAnonymously() = 0;
    virtual bool IsSignedIn() const = 0;

    /// A unique key that sorts after the earlier ones.
    virtual std::string NewPushKey() = 0;
    /// Replaces the value with all below it; "null" removes it.
    virtual Task<> SetJson(BackendPath path, std::string json) = 0;
    virtual Task<DataSnapshot> Get(BackendPath path) = 0;
    /// Hears the present value and then every change, whoever made it. It keeps listening after an error.
    virtual Subscription Listen(BackendPath path, std::function<void(const DataSnapshot&)> onValue,
                                std::function<void(const std::string&)> onError) = 0;

    /// `onProgress`, which may be empty, gets the part that is sent, in [0, 1].
    virtual Task<> Upload(BackendPath path, std::string bytes, std::string contentType,
                          std::function<void(float)> onProgress) = 0;
};

}
