#pragma once

#include "Engine/Scene/Component.h"

namespace OstrelScript::Services {

/// Lets one tap handler win: once taken, the lock holds for that frame and the next two.
class GlobalInputLock final : public Engine::Component {
public:
    [[nodiscard]] bool AcquireLock();
    /// Frees the lock if it was taken more than a frame ago.
    void TryReleaseLock();

private:
    void OnLateUpdate() override { TryReleaseLock(); }

    /// The frame in which it was taken.
    std::optional<std::int64_t> lockAcquired;
};

}
