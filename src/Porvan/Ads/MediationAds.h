#pragma once

#include "Engine/Core/Event.h"
#include "Porvan/Ads/IAd.h"

namespace Engine {
class IAdUnit;
}

namespace Porvan::MediationAds {

/// Logs what happens to one of the service's ads, and loads the next after each close and each failed load.
class MediationAd {
public:
    MediationAd(const MediationAd&) = delete;

    bool IsReady() const;
    void LoadAd();

protected:
    /// `kind` begins each log line.
    MediationAd(Engine::IAdUnit& unit, std::string kind);
    ~MediationAd() = default;

    void Report(std::string_view what) const;

    Engine::IAdUnit& unit;
    Engine::Subscriptions handlers;

private:
    /// The ad has closed or has failed to open.
    virtual void OnShowEnded() {}

    std::string kind;
};

class MediationInterstitial final : public MediationAd {
public:
    explicit MediationInterstitial(Engine::IAdUnit& interstitial) : MediationAd(interstitial, "Interstitial ad") {}

    bool Show(const std::string& placementId);
    /// The task to complete when the next show ends.
    void SetTask(Engine::CompletionSource<> showEnded) { source = std::move(showEnded); }

private:
    void OnShowEnded() override;

    std::optional<Engine::CompletionSource<>> source;
};

class MediationRewarded final : public MediationAd {
public:
    explicit MediationRewarded(Engine::IAdUnit& rewarded);

    /// A reward goes to the callback of the latest show.
    void Show(std::function<void()> onReward, const std::string& placementId);

private:
    std::function<void()> onRewardCallback;
};

class MediationInterstitialProxy final : public Ads::IAd {
public:
    MediationInterstitialProxy(MediationInterstitial& interstitial, std::string placementId)
        : masInterstitial(interstitial), placementId(std::move(placementId)) {}

    void LoadAd() { masInterstitial.LoadAd(); }
    bool IsReady() const override { return masInterstitial.IsReady(); }
    bool Show() override { return masInterstitial.Show(placementId); }
    Engine::Task<> ShowAsync() override;

private:
    MediationInterstitial& masInterstitial;
    std::string placementId;
};

class MediationRewardedProxy final : public Ads::IAdRewarded {
public:
    MediationRewardedProxy(MediationRewarded& rewarded, std::string placementId)
        : masRewarded(rewarded), placementId(std::move(placementId)) {}

    bool IsReady() const override { return masRewarded.IsReady(); }
    bool Show(std::function<void()> onReward) override;

private:
    MediationRewarded& masRewarded;
    std::string placementId;
};

}
