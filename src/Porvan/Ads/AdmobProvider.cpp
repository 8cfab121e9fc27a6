/*
 * Fills each ad placement with a fake at first and swaps in proxies to the service's ads when the
 * service has started with a configuration. Initialize queues its callback, the first call runs
 * StartService, and AnswerWaiting releases the queue whether or not the start succeeded. The Show
 * methods hand out no reward themselves: they let the ad set a flag in the shared AdRewards, which
 * is acted on elsewhere in a later frame.
 */
#include "Porvan/Ads/AdmobProvider.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/IAdService.h"
#include "Porvan/Ads/AdRewardProviderBehaviour.h"
#include "Porvan/Ads/AdSettings.h"
#include "Porvan/Ads/ConsentManager.h"
#include "Porvan/Ads/FakeAds.h"

namespace Porvan::Ads {

using namespace Engine;
using namespace MediationAds;

namespace {

// The callback keeps a reference to the flag, so the AdRewards must outlive every ad shown. A
// placement that is not ready is passed over; that holds for the fakes, which would otherwise
// grant the reward at once.
void ShowFor(IAdRewarded& placement, std::atomic<bool>& earned) {
    if (placement.IsReady())
        placement.Show([&earned] { earned = true; });
}

}

AdmobProvider::AdmobProvider(IAdService& service, const AdSettings& settings, const ConsentManager& consent,
                             AdRewards& rewards)
    : service(service),
      settings(settings),
      consent(consent),
      rewards(rewards),
      intAfterLevel(std::make_unique<FakeInterstitialAd>()) {
    // Each rewarded placement holds an object from here on, which is why the readiness checks
    // dereference without a null test.
    for (auto* placement : {&rewHint, &rewCoinsX5, &rewCoins, &rewKeys, &rewPlay})
        *placement = std::make_unique<FakeRewardedAd>();
}

void AdmobProvider::Initialize(std::function<void()> onInit) {
    // Empty functions stay out of the queue, as AnswerWaiting calls every entry unchecked.
    if (onInit)
        waiting.push_back(std::move(onInit));
    // The first scene, whose start-up asks for this, may be loaded again: the service starts and makes its ads once.
    if (std::exchange(isStarted, true)) {
        // While the start is still under way the callback just stays queued, and StartService
        // answers it at the end.
        if (isInitialized)
            AnswerWaiting();
        return;
    }
    // Subscribed before the service starts, so that a consent flow completing during the start is
    // logged too.
    onConsentFlow = service.OnConsentFlowCompleted.Subscribe(
        [](const std::string& error) { Log::Info("[Ads] Consent flow completed, error: {}", error); });
    service.Interstitial().SetRetryWithDelay(true);
    service.Rewarded().SetRetryWithDelay(true);
    StartService();
}

// The two consent fields are opposites from one stored answer. An Unknown status counts as a
// refusal: hasConsent is false and doNotSell is true.
AdConfiguration AdmobProvider::Configuration() const {
    const Color white(1, 1, 1, 1);
    const Color black(0, 0, 0, 1);
    const Color yellow(1, 0.92156863f, 0.015686275f, 1);
    return {.showsPrivacyDialog = false,
            .privacyDialogColors = {.titleBackground = white,
                                    .titleText = black,
                                    .contentBackground = white,
                                    .contentText = black,
                                    .buttonBackground = yellow,
                                    .buttonText = white},
            .runsConsentFlow = true,
            .requestsTracking = true,
            .termsOfUseUrl = settings.privacyPolicyUrl,
            .privacyPolicyUrl = settings.privacyPolicyUrl,
            .isAgeRestricted = false,
            .hasConsent = consent.IsPersonalized(),
            .doNotSell = !consent.IsPersonalized()};
}

Task<> AdmobProvider::StartService() {
    std::optional<std::string> configuration;
    std::string error;
    // A failed start becomes a log text and leaves the configuration empty, so the fakes stay in
    // place and the callers below are still answered.
    try {
        configuration = co_await service.Initialize(Configuration());
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    Log::Info("[Ads] Initializing, configuration: {}, error: {}", configuration.value_or(""), error);
    if (configuration)
        MakeRealAds();
    // Set before the callbacks run, so one that calls Initialize again is answered at once instead
    // of waiting in the queue for good.
    isInitialized = true;
    AnswerWaiting();
}

void AdmobProvider::AnswerWaiting() {
    // The queue is emptied before the first call. A callback that adds to it therefore neither
    // disturbs this loop nor is run twice.
    for (const std::function<void()>& onInit : std::exchange(waiting, {}))
        onInit();
}

// The shared ads are built first because the proxies keep references to the objects inside the
// optionals. Those must stay in place as long as a proxy uses them.
void AdmobProvider::MakeRealAds() {
    interstitial.emplace(service.Interstitial()).LoadAd();
    intAfterLevel = std::make_unique<MediationInterstitialProxy>(*interstitial, "intAfterLevel");

    rewarded.emplace(service.Rewarded()).LoadAd();
    rewHint = std::make_unique<MediationRewardedProxy>(*rewarded, "rewHint");
    rewCoinsX5 = std::make_unique<MediationRewardedProxy>(*rewarded, "rewCoinsx5");
    rewCoins = std::make_unique<MediationRewardedProxy>(*rewarded, "rewCoins");
    rewKeys = std::make_unique<MediationRewardedProxy>(*rewarded, "rewKeys");
    rewPlay = std::make_unique<MediationRewardedProxy>(*rewarded, "rewPlay");
}

// An ad that is not ready gives a finished task, so a caller awaiting it goes straight on. The
// fake does the same after logging.
Task<> AdmobProvider::ShowIntAfterLevelAsync() {
    return intAfterLevel->IsReady() ? intAfterLevel->ShowAsync() : CompletedTask();
}

void AdmobProvider::ShowRewHint() {
    ShowFor(*rewHint, rewards.RewardHint);
}

void AdmobProvider::ShowRewKey() {
    ShowFor(*rewKeys, rewards.RewardKeys);
}

void AdmobProvider::ShowRewCoins() {
    ShowFor(*rewCoins, rewards.RewardCoins);
}

void AdmobProvider::ShowRewAfterLevelCoins() {
    ShowFor(*rewCoinsX5, rewards.RewardCoinsx5);
}

void AdmobProvider::ShowRewPlay() {
    ShowFor(*rewPlay, rewards.RewardPlay);
}

}
