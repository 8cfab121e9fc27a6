#pragma once

#include "Engine/Tasks/Task.h"

#include <functional>

namespace Porvan::Ads {

/// The game's ad placements. Showing one that is not ready does nothing.
class IAdmobProvider {
public:
    virtual ~IAdmobProvider() = default;

    /// `onInit` is called once the ad service has answered, whether or not it works.
    virtual void Initialize(std::function<void()> onInit) = 0;

    /// Completes when the ad is closed, or at once when there is none.
    virtual Engine::Task<> ShowIntAfterLevelAsync() = 0;

    virtual bool RewardedHintIsReady() const = 0;
    virtual void ShowRewHint() = 0;
    virtual bool RewardedKeysIsReady() const = 0;
    virtual void ShowRewKey() = 0;
    virtual bool RewardedCoinsIsReady() const = 0;
    virtual void ShowRewCoins() = 0;
    virtual bool RewardedCoinsx5IsReady() const = 0;
    virtual void ShowRewAfterLevelCoins() = 0;
    virtual void ShowRewPlay() = 0;
};

}
