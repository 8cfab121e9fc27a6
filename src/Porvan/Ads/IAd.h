#pragma once

#include "Engine/Tasks/Task.h"

#include <functional>

namespace Porvan::Ads {

/// An interstitial at one placement.
class IAd {
public:
    virtual ~IAd() = default;

    virtual bool IsReady() const = 0;
    virtual bool Show() = 0;
    /// Completes when the ad is closed or could not be opened.
    virtual Engine::Task<> ShowAsync() = 0;
};

/// A rewarded ad at one placement.
class IAdRewarded {
public:
    virtual ~IAdRewarded() = default;

    virtual bool IsReady() const = 0;
    virtual bool Show(std::function<void()> onReward) = 0;
};

}
