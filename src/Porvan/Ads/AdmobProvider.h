#pragma once

#include "OstrelScript/IAdmobProvider.h"
#include "Porvan/Ads/MediationAds.h"

namespace Engine {
struct AdConfiguration;
class IAdService;
}

namespace Porvan::Ads {

struct AdRewards;
struct AdSettings;
class ConsentManager;

/// Starts with placeholders, and replaces them with the service's ads once that has started.
class AdmobProvider final : public Engine::Object, public IAdmobProvider {
public:
    AdmobProvider(Engine::IAdService& service, const AdSettings& settings, const ConsentManager& consent,
                  AdRewards& rewards);

    /// The service is told the consent that is stored at this moment. It is started by the first call alone; every
    /// call is answered once that has finished.
    void Initialize(std::function<void()> onInit) override;
    Engine::Task<> ShowIntAfterLevelAsync() override;

    bool RewardedHintIsReady() const override { return rewHint->IsReady(); }
    void ShowRewHint() override;
    bool RewardedKeysIsReady() const override { return rewKeys->IsReady(); }
    void ShowRewKey() override;
    bool RewardedCoinsIsReady() const override { return rewCoins->IsReady(); }
    void ShowRewCoins() override;
    bool RewardedCoinsx5IsReady() const override { return rewCoinsX5->IsReady(); }
    void ShowRewAfterLevelCoins() override;
    bool RewardedPlayIsReady() const { return rewPlay->IsReady(); }
    void ShowRewPlay() override;

private:
    Engine::AdConfiguration Configuration() const;
    Engine::Task<> StartService();
    void AnswerWaiting();
    void MakeRealAds();

    Engine::IAdService& service;
    const AdSettings& settings;
    const ConsentManager& consent;
    AdRewards& rewards;
    Engine::Subscription onConsentFlow;
    bool isStarted = false;
    bool isInitialized = false;
    std::vector<std::function<void()>> waiting;

    std::optional<MediationAds::MediationInterstitial> interstitial;
    /// The five rewarded placements share it.
    std::optional<MediationAds::MediationRewarded> rewarded;

    std::unique_ptr<IAd> intAfterLevel;
    std::unique_ptr<IAdRewarded> rewHint;
    std::unique_ptr<IAdRewarded> rewCoinsX5;
    std::unique_ptr<IAdRewarded> rewCoins;
    std::unique_ptr<IAdRewarded> rewKeys;
    std::unique_ptr<IAdRewarded> rewPlay;
};

}
