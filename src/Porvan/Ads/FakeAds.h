#pragma once

#include "OstrelScript/ZLog.h"
#include "Porvan/Ads/IAd.h"

// What fills the placements until the ad service has started, and for good if it cannot.
namespace Porvan::Ads {

class FakeInterstitialAd final : public IAd {
public:
    bool IsReady() const override { return true; }
    bool Show() override {
        OstrelScript::ZLog::Log(OstrelScript::LogSys::AdMob, "Showing fake interstitial ad.");
        return true;
    }
    Engine::Task<> ShowAsync() override {
        Show();
        return Engine::CompletedTask();
    }
};

class FakeRewardedAd final : public IAdRewarded {
public:
    bool IsReady() const override { return false; }
    bool Show(std::function<void()> onReward) override {
        OstrelScript::ZLog::Log(OstrelScript::LogSys::AdMob, "Showing fake rewarded ad.");
        if (onReward)
            onReward();
        return true;
    }
};

}
