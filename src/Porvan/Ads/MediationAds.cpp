/*
 * Wraps the service's ad units, and lets several placements share one through proxies that add
 * only a placement id. Unit events drive everything: they are logged, start the next load and end
 * the show that is awaited or rewarded.
 */
#include "Porvan/Ads/MediationAds.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/IAdService.h"

namespace Porvan::MediationAds {

MediationAd::MediationAd(Engine::IAdUnit& unit, std::string kind) : unit(unit), kind(std::move(kind)) {
    handlers.push_back(unit.OnLoaded.Subscribe([this] { Report("loaded"); }));
    // Every failure asks for another load straight away; any pause between attempts is left to the
    // unit.
    handlers.push_back(unit.OnLoadFailed.Subscribe([this](const std::string& error) {
        Report("failed to load with error code: " + error);
        LoadAd();
    }));
    handlers.push_back(unit.OnOpened.Subscribe([this] { Report("opened"); }));
    // A show that failed to open has ended as well; without this, whoever awaits the interstitial
    // would wait on.
    handlers.push_back(unit.OnOpenFailed.Subscribe([this](const std::string& error) {
        Report("failed to open with error code: " + error);
        OnShowEnded();
    }));
    handlers.push_back(unit.OnClosed.Subscribe([this] {
        Report("closed");
        OnShowEnded();
        LoadAd();
    }));
}

bool MediationAd::IsReady() const {
    return unit.IsLoaded();
}

void MediationAd::LoadAd() {
    unit.Load();
}

void MediationAd::Report(std::string_view what) const {
    Engine::Log::Info("[Ads] {} {}", kind, what);
}

bool MediationInterstitial::Show(const std::string& placementId) {
    unit.Show(placementId);
    return true;
}

void MediationInterstitial::OnShowEnded() {
    if (source)
        source->SetResult();
}

MediationRewarded::MediationRewarded(Engine::IAdUnit& rewarded) : MediationAd(rewarded, "Reward ad") {
    handlers.push_back(unit.OnRewardEarned.Subscribe([this] {
        Report("earned");
        if (onRewardCallback)
            onRewardCallback();
    }));
}

// Replaces the callback before the ad opens, because the placements share this one slot and a
// reward must reach the placement shown last.
void MediationRewarded::Show(std::function<void()> onReward, const std::string& placementId) {
    onRewardCallback = std::move(onReward);
    unit.Show(placementId);
}

Engine::Task<> MediationInterstitialProxy::ShowAsync() {
    const Engine::CompletionSource<> showEnded;
    // Handed over before the show, so that an ad which fails to open at once still completes the
    // task returned below.
    masInterstitial.SetTask(showEnded);
    Show();
    return showEnded.GetTask();
}

bool MediationRewardedProxy::Show(std::function<void()> onReward) {
    masRewarded.Show(std::move(onReward), placementId);
    return true;
}

}
